include(GoogleTest)

# zahlorak_add_test(<name> SOURCES ... LIBS ... [GUI] [X11] [DBUS])
#   GUI   the test needs a QApplication (widgets, offscreen platform)
#   X11   the test needs a real X display (run under xvfb-run by the suite)
#   DBUS  the test needs a session bus (run under dbus-run-session by the suite)
#
# Every test case is registered with CTest on its own, so `ctest -j` spreads
# the slow browser cases over the cores and a case that hangs or warns fails
# by itself. The cases are listed when CTest runs, not at build time.
function(zahlorak_add_test name)
  cmake_parse_arguments(T "GUI;X11;DBUS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_X11)
    target_link_libraries(${name} PRIVATE test_main_x11)
  elseif(T_GUI)
    target_link_libraries(${name} PRIVATE test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE test_support ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

  # The test main finds the sources and the program data by itself and
  # picks the platform (offscreen unless X11).
  set(properties TIMEOUT 300)
  if(T_X11)
    # Real input goes to whatever window is under the pointer, and its timing
    # against page loads is what these tests check: each runs alone.
    list(APPEND properties LABELS x11 RUN_SERIAL TRUE)
  elseif(T_DBUS)
    list(APPEND properties LABELS dbus)
  elseif(NOT T_GUI)
    # No window, no engine, no bus: also run under the sanitizers.
    list(APPEND properties LABELS core)
    set_property(GLOBAL APPEND PROPERTY ZAHLORAK_CORE_TESTS ${name})
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ${properties})
endfunction()
