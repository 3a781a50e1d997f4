# The libFuzzer targets of the cloud-string reader and the save-code import; only in a clang build with IDLEMERGE_FUZZ.
# It builds the player state's own sources (with coverage, which guides the fuzzer) instead of
# the whole game library, so the rest of the game need not compile with clang.
if(IDLEMERGE_FUZZ)
  set(SAVE_FUZZ_ROOT ${CMAKE_SOURCE_DIR}/game)
  add_library(save_fuzz_state STATIC
    ${SAVE_FUZZ_ROOT}/save/save_data.cpp
    ${SAVE_FUZZ_ROOT}/save/save_tag_writer.cpp
    ${SAVE_FUZZ_ROOT}/save/save_tag_reader.cpp
    ${SAVE_FUZZ_ROOT}/save/cloud_save_string.cpp
    ${SAVE_FUZZ_ROOT}/save/cloud_preferences.cpp
    ${SAVE_FUZZ_ROOT}/save/save_field_ranges.cpp
    ${SAVE_FUZZ_ROOT}/save/save_backup_schedule.cpp
    ${SAVE_FUZZ_ROOT}/save/save_code.cpp
    ${SAVE_FUZZ_ROOT}/save/stored_times.cpp
    ${SAVE_FUZZ_ROOT}/save/legacy_time_text.cpp
    ${SAVE_FUZZ_ROOT}/frame/event_manager.cpp
    ${SAVE_FUZZ_ROOT}/frame/frame_delegate.cpp)
  target_link_libraries(save_fuzz_state PUBLIC engine)
  target_compile_options(save_fuzz_state PRIVATE -fsanitize=fuzzer-no-link,address)
  add_executable(load_cloud_data_fuzz ${CMAKE_CURRENT_LIST_DIR}/load_cloud_data_fuzz.cpp)
  target_link_libraries(load_cloud_data_fuzz PRIVATE save_fuzz_state)
  target_compile_options(load_cloud_data_fuzz PRIVATE -fsanitize=fuzzer,address)
  target_link_options(load_cloud_data_fuzz PRIVATE -fsanitize=fuzzer,address)
  add_executable(save_code_fuzz ${CMAKE_CURRENT_LIST_DIR}/save_code_fuzz.cpp)
  target_link_libraries(save_code_fuzz PRIVATE save_fuzz_state)
  target_compile_options(save_code_fuzz PRIVATE -fsanitize=fuzzer,address)
  target_link_options(save_code_fuzz PRIVATE -fsanitize=fuzzer,address)
endif()

# The purchase crash test's child: buys through the player state until the test kills it.
add_executable(purchase_crash_child ${CMAKE_CURRENT_LIST_DIR}/purchase_crash_child.cpp)
target_link_libraries(purchase_crash_child PRIVATE game)
if(TARGET game_tests)
  add_dependencies(game_tests purchase_crash_child)
  target_compile_definitions(game_tests PRIVATE PURCHASE_CRASH_CHILD="$<TARGET_FILE:purchase_crash_child>")
endif()
