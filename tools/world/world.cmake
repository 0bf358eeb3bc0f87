# The world map map.mpr, compiled by tools/world/worldc.py from the room
# files of assets/world/main, which it checks against the rules of the map
# (tools/world/rules.py) and refuses to write when one is broken; then
# miltea-worldcheck plays the story over the built data with the game itself,
# and the build fails on a finding.
# The small test world of assets/world/test is compiled the same way for the
# tests, which find it through MILTEA_TEST_WORLD.
set(MILTEA_WORLD_TOOL ${CMAKE_SOURCE_DIR}/tools/world/worldc.py)
set(MILTEA_TILE_LEGEND ${CMAKE_SOURCE_DIR}/assets/pictures/tiles.legend)
file(GLOB MILTEA_WORLD_TOOL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/world/*.py)
# The tools read the tile classes from the game's own table.
list(APPEND MILTEA_WORLD_TOOL_FILES ${CMAKE_SOURCE_DIR}/src/world/tile_codes.h)
file(GLOB MILTEA_WORLD_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/world/main/*.txt)
file(GLOB MILTEA_TEST_WORLD_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/world/test/*.txt)
set(MILTEA_TEST_WORLD ${MILTEA_GENERATED_DIR}/world/test_world.mpr)

add_custom_command(
  OUTPUT ${MILTEA_DATA_DIR}/map.mpr
  COMMAND ${Python3_EXECUTABLE} ${MILTEA_WORLD_TOOL} build ${CMAKE_SOURCE_DIR}/assets/world/main
          --legend ${MILTEA_TILE_LEGEND} -o ${MILTEA_DATA_DIR}/map.mpr
  DEPENDS ${MILTEA_WORLD_SOURCES} ${MILTEA_WORLD_TOOL_FILES} ${MILTEA_TILE_LEGEND}
  COMMENT "Compiling and checking the world into map.mpr"
  VERBATIM)
add_custom_command(
  OUTPUT ${MILTEA_TEST_WORLD}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MILTEA_GENERATED_DIR}/world
  COMMAND ${Python3_EXECUTABLE} ${MILTEA_WORLD_TOOL} build ${CMAKE_SOURCE_DIR}/assets/world/test
          --legend ${MILTEA_TILE_LEGEND} -o ${MILTEA_TEST_WORLD}
  DEPENDS ${MILTEA_TEST_WORLD_SOURCES} ${MILTEA_WORLD_TOOL_FILES} ${MILTEA_TILE_LEGEND}
  COMMENT "Compiling the test world"
  VERBATIM)
# The picture of the whole world with its creatures, for players and for
# doc/WALKTHROUGH.md: build/data/world.png, drawn from the two sheets.
add_custom_command(
  OUTPUT ${MILTEA_DATA_DIR}/world.png
  COMMAND ${Python3_EXECUTABLE} ${MILTEA_WORLD_TOOL} preview ${CMAKE_SOURCE_DIR}/assets/world/main
          --legend ${MILTEA_TILE_LEGEND} --tiles ${MILTEA_DATA_DIR}/tiles.png
          --characters ${MILTEA_DATA_DIR}/characters.png --scale 4 -o ${MILTEA_DATA_DIR}/world.png
  DEPENDS ${MILTEA_WORLD_SOURCES} ${MILTEA_WORLD_TOOL_FILES} ${MILTEA_TILE_LEGEND}
          ${MILTEA_DATA_DIR}/tiles.png ${MILTEA_DATA_DIR}/characters.png
  COMMENT "Drawing the world's picture"
  VERBATIM)
add_custom_target(miltea_world ALL DEPENDS ${MILTEA_DATA_DIR}/map.mpr ${MILTEA_TEST_WORLD}
  ${MILTEA_DATA_DIR}/world.png)
set_property(GLOBAL APPEND PROPERTY MILTEA_DATA_TARGETS miltea_world)

# The test runner is defined after the toolchains; hand it the test world's
# path once it exists.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL
  target_compile_definitions miltea-tests PRIVATE "MILTEA_TEST_WORLD=\"${MILTEA_TEST_WORLD}\"")

# The checker is a program of the build machine: a cross build (the browser,
# Windows) builds the same data from the same sources and leaves the check
# to the native build.
if(NOT CMAKE_CROSSCOMPILING AND NOT EMSCRIPTEN)
  set(MILTEA_WORLD_CHECKED ${MILTEA_GENERATED_DIR}/world/checked.stamp)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL miltea_world_check_after_data)
  function(miltea_world_check_after_data)
    get_property(data_targets GLOBAL PROPERTY MILTEA_DATA_TARGETS)
    add_custom_command(
      OUTPUT ${MILTEA_WORLD_CHECKED}
      COMMAND miltea-worldcheck --data ${MILTEA_DATA_DIR}
      COMMAND ${CMAKE_COMMAND} -E touch ${MILTEA_WORLD_CHECKED}
      DEPENDS miltea-worldcheck ${MILTEA_DATA_DIR}/map.mpr ${data_targets}
      COMMENT "Playing the story over the world with the game itself"
      VERBATIM)
    add_custom_target(miltea_world_check ALL DEPENDS ${MILTEA_WORLD_CHECKED})
  endfunction()
  add_test(NAME world_check COMMAND miltea-worldcheck --data ${MILTEA_DATA_DIR})
  add_test(NAME world_map_check COMMAND miltea-worldcheck --data ${MILTEA_DATA_DIR} --no-route)
  add_test(NAME world_checker_cases
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/world/worldcheck_cases.py
            $<TARGET_FILE:miltea-worldcheck> ${MILTEA_DATA_DIR})
endif()
add_test(NAME world_source_check
  COMMAND ${Python3_EXECUTABLE} ${MILTEA_WORLD_TOOL} check ${CMAKE_SOURCE_DIR}/assets/world/main
          --legend ${MILTEA_TILE_LEGEND})
add_test(NAME world_tools
  COMMAND ${Python3_EXECUTABLE} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/world -p "*_test.py")
