# The headless render test reads its screenshot back with SDL_image and feeds SDL events to the
# platform's event pump.
if(TARGET engine_tests)
  target_link_libraries(engine_tests PRIVATE PkgConfig::SDL2)
endif()
