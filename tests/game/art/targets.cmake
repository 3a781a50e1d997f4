# The contact-sheet tool draws every art family into PNG sheets; running it as a test also
# shows that every family draws.
add_executable(art_contact_sheet ${CMAKE_SOURCE_DIR}/tools/art/contact_sheet.cpp)
target_include_directories(art_contact_sheet PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(art_contact_sheet PRIVATE game engine_backend PkgConfig::SDL2)
add_test(NAME art_contact_sheet COMMAND art_contact_sheet ${CMAKE_BINARY_DIR}/art_sheets)

# The partial-redraw test builds a second software screen of its own.
target_link_libraries(game_tests PRIVATE PkgConfig::SDL2)
