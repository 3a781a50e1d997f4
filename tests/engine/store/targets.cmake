# The crash test's child: writes to a save store until the test kills it.
add_executable(store_crash_child ${CMAKE_CURRENT_LIST_DIR}/store_crash_child.cpp)
target_link_libraries(store_crash_child PRIVATE engine)
if(TARGET engine_tests)
  add_dependencies(engine_tests store_crash_child)
  target_compile_definitions(engine_tests PRIVATE STORE_CRASH_CHILD="$<TARGET_FILE:store_crash_child>")
endif()
