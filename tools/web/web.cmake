# The browser build's programs (./run web): the simulator under Node, for
# checking that the browser's build of the game plays exactly as the native
# one.

# The page brings its two font files with its data (platform/web): the IPA
# Gothic faces cut down to the characters the game draws, read from both
# message files and the words tables (a few hundred glyphs of the fonts'
# 15,000; 120 KB instead of 5 MB gzipped) and, being so changed, under names
# of their own, as the IPA Font License asks (tools/web/subset_fonts.py).
find_file(MILTEA_FONT_PROPORTIONAL ipagp.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(MILTEA_FONT_FIXED ipag.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT MILTEA_FONT_PROPORTIONAL OR NOT MILTEA_FONT_FIXED)
  message(FATAL_ERROR "the IPA Gothic fonts are missing: apt-get install fonts-ipafont-gothic")
endif()
find_program(MILTEA_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH)
if(NOT MILTEA_PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset is missing: apt-get install fonttools (the page's fonts are made with it)")
endif()
set(MILTEA_WEB_FONTS ${MILTEA_DATA_DIR}/fonts/miltea-pgothic.ttf ${MILTEA_DATA_DIR}/fonts/miltea-gothic.ttf)
set(MILTEA_DRAWN_MESSAGES ${MILTEA_DATA_DIR}/kaiwa.ptx ${MILTEA_DATA_DIR}/kaiwa_en.ptx)
file(GLOB MILTEA_DRAWN_WORDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/language/words_*.cpp)
add_custom_command(OUTPUT ${MILTEA_WEB_FONTS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py --pyftsubset ${MILTEA_PYFTSUBSET}
          --messages ${MILTEA_DRAWN_MESSAGES} --words ${MILTEA_DRAWN_WORDS}
          -- ${MILTEA_DATA_DIR}/fonts ${MILTEA_FONT_PROPORTIONAL} ${MILTEA_FONT_FIXED}
  DEPENDS ${MILTEA_FONT_PROPORTIONAL} ${MILTEA_FONT_FIXED} ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py
          ${CMAKE_SOURCE_DIR}/tools/web/font_names.py ${MILTEA_DRAWN_MESSAGES} ${MILTEA_DRAWN_WORDS}
  COMMENT "Cutting the fonts down to the characters the game draws, under names of their own"
  VERBATIM)
add_custom_target(miltea_web_fonts ALL DEPENDS ${MILTEA_WEB_FONTS})

# miltea-sim.js: the simulator as it is, run by Node. The machine's files
# are seen below /host, the working folder kept, and the build's data folder
# is the page's /data (tools/web/node_files.js).
target_link_options(miltea-sim PRIVATE -sNODERAWFS=0 -lnodefs.js
  --pre-js ${CMAKE_SOURCE_DIR}/tools/web/node_files.js -sENVIRONMENT=node -sEXIT_RUNTIME=1)
set_property(TARGET miltea-sim APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/node_files.js)
add_dependencies(miltea-sim miltea_web_fonts)

# The page: index.html, page_words.js, page.js, miltea.js, miltea.wasm and
# miltea.data (the game's data and fonts as the page's /data), the tunes'
# renderings (fetched after the first frame: the title plays no tune), the
# manifest, the icons and the service worker, all in BUILD/page/, which any
# static web server can serve as it is; the link's own files go to
# BUILD/page-parts/ first and reach the page under versioned names
# (tools/web/page_folder.py).
set(MILTEA_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(MILTEA_PAGE_PARTS ${CMAKE_BINARY_DIR}/page-parts)
add_executable(miltea-page src/app/page_main.cpp src/platform/web/page/web_platform.cpp
  src/platform/web/page/web_audio.cpp src/app/page_saves.cpp)
target_link_libraries(miltea-page PRIVATE miltea_desktop miltea_sim_driver miltea_png miltea_dom_keys)
set(MILTEA_PAGE_DATA map.mpr kaiwa.ptx kaiwa_en.ptx oto1.wav oto2.wav oto3.wav oto4.wav oto5.wav oto6.wav
  music_a.mid music_b.mid music_c.mid music_d.mid fonts/miltea-pgothic.ttf fonts/miltea-gothic.ttf)
set(MILTEA_PAGE_TUNES "")
foreach(tune a b c d)
  list(APPEND MILTEA_PAGE_DATA music_${tune}.ogg.source)
  list(APPEND MILTEA_PAGE_TUNES ${MILTEA_DATA_DIR}/music_${tune}.ogg)
endforeach()
set(MILTEA_PAGE_PRELOAD "")
foreach(file ${MILTEA_PAGE_DATA})
  list(APPEND MILTEA_PAGE_PRELOAD "SHELL:--preload-file ${MILTEA_DATA_DIR}/${file}@/data/${file}")
endforeach()
set_target_properties(miltea-page PROPERTIES OUTPUT_NAME miltea RUNTIME_OUTPUT_DIRECTORY ${MILTEA_PAGE_PARTS})
target_link_options(miltea-page PRIVATE ${MILTEA_PAGE_PRELOAD} -sENVIRONMENT=web
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/player_store.js" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/page_files.js")
set_property(TARGET miltea-page APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/player_store.js
  ${CMAKE_SOURCE_DIR}/web/page_files.js)
add_dependencies(miltea-page miltea_web_fonts ${MILTEA_DATA_TARGETS})
# The data packed into miltea.data changes without the program changing.
set(MILTEA_PAGE_STAMP ${CMAKE_BINARY_DIR}/page_data.stamp)
add_custom_command(OUTPUT ${MILTEA_PAGE_STAMP}
  COMMAND ${CMAKE_COMMAND} -E touch ${MILTEA_PAGE_STAMP}
  DEPENDS ${MILTEA_WEB_FONTS} ${MILTEA_AUDIO_OUTPUTS} ${MILTEA_DATA_DIR}/map.mpr ${MILTEA_DATA_DIR}/kaiwa.ptx)
add_custom_target(miltea_page_data DEPENDS ${MILTEA_PAGE_STAMP})
add_dependencies(miltea-page miltea_page_data)
set_property(TARGET miltea-page APPEND PROPERTY LINK_DEPENDS ${MILTEA_PAGE_STAMP})
# The data package's id from what it holds, so the page is the same to the
# byte wherever it is built: done on the link's own miltea.js, before the
# page's folder names the files by what they hold.
add_custom_command(TARGET miltea-page POST_BUILD
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/data_package_id.py ${MILTEA_PAGE_PARTS}/miltea.js
          ${MILTEA_PAGE_PARTS}/miltea.data
  VERBATIM)
# The manifest's icons, drawn by the desktop's icon maker run under Node.
add_executable(miltea-page-icons ${CMAKE_SOURCE_DIR}/packaging/make_icons.cpp)
target_link_libraries(miltea-page-icons PRIVATE miltea_desktop PNG::PNG)
target_link_options(miltea-page-icons PRIVATE -sNODERAWFS=0 -lnodefs.js
  --pre-js ${CMAKE_SOURCE_DIR}/tools/web/node_files.js -sENVIRONMENT=node -sEXIT_RUNTIME=1)
set(MILTEA_PAGE_ICONS ${CMAKE_BINARY_DIR}/page-icons)
find_program(MILTEA_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
add_custom_command(OUTPUT ${MILTEA_PAGE_ICONS}/hicolor/512x512/apps/miltea.png
  COMMAND ${MILTEA_NODE} --no-experimental-fetch $<TARGET_FILE:miltea-page-icons> page-icons 192 512
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS miltea-page-icons
  COMMENT "Drawing the page's icons"
  VERBATIM)
# The licences of everything the page holds travel with it, with a credits
# page that names them: the game's (COPYING, LICENSES/), the fonts' (the IPA
# Font License, as Debian ships it), the soundfont's for the tunes' recordings
# (GPL-2.0, in LICENSES/) and those of the libraries built into miltea.wasm
# (zlib, libpng, FreeType, xxHash, emscripten's runtime and C/C++ libraries).
set(MILTEA_PAGE_LIBRARY_LICENSES ${CMAKE_BINARY_DIR}/deps/source/zlib/LICENSE
  ${CMAKE_BINARY_DIR}/deps/source/libpng1.6/LICENSE ${CMAKE_BINARY_DIR}/deps/source/freetype/docs/FTL.TXT
  ${CMAKE_BINARY_DIR}/deps/source/xxhash/LICENSE /usr/share/doc/emscripten/copyright)
set(MILTEA_PAGE_LIBRARY_LICENSE_NAMES zlib.txt libpng.txt FreeType.txt xxHash.txt emscripten.txt)
set(MILTEA_PAGE_LICENSE_COPIES "")
foreach(source name IN ZIP_LISTS MILTEA_PAGE_LIBRARY_LICENSES MILTEA_PAGE_LIBRARY_LICENSE_NAMES)
  list(APPEND MILTEA_PAGE_LICENSE_COPIES COMMAND ${CMAKE_COMMAND} -E copy ${source}
       ${MILTEA_PAGE_DIR}/LICENSES/libraries/${name})
endforeach()
set(MILTEA_PAGE_WEB_FILES index.html page_words.js page.js manifest.webmanifest service_worker.js credits.html)
list(TRANSFORM MILTEA_PAGE_WEB_FILES PREPEND ${CMAKE_SOURCE_DIR}/web/)
add_custom_target(miltea_page_files ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/page_folder.py ${MILTEA_PAGE_PARTS}
          ${CMAKE_SOURCE_DIR}/web ${MILTEA_DATA_DIR} ${MILTEA_PAGE_ICONS} ${MILTEA_PAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/credits.html ${CMAKE_SOURCE_DIR}/COPYING
          ${MILTEA_PAGE_DIR}/
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MILTEA_PAGE_DIR}/LICENSES/libraries
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/LICENSES ${MILTEA_PAGE_DIR}/LICENSES
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-ipafont-gothic/copyright
          ${MILTEA_PAGE_DIR}/LICENSES/IPA_Font_License.txt
  ${MILTEA_PAGE_LICENSE_COPIES}
  DEPENDS ${MILTEA_PAGE_ICONS}/hicolor/512x512/apps/miltea.png ${MILTEA_PAGE_WEB_FILES}
          ${MILTEA_PAGE_TUNES} ${CMAKE_SOURCE_DIR}/tools/web/page_folder.py
  COMMENT "Laying out the page folder: versioned names, the service worker, the licences"
  VERBATIM)
add_dependencies(miltea_page_files miltea-page)

# miltea-message-frames.js: every message's lines drawn under Node, to be
# compared with the native program's hashes.
target_link_options(miltea-message-frames PRIVATE -sNODERAWFS=0 -lnodefs.js
  --pre-js ${CMAKE_SOURCE_DIR}/tools/web/node_files.js -sENVIRONMENT=node -sEXIT_RUNTIME=1)
add_dependencies(miltea-message-frames miltea_web_fonts)
