# The Windows build's own parts (CMakeLists.txt includes this file when it
# builds for Windows, through tools/windows/mingw64.cmake).

# SDL2_mixer built static-only names its target so; SDL2 makes this alias itself.
if(NOT TARGET SDL2_mixer::SDL2_mixer AND TARGET SDL2_mixer::SDL2_mixer-static)
  add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)
endif()

# The checks under wine: the Windows simulator plays the playthrough's key
# files as the native one does, trace for trace. ./run windows test hands
# over the native simulator; without one the checks are skipped.
set(MILTEA_NATIVE_SIM "" CACHE FILEPATH
  "A native build's miltea-sim, whose traces the Windows simulator's must equal")
foreach(keys full saved)
  add_test(NAME windows_same_trace_${keys}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/same_traces.sh "${MILTEA_NATIVE_SIM}"
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:miltea-sim> ${MILTEA_DATA_DIR}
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
