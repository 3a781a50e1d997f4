# The libFuzzer target of the cloud-string reader; only in a clang build with IDLEMERGE_FUZZ.
if(IDLEMERGE_FUZZ)
  # Coverage of the game library guides the fuzzer through the reader.
  target_compile_options(game PRIVATE -fsanitize=fuzzer-no-link,address)
  add_executable(load_cloud_data_fuzz ${CMAKE_CURRENT_LIST_DIR}/load_cloud_data_fuzz.cpp)
  target_link_libraries(load_cloud_data_fuzz PRIVATE game engine_backend)
  target_compile_options(load_cloud_data_fuzz PRIVATE -fsanitize=fuzzer,address)
  target_link_options(load_cloud_data_fuzz PRIVATE -fsanitize=fuzzer,address)
endif()
