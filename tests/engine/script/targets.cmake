# The libFuzzer target of the script reader; only in a clang build with IDLEMERGE_FUZZ. The
# reader's own source is compiled into it with coverage (it guides the fuzzer).
if(IDLEMERGE_FUZZ)
  add_executable(script_fuzz ${CMAKE_CURRENT_LIST_DIR}/script_fuzz.cpp ${CMAKE_SOURCE_DIR}/engine/script/script.cpp)
  target_link_libraries(script_fuzz PRIVATE engine)
  target_compile_options(script_fuzz PRIVATE -fsanitize=fuzzer,address,undefined,float-cast-overflow)
  target_link_options(script_fuzz PRIVATE -fsanitize=fuzzer,address,undefined,float-cast-overflow)
endif()
