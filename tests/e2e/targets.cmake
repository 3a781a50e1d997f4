# The whole-game tests read their screenshots back with SDL_image, and run the game executable
# itself as a child process.
if(TARGET e2e_tests)
  target_link_libraries(e2e_tests PRIVATE PkgConfig::SDL2)
  add_dependencies(e2e_tests idlemerge)
  target_compile_definitions(e2e_tests PRIVATE IDLEMERGE_EXECUTABLE="$<TARGET_FILE:idlemerge>"
                             IDLEMERGE_E2E_SCRIPTS="${CMAKE_SOURCE_DIR}/tests/e2e/scripts")
endif()
