# The libFuzzer targets, built by clang with -DMILTEA_FUZZ=ON (and
# -DMILTEA_SANITIZE=ON): fuzz/run.sh configures, builds and runs them.
target_compile_options(miltea_core PRIVATE
  -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/coverage_ignorelist.txt)
add_library(miltea_fuzz_support STATIC ${CMAKE_SOURCE_DIR}/fuzz/scratch_data.cpp)
target_compile_definitions(miltea_fuzz_support PRIVATE MILTEA_DATA_DIR="${MILTEA_DATA_DIR}")
target_link_libraries(miltea_fuzz_support PUBLIC miltea_sim_driver)

# The raster target fuzzes the drawing code itself, so it draws with a copy
# of it whose every branch and comparison is traced.
file(GLOB MILTEA_GFX_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/gfx/*.cpp)
# The letters' renderer finds and opens its font files the way this system does.
add_library(miltea_gfx_traced STATIC ${MILTEA_GFX_SOURCES} ${MILTEA_TEXT_SOURCES}
  ${CMAKE_SOURCE_DIR}/src/platform/shared/game_fonts.cpp ${MILTEA_FONT_SOURCES})
target_include_directories(miltea_gfx_traced PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(miltea_gfx_traced PUBLIC Freetype::Freetype PNG::PNG ${MILTEA_FONT_LIBRARIES})

set(MILTEA_FUZZ_TARGETS map_file message_file save_file wav_length midi_length key_script raster)
foreach(target ${MILTEA_FUZZ_TARGETS})
  add_executable(fuzz_${target} ${CMAKE_SOURCE_DIR}/fuzz/${target}_fuzz.cpp)
  if(target STREQUAL raster)
    target_link_libraries(fuzz_${target} PRIVATE miltea_gfx_traced)
  else()
    target_link_libraries(fuzz_${target} PRIVATE miltea_fuzz_support)
  endif()
  target_compile_definitions(fuzz_${target} PRIVATE MILTEA_TEST_WORLD="${MILTEA_TEST_WORLD}")
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  list(APPEND MILTEA_FUZZ_EXECUTABLES fuzz_${target})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${MILTEA_FUZZ_EXECUTABLES})
