# The board crash test's child: plays board operations on the real "Main" scene until killed.
add_executable(board_crash_child ${CMAKE_CURRENT_LIST_DIR}/board_crash_child.cpp)
target_include_directories(board_crash_child PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
target_link_libraries(board_crash_child PRIVATE game engine_backend)
target_compile_definitions(board_crash_child PRIVATE IDLEMERGE_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
if(TARGET game_tests)
  add_dependencies(game_tests board_crash_child)
  target_compile_definitions(game_tests PRIVATE BOARD_CRASH_CHILD="$<TARGET_FILE:board_crash_child>")
endif()
