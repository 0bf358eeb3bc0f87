# The six sound effects (oto1.wav .. oto6.wav), synthesised by
# tools/audio/sfx.py from assets/sounds/*.txt, and the four tunes
# (music_a.mid .. music_d.mid), compiled by tools/audio/tunec.py from the
# ABC sources in assets/tunes.  Every tune must last 30 to 90 seconds.
file(GLOB MILTEA_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.txt)
file(GLOB MILTEA_TUNE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/tunes/*.abc)
set(MILTEA_SFX_TOOL ${CMAKE_SOURCE_DIR}/tools/audio/sfx.py)
set(MILTEA_TUNE_TOOL ${CMAKE_SOURCE_DIR}/tools/audio/tunec.py)
set(MILTEA_TUNE_SECONDS 30 90)

set(MILTEA_AUDIO_OUTPUTS)
foreach(source ${MILTEA_SOUND_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  set(output ${MILTEA_DATA_DIR}/${name}.wav)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${MILTEA_SFX_TOOL} ${source} -o ${output}
    DEPENDS ${source} ${MILTEA_SFX_TOOL}
    COMMENT "Synthesising ${name}.wav"
    VERBATIM)
  list(APPEND MILTEA_AUDIO_OUTPUTS ${output})
endforeach()
foreach(source ${MILTEA_TUNE_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  set(output ${MILTEA_DATA_DIR}/${name}.mid)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${MILTEA_TUNE_TOOL} ${source} -o ${output}
            --seconds ${MILTEA_TUNE_SECONDS}
    DEPENDS ${source} ${MILTEA_TUNE_TOOL}
    COMMENT "Compiling ${name}.mid"
    VERBATIM)
  list(APPEND MILTEA_AUDIO_OUTPUTS ${output})
endforeach()
add_custom_target(miltea_audio ALL DEPENDS ${MILTEA_AUDIO_OUTPUTS})
set_property(GLOBAL APPEND PROPERTY MILTEA_DATA_TARGETS miltea_audio)

add_test(NAME audio_check
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/audio/assets_check.py
          --data-dir ${MILTEA_DATA_DIR})
add_test(NAME audio_compilers
  COMMAND ${Python3_EXECUTABLE} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/audio -p "*_test.py")
