# The browser build's programs (./run web): the simulator under Node, for
# checking that the browser's build of the game plays exactly as the native
# one.

# The page brings its two font files with its data (platform/web).
find_file(MILTEA_FONT_PROPORTIONAL ipagp.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(MILTEA_FONT_FIXED ipag.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT MILTEA_FONT_PROPORTIONAL OR NOT MILTEA_FONT_FIXED)
  message(FATAL_ERROR "the IPA Gothic fonts are missing: apt-get install fonts-ipafont-gothic")
endif()
set(MILTEA_WEB_FONTS ${MILTEA_DATA_DIR}/fonts/ipagp.ttf ${MILTEA_DATA_DIR}/fonts/ipag.ttf)
# Cut down to what CP932 can hold (tools/web/subset_fonts.py): about 40%
# smaller; the whole fonts when fonttools is missing.
find_program(MILTEA_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH)
if(MILTEA_PYFTSUBSET)
  add_custom_command(OUTPUT ${MILTEA_WEB_FONTS}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py --pyftsubset ${MILTEA_PYFTSUBSET}
            ${MILTEA_DATA_DIR}/fonts ${MILTEA_FONT_PROPORTIONAL} ${MILTEA_FONT_FIXED}
    DEPENDS ${MILTEA_FONT_PROPORTIONAL} ${MILTEA_FONT_FIXED} ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py
    COMMENT "Cutting the fonts down to CP932 for the page"
    VERBATIM)
else()
  message(WARNING "pyftsubset (Debian's fonttools) is missing: the page brings the whole fonts")
  add_custom_command(OUTPUT ${MILTEA_WEB_FONTS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MILTEA_DATA_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${MILTEA_FONT_PROPORTIONAL} ${MILTEA_FONT_FIXED} ${MILTEA_DATA_DIR}/fonts/
    DEPENDS ${MILTEA_FONT_PROPORTIONAL} ${MILTEA_FONT_FIXED}
    COMMENT "Copying the fonts into the page's data"
    VERBATIM)
endif()
add_custom_target(miltea_web_fonts ALL DEPENDS ${MILTEA_WEB_FONTS})

# miltea-sim.js: the simulator as it is, run by Node. The machine's files
# are seen below /host, the working folder kept, and the build's data folder
# is the page's /data (tools/web/node_files.js).
target_link_options(miltea-sim PRIVATE -sNODERAWFS=0 -lnodefs.js
  --pre-js ${CMAKE_SOURCE_DIR}/tools/web/node_files.js -sENVIRONMENT=node -sEXIT_RUNTIME=1)
set_property(TARGET miltea-sim APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/node_files.js)
add_dependencies(miltea-sim miltea_web_fonts)

# The page: index.html, page.js, miltea.js, miltea.wasm and miltea.data (the
# game's data and fonts as the page's /data), all in BUILD/page/, which any
# static web server can serve as it is.
set(MILTEA_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
file(GLOB MILTEA_PAGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/page/*.cpp)
add_executable(miltea-page ${MILTEA_PAGE_SOURCES})
target_link_libraries(miltea-page PRIVATE miltea_desktop miltea_sim_driver miltea_png)
set(MILTEA_PAGE_DATA map.mpr kaiwa.ptx kaiwa_en.ptx oto1.wav oto2.wav oto3.wav oto4.wav oto5.wav oto6.wav
  music_a.mid music_b.mid music_c.mid music_d.mid fonts/ipagp.ttf fonts/ipag.ttf)
foreach(tune a b c d)
  list(APPEND MILTEA_PAGE_DATA music_${tune}.ogg music_${tune}.ogg.source)
endforeach()
set(MILTEA_PAGE_PRELOAD "")
foreach(file ${MILTEA_PAGE_DATA})
  list(APPEND MILTEA_PAGE_PRELOAD "SHELL:--preload-file ${MILTEA_DATA_DIR}/${file}@/data/${file}")
endforeach()
set_target_properties(miltea-page PROPERTIES OUTPUT_NAME miltea RUNTIME_OUTPUT_DIRECTORY ${MILTEA_PAGE_DIR})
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
set_property(TARGET miltea-page APPEND PROPERTY LINK_DEPENDS ${MILTEA_PAGE_STAMP})
add_custom_target(miltea_page_files ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js
          ${MILTEA_PAGE_DIR}/
  DEPENDS ${MILTEA_PAGE_STAMP}
  COMMENT "Copying the page's own files"
  VERBATIM)

# miltea-message-frames.js: every message's lines drawn under Node, to be
# compared with the native program's hashes.
target_link_options(miltea-message-frames PRIVATE -sNODERAWFS=0 -lnodefs.js
  --pre-js ${CMAKE_SOURCE_DIR}/tools/web/node_files.js -sENVIRONMENT=node -sEXIT_RUNTIME=1)
add_dependencies(miltea-message-frames miltea_web_fonts)
