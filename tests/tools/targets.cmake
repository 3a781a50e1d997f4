# The report plotter needs matplotlib, which Debian ships for its own python; where no python
# with matplotlib is found the test is left out.
find_program(IDLEMERGE_PLOT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(IDLEMERGE_PLOT_PYTHON)
  execute_process(COMMAND ${IDLEMERGE_PLOT_PYTHON} -c "import matplotlib"
                  RESULT_VARIABLE IDLEMERGE_PLOT_PYTHON_MISSING OUTPUT_QUIET ERROR_QUIET)
  if(IDLEMERGE_PLOT_PYTHON_MISSING EQUAL 0)
    add_test(NAME tools.plot_report
             COMMAND ${IDLEMERGE_PLOT_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/plot_report_test.py)
    set_tests_properties(tools.plot_report PROPERTIES TIMEOUT 120)
  else()
    message(STATUS "matplotlib not found for ${IDLEMERGE_PLOT_PYTHON}: plot_report test left out")
  endif()
endif()
