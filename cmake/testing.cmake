# kalimora_add_test(name SOURCES a.cc b.cc LIBS lib1 lib2 [GUI] [FIXTURE fixture])
#
# One test executable per area. Plain tests link GoogleTest's main; GUI tests
# link our own main (tests/gui_main.cc), which starts a QApplication on the
# offscreen platform. FIXTURE names a CTest fixture that every test needs.
function(kalimora_add_test name)
  cmake_parse_arguments(ARG "GUI" "FIXTURE" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kalimora_common ${ARG_LIBS} GTest::gmock)
  # Only properties that have a value: an empty one would take the next
  # property's name as its value.
  set(properties)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE kalimora_gui_test_main Qt6::Test)
    list(APPEND properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(ARG_FIXTURE)
    list(APPEND properties FIXTURES_REQUIRED ${ARG_FIXTURE})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${properties}
    DISCOVERY_TIMEOUT 60)
endfunction()

# kalimora_add_bench(name SOURCES a.cc LIBS lib1)
function(kalimora_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kalimora_common ${ARG_LIBS} benchmark::benchmark)
endfunction()
