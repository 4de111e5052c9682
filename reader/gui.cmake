# The reader's windows and the program kalimora.
file(GLOB reader_bitmaps CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/bitmaps/*.svg)

add_library(reader_gui STATIC
  combo_lists.cc
  fonts.cc
  main_window.cc
  start_up.cc
  resources/dialogs.cc
  resources/menu.cc
  resources/strings.cc
)
target_link_libraries(reader_gui PUBLIC reader_core platform_gui)
qt_add_resources(reader_gui reader_bitmaps
  PREFIX /bitmaps
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/resources/bitmaps
  FILES ${reader_bitmaps})

add_executable(kalimora main.cc)
target_link_libraries(kalimora PRIVATE reader_gui)
