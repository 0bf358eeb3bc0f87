# The six sound effects (oto1.wav .. oto6.wav), synthesised by
# tools/audio/sfx.py from assets/sounds/*.txt, and the four tunes
# (music_a.mid .. music_d.mid), compiled by tools/audio/tunec.py from the
# ABC sources in assets/tunes.  Every tune must last 30 to 90 seconds.
file(GLOB MILTEA_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.txt)
file(GLOB MILTEA_TUNE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/tunes/*.abc)
set(MILTEA_SFX_TOOL ${CMAKE_SOURCE_DIR}/tools/audio/sfx.py)
set(MILTEA_TUNE_TOOL ${CMAKE_SOURCE_DIR}/tools/audio/tunec.py)
set(MILTEA_TUNE_SECONDS 30 90)

# The tools that time a tune do it with the game's own reader, through
# miltea-media-length (tools/audio/media_length), built before the data for
# the machine the build runs on: a cross build's programs do not run here.
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(MILTEA_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
  set(MILTEA_MEDIA_LENGTH ${MILTEA_HOST_TOOLS_DIR}/miltea-media-length)
  set(MILTEA_HOST_TOOL_ARGS -DCMAKE_BUILD_TYPE=Release)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    list(APPEND MILTEA_HOST_TOOL_ARGS -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  # Built every time (a no-op when nothing changed), so that a change to the
  # reader reaches the data.
  ExternalProject_Add(miltea_host_media_length
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools/audio/media_length
    BINARY_DIR ${MILTEA_HOST_TOOLS_DIR}
    CMAKE_ARGS ${MILTEA_HOST_TOOL_ARGS}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${MILTEA_MEDIA_LENGTH})
  set(MILTEA_MEDIA_LENGTH_DEPENDS miltea_host_media_length ${MILTEA_MEDIA_LENGTH})
else()
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/audio/media_length ${CMAKE_BINARY_DIR}/tools/audio/media_length)
  set_target_properties(miltea-media-length PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  set(MILTEA_MEDIA_LENGTH $<TARGET_FILE:miltea-media-length>)
  set(MILTEA_MEDIA_LENGTH_DEPENDS miltea-media-length)
endif()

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
# Each tune rendered once by FluidSynth with the soundfont the game ships with
# (tools/audio/render_tune.py) into music_X.ogg, with a note music_X.ogg.source
# naming the .mid it was made from: the game plays the rendering while the
# .mid is that one, and synthesises the tune live otherwise.
find_program(MILTEA_FLUIDSYNTH fluidsynth)
find_program(MILTEA_OGGENC oggenc)
set(MILTEA_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH
  "The soundfont the tunes are rendered with (the one the game plays them with)")
set(MILTEA_RENDER_TOOL ${CMAKE_SOURCE_DIR}/tools/audio/render_tune.py)
set(MILTEA_TUNE_QUALITY 4 CACHE STRING "The renderings' Vorbis quality (oggenc -q)")
set(MILTEA_TUNE_RENDERINGS)
if(MILTEA_FLUIDSYNTH AND MILTEA_OGGENC AND EXISTS ${MILTEA_SOUNDFONT})
  foreach(source ${MILTEA_TUNE_SOURCES})
    get_filename_component(name ${source} NAME_WE)
    set(output ${MILTEA_DATA_DIR}/${name}.ogg)
    add_custom_command(
      OUTPUT ${output} ${output}.source
      COMMAND ${Python3_EXECUTABLE} ${MILTEA_RENDER_TOOL} ${MILTEA_DATA_DIR}/${name}.mid
              --soundfont ${MILTEA_SOUNDFONT} --fluidsynth ${MILTEA_FLUIDSYNTH} --oggenc ${MILTEA_OGGENC}
              --quality ${MILTEA_TUNE_QUALITY} --media-length ${MILTEA_MEDIA_LENGTH} -o ${output}
      DEPENDS ${MILTEA_DATA_DIR}/${name}.mid ${MILTEA_RENDER_TOOL} ${MILTEA_SOUNDFONT} ${MILTEA_MEDIA_LENGTH_DEPENDS}
      COMMENT "Rendering ${name}.ogg"
      VERBATIM)
    list(APPEND MILTEA_AUDIO_OUTPUTS ${output})
    list(APPEND MILTEA_TUNE_RENDERINGS ${output} ${output}.source)
  endforeach()
else()
  message(WARNING "fluidsynth, oggenc or ${MILTEA_SOUNDFONT} is missing: "
                  "the tunes are not rendered, and the game synthesises them live")
endif()
add_custom_target(miltea_audio ALL DEPENDS ${MILTEA_AUDIO_OUTPUTS})
set_property(GLOBAL APPEND PROPERTY MILTEA_DATA_TARGETS miltea_audio)

add_test(NAME audio_check
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/audio/assets_check.py
          --data-dir ${MILTEA_DATA_DIR} --media-length ${MILTEA_MEDIA_LENGTH})
add_test(NAME audio_compilers
  COMMAND ${Python3_EXECUTABLE} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/audio -p "*_test.py")
set_tests_properties(audio_compilers PROPERTIES ENVIRONMENT MILTEA_MEDIA_LENGTH=${MILTEA_MEDIA_LENGTH})
