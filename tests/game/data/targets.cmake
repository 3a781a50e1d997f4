# The libFuzzer target of the table loader followed by the main scene; only in a clang build
# with IDLEMERGE_FUZZ. It compiles the whole game again with coverage and AddressSanitizer
# (the fuzz build folder builds nothing else of the game).
if(IDLEMERGE_FUZZ)
  file(GLOB_RECURSE TABLE_FUZZ_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
  add_library(table_fuzz_game STATIC ${TABLE_FUZZ_GAME_SOURCES})
  target_link_libraries(table_fuzz_game PUBLIC engine)
  # Lighter than the folder's RelWithDebInfo: line tables are enough for a crash report.
  target_compile_options(table_fuzz_game PRIVATE -fsanitize=fuzzer-no-link,address -O1 -gline-tables-only)
  add_executable(table_battle_fuzz ${CMAKE_CURRENT_LIST_DIR}/table_battle_fuzz.cpp)
  target_link_libraries(table_battle_fuzz PRIVATE table_fuzz_game)
  target_compile_options(table_battle_fuzz PRIVATE -fsanitize=fuzzer,address)
  target_link_options(table_battle_fuzz PRIVATE -fsanitize=fuzzer,address)
endif()
