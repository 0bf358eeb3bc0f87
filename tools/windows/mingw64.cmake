# Cross-building the game for 64-bit Windows with Debian's MinGW-w64 (the
# posix-thread compilers: the win32 ones have no std::mutex or std::thread).
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=tools/windows/mingw64.cmake \
#         -DMILTEA_WINDOWS_DEPS=build-windows/deps/prefix
#
# MILTEA_WINDOWS_DEPS is the folder tools/windows/build_deps.sh installed the
# libraries into (SDL2, SDL2_mixer, FreeType, libpng, zlib, xxHash); only
# libraries and headers from there are found, never the build machine's.
# Programs the build runs (the icon drawer, the tests) run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MILTEA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MILTEA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MILTEA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${MILTEA_MINGW}-windres)
set(CMAKE_AR ${MILTEA_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${MILTEA_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# try_compile re-reads this file in a folder of its own: it is handed the
# folder through the environment.
if(MILTEA_WINDOWS_DEPS)
  get_filename_component(MILTEA_WINDOWS_DEPS "${MILTEA_WINDOWS_DEPS}" ABSOLUTE)
  set(ENV{MILTEA_WINDOWS_DEPS} "${MILTEA_WINDOWS_DEPS}")
else()
  set(MILTEA_WINDOWS_DEPS "$ENV{MILTEA_WINDOWS_DEPS}")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${MILTEA_MINGW} ${MILTEA_WINDOWS_DEPS})
set(CMAKE_PREFIX_PATH ${MILTEA_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config (for xxHash) reads the Windows libraries' .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} "${MILTEA_WINDOWS_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# One program with nothing beside it: the compiler's own runtime (libgcc,
# libstdc++, winpthread) is linked in, as are the libraries above.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The wine folder is the one the tests use (tools/windows/windows.cmake).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh --prefix ${CMAKE_BINARY_DIR}/wine)
