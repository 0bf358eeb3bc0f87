# The libFuzzer targets, built by clang with -DMILTEA_FUZZ=ON (and
# -DMILTEA_SANITIZE=ON): fuzz/run.sh configures, builds and runs them.
add_library(miltea_fuzz_support STATIC ${CMAKE_SOURCE_DIR}/fuzz/scratch_data.cpp)
target_compile_definitions(miltea_fuzz_support PRIVATE MILTEA_DATA_DIR="${MILTEA_DATA_DIR}")
target_link_libraries(miltea_fuzz_support PUBLIC miltea_sim_driver)

set(MILTEA_FUZZ_TARGETS map_file message_file save_file wav_length midi_length key_script raster)
foreach(target ${MILTEA_FUZZ_TARGETS})
  add_executable(fuzz_${target} ${CMAKE_SOURCE_DIR}/fuzz/${target}_fuzz.cpp)
  target_link_libraries(fuzz_${target} PRIVATE miltea_fuzz_support)
  target_compile_definitions(fuzz_${target} PRIVATE MILTEA_TEST_WORLD="${MILTEA_TEST_WORLD}")
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  list(APPEND MILTEA_FUZZ_EXECUTABLES fuzz_${target})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${MILTEA_FUZZ_EXECUTABLES})
