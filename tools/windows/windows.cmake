# The Windows build's own parts (CMakeLists.txt includes this file when it
# builds for Windows, through tools/windows/mingw64.cmake).

# SDL2_mixer built static-only names its target so; SDL2 makes this alias itself.
if(NOT TARGET SDL2_mixer::SDL2_mixer AND TARGET SDL2_mixer::SDL2_mixer-static)
  add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)
endif()

# FreeType built static reads gzipped fonts through zlib, which its find
# module does not know; PNG's module has found zlib already.
set_property(TARGET Freetype::Freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)

# The checks under wine: the Windows simulator plays the playthrough's key
# files as the native one does, trace for trace. ./run windows test hands
# over the native simulator; without one the checks are skipped.
set(MILTEA_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(MILTEA_NATIVE_SIM "" CACHE FILEPATH
  "A native build's miltea-sim, whose traces the Windows simulator's must equal")
foreach(keys full saved)
  add_test(NAME windows_same_trace_${keys}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/same_traces.sh "${MILTEA_NATIVE_SIM}"
            ${MILTEA_WINE_PREFIX} $<TARGET_FILE:miltea-sim> ${MILTEA_DATA_DIR}
            ${CMAKE_SOURCE_DIR}/tests/playthrough/${keys}.keys 5200)
  set_tests_properties(windows_same_trace_${keys} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()

# The game's two faces, IPA fonts, go beside the program in fonts/ with their
# licence (which allows passing them on unchanged with it): Windows has no
# fontconfig and seldom these faces. Taken from the build machine's package.
find_file(MILTEA_IPA_FONTS_DIR NAMES ipag.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT MILTEA_IPA_FONTS_DIR)
  message(FATAL_ERROR "The IPA Gothic fonts are missing (Debian: fonts-ipafont-gothic)")
endif()
get_filename_component(MILTEA_IPA_FONTS_DIR ${MILTEA_IPA_FONTS_DIR} DIRECTORY)
set(MILTEA_WINDOWS_FONTS ${CMAKE_BINARY_DIR}/fonts/ipag.ttf ${CMAKE_BINARY_DIR}/fonts/ipagp.ttf
  ${CMAKE_BINARY_DIR}/fonts/IPA_Font_License.txt)
add_custom_command(OUTPUT ${MILTEA_WINDOWS_FONTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${MILTEA_IPA_FONTS_DIR}/ipag.ttf ${MILTEA_IPA_FONTS_DIR}/ipagp.ttf
          ${CMAKE_BINARY_DIR}/fonts/
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-ipafont-gothic/copyright
          ${CMAKE_BINARY_DIR}/fonts/IPA_Font_License.txt
  DEPENDS ${MILTEA_IPA_FONTS_DIR}/ipag.ttf ${MILTEA_IPA_FONTS_DIR}/ipagp.ttf
  COMMENT "Putting the game's fonts beside the Windows programs")
add_custom_target(miltea_windows_fonts ALL DEPENDS ${MILTEA_WINDOWS_FONTS})
add_dependencies(miltea-sim miltea_windows_fonts)

# The programs' resources: the game's icon (drawn by miltea-icons, packed by
# make_ico.py), its version, and for both programs the manifest (UTF-8 as the
# code page of narrow calls). The game is a window program: no console.
enable_language(RC)
set(MILTEA_WINDOWS_VERSION ${PROJECT_VERSION}.0)
set(MILTEA_WINDOWS_MANIFEST ${CMAKE_BINARY_DIR}/packaging/miltea.manifest)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/miltea.manifest ${MILTEA_WINDOWS_MANIFEST} @ONLY)
set(MILTEA_WINDOWS_ICON ${CMAKE_BINARY_DIR}/packaging/miltea.ico)
set(MILTEA_ICON_SIZES 16 32 48 256)
set(MILTEA_ICON_PICTURES ${MILTEA_ICON_SIZES})
list(TRANSFORM MILTEA_ICON_PICTURES REPLACE "(.+)" "${MILTEA_ICONS_DIR}/hicolor/\\1x\\1/apps/miltea.png")
add_custom_command(OUTPUT ${MILTEA_WINDOWS_ICON}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/windows/make_ico.py ${MILTEA_WINDOWS_ICON}
          ${MILTEA_ICON_PICTURES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/windows/make_ico.py ${MILTEA_ICONS_DIR}/hicolor/256x256/apps/miltea.png
  COMMENT "Packing the game's icon for Windows")
add_custom_target(miltea_windows_icon DEPENDS ${MILTEA_WINDOWS_ICON})
add_dependencies(miltea_windows_icon miltea_icons)
foreach(program miltea miltea-sim)
  set(MILTEA_WINDOWS_PROGRAM ${program})
  if(program STREQUAL "miltea")
    set(MILTEA_WINDOWS_DESCRIPTION "ミルテア")
  else()
    set(MILTEA_WINDOWS_DESCRIPTION "ミルテア simulator")
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/miltea.rc ${CMAKE_BINARY_DIR}/packaging/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_BINARY_DIR}/packaging/${program}.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/packaging/${program}.rc PROPERTIES
    OBJECT_DEPENDS "${MILTEA_WINDOWS_ICON};${MILTEA_WINDOWS_MANIFEST}")
  add_dependencies(${program} miltea_windows_icon miltea_windows_fonts)
endforeach()
# No link time in the program's header: the release's miltea.exe is the same
# to the byte whenever and wherever it is linked.
target_link_options(miltea PRIVATE -mwindows -Wl,--no-insert-timestamp)

# The zip a player unpacks and starts: the game (stripped), its data, its
# fonts with their licence, the licences and a README; no DLL (all linked in).
set(MILTEA_WINDOWS_ZIP_NAME miltea-${PROJECT_VERSION}-windows-x64)
set(MILTEA_WINDOWS_STAGE ${CMAKE_BINARY_DIR}/package/${MILTEA_WINDOWS_ZIP_NAME})
set(MILTEA_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/${MILTEA_WINDOWS_ZIP_NAME}.zip)
add_custom_command(OUTPUT ${MILTEA_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/package
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MILTEA_WINDOWS_STAGE}/data ${MILTEA_WINDOWS_STAGE}/fonts
  COMMAND ${CMAKE_STRIP} -o ${MILTEA_WINDOWS_STAGE}/miltea.exe $<TARGET_FILE:miltea>
  COMMAND ${CMAKE_COMMAND} -E copy ${MILTEA_GAME_DATA} ${MILTEA_WINDOWS_STAGE}/data/
  COMMAND ${CMAKE_COMMAND} -E copy ${MILTEA_WINDOWS_FONTS} ${MILTEA_WINDOWS_STAGE}/fonts/
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/windows/README.txt
          ${CMAKE_SOURCE_DIR}/COPYING ${MILTEA_WINDOWS_STAGE}/
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/LICENSES ${MILTEA_WINDOWS_STAGE}/LICENSES
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${MILTEA_WINDOWS_DEPS}/licenses
          ${MILTEA_WINDOWS_STAGE}/LICENSES/libraries
  # In a fixed order with fixed times (SOURCE_DATE_EPOCH): the release's zip
  # is the same to the byte wherever it is built.
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/release/same_zip.py ${MILTEA_WINDOWS_ZIP}
          ${MILTEA_WINDOWS_STAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/release/same_zip.py miltea ${MILTEA_GAME_DATA} ${MILTEA_WINDOWS_FONTS} ${CMAKE_SOURCE_DIR}/packaging/windows/README.txt
  COMMENT "Packing ${MILTEA_WINDOWS_ZIP_NAME}.zip"
  VERBATIM)
add_custom_target(windows-zip ALL DEPENDS ${MILTEA_WINDOWS_ZIP})

# The automatic player makes the playthrough's key files on the build
# machine and the world checker checks the data there; the message frames are
# the browser build's reference: the Windows
# build has no use for either.
set_target_properties(miltea-autoplay miltea-worldcheck miltea-message-frames PROPERTIES EXCLUDE_FROM_ALL ON)

# The game itself under wine on a virtual display: keys from xdotool, an F12
# screenshot that must be the simulator's frame, the quit question.
# A wine folder of its own: its wine server must run on the virtual display,
# and the test stops it, which would end the other checks' programs too.
add_test(NAME windows_window_smoke
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/window_smoke.sh ${MILTEA_WINE_PREFIX}-window $<TARGET_FILE:miltea>
          "${MILTEA_NATIVE_SIM}" ${MILTEA_DATA_DIR})
set_tests_properties(windows_window_smoke PROPERTIES SKIP_RETURN_CODE 77)

# The core's unit tests under wine: every test file but these, each for its reason.
find_package(GTest QUIET)
if(GTest_FOUND)
  file(GLOB MILTEA_WINDOWS_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/*.cpp)
  set(MILTEA_NOT_UNDER_WINE
    tests/window/             # the desktop game in an X window (windows_window_smoke is its check)
    tests/sim/ tests/playthrough/  # run the programs (the trace checks above)
    tests/support/virtual_display.cpp tests/app/desktop_options_test.cpp tests/app/frame_step_test.cpp
                              # Xvfb and the native game
    tests/creatures/boss_fights_test.cpp tests/endings/game_over_test.cpp tests/shell/startup_test.cpp
                              # run the native simulator
    tests/platform/cp932_table_test.cpp  # iconv is its reference
    tests/reliability/crash_safe_save_test.cpp  # fork and signals: tests/windows has its twin
  )
  # The other files' tests of links, FIFOs, file modes, fork and signals are
  # left out inside them (#ifndef _WIN32); tests/windows/ is Windows' own.
  foreach(left_out ${MILTEA_NOT_UNDER_WINE})
    list(FILTER MILTEA_WINDOWS_TEST_SOURCES EXCLUDE REGEX "/${left_out}")
  endforeach()
  add_executable(miltea-windows-tests EXCLUDE_FROM_ALL ${MILTEA_WINDOWS_TEST_SOURCES})
  target_include_directories(miltea-windows-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(miltea-windows-tests PRIVATE miltea_sim_driver miltea_desktop miltea_png miltea_dom_keys
    GTest::gtest_main GTest::gmock)
  # What the data toolchains hand the native test runner (through its stand-in).
  target_compile_definitions(miltea-windows-tests PRIVATE
    $<TARGET_PROPERTY:miltea-tests,COMPILE_DEFINITIONS>
    MILTEA_BUILD_DIR="${CMAKE_BINARY_DIR}" MILTEA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MILTEA_DATA_DIR="${MILTEA_DATA_DIR}" MILTEA_SIM="$<TARGET_FILE:miltea-sim>" MILTEA_GAME="$<TARGET_FILE:miltea>"
    MILTEA_WITH_XVFB="" MILTEA_X11_PROBE="")
  # The saves ended mid-write start a process a round, most of a minute:
  # a test of their own, which ctest runs beside the rest.
  add_test(NAME windows_unit_tests COMMAND miltea-windows-tests --gtest_filter=-CrashSafeSaveTest.*
    WORKING_DIRECTORY ${MILTEA_DATA_DIR})
  add_test(NAME windows_crash_safe_saves COMMAND miltea-windows-tests --gtest_filter=CrashSafeSaveTest.*
    WORKING_DIRECTORY ${MILTEA_DATA_DIR})
endif()
