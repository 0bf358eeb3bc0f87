# The libraries of the browser build, made for WebAssembly from Debian's
# source packages by tools/web/build_deps.sh into BUILD/deps/prefix; nothing
# of the machine's own libraries is seen.
set(MILTEA_WEB_DEPS ${CMAKE_BINARY_DIR}/deps/prefix CACHE PATH
  "The libraries built for the browser (tools/web/build_deps.sh)")
list(APPEND CMAKE_FIND_ROOT_PATH ${MILTEA_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${MILTEA_WEB_DEPS})
set(ZLIB_ROOT ${MILTEA_WEB_DEPS})
find_package(ZLIB REQUIRED)
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
# The static FreeType reads compressed fonts through zlib.
set_property(TARGET Freetype::Freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
# xxHash as its header alone, every function inline.
add_library(PkgConfig::XXHASH INTERFACE IMPORTED)
target_include_directories(PkgConfig::XXHASH INTERFACE ${MILTEA_WEB_DEPS}/include)
target_compile_definitions(PkgConfig::XXHASH INTERFACE XXH_INLINE_ALL)

# The game reports a missing or damaged data file by throwing: catching needs
# emscripten's exception support, off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# The tunes' renderings at Vorbis quality 0 (about 64 kbit/s) rather than the
# desktop's 4: a page is downloaded, and this makes its four tunes 1.65 MB
# (2.07 at quality 1). Vorbis rather than Opus: the game checks a rendering's length by
# its Ogg Vorbis pages (platform/ogg_pages.h), and the tunes, a synthesiser's
# clean notes, keep their sound at that rate (doc/BENCHMARKS.md).
set(MILTEA_TUNE_QUALITY 0 CACHE STRING "The renderings' Vorbis quality (oggenc -q)")
