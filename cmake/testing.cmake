# kalimora_add_test(name SOURCES a.cc b.cc LIBS lib1 lib2 [GUI])
#
# One test executable per area. Plain tests link GoogleTest's main; GUI tests
# link our own main (tests/gui_main.cc), which starts a QApplication on the
# offscreen platform.
function(kalimora_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kalimora_common ${ARG_LIBS} GTest::gmock)
  set(env "")
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE kalimora_gui_test_main Qt6::Test)
    set(env "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${env}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# kalimora_add_bench(name SOURCES a.cc LIBS lib1)
function(kalimora_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kalimora_common ${ARG_LIBS} benchmark::benchmark)
endfunction()
