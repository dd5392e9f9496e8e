# GoogleTest programs whose tests run headless: no display and no sound card needed.
#
# gtest_discover_tests' PROPERTIES cannot carry a list on this CMake (an ENVIRONMENT of three
# variables arrives as the first one alone), so the environment is set by a small script that
# CTest includes after the discovered tests are defined.
# The card cache goes into the build folder, not the desktop's own.
set(VUZLA_HEADLESS_ENVIRONMENT
    "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;QT_QPA_PLATFORM=offscreen;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")

# vuzla_discover_headless_tests(target [gtest_discover_tests options...])
function(vuzla_discover_headless_tests target)
  # Listing the tests loads every library the program links; under the sanitizers on a
  # busy machine that can take longer than the default five seconds.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 ${ARGN})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}-headless.cmake)
  file(WRITE ${script}
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"${VUZLA_HEADLESS_ENVIRONMENT}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# vuzla_slow_tests(TARGET target MATCHING regex SECONDS seconds [PROCESSORS n] [LABELS label...])
#   the tests of vuzla_discover_headless_tests(target) whose names match regex
# vuzla_slow_tests(TESTS name... SECONDS seconds [PROCESSORS n] [LABELS label...])
#   tests added with add_test in this folder
#
# Marks tests that take long: they carry the label "slow" (`ctest -LE slow` leaves them out)
# and the cost SECONDS (about what one takes in the sanitized tree), so that CTest starts
# them first and the quick tests fill the other jobs meanwhile; CTest's own record of the
# last run's times takes over once there is one. PROCESSORS is for a test that keeps that
# many processors busy (many programs at once): CTest then counts it as that many jobs.
# The labels of a discovered test are set here, not added to: give its other labels in
# LABELS.
function(vuzla_slow_tests)
  cmake_parse_arguments(PARSE_ARGV 0 SLOW "" "TARGET;MATCHING;SECONDS;PROCESSORS" "TESTS;LABELS")
  if(NOT SLOW_SECONDS)
    message(FATAL_ERROR "vuzla_slow_tests: give SECONDS")
  endif()
  set(properties COST ${SLOW_SECONDS})
  if(SLOW_PROCESSORS)
    list(APPEND properties PROCESSORS ${SLOW_PROCESSORS})
  endif()
  if(SLOW_TESTS)
    set_tests_properties(${SLOW_TESTS} PROPERTIES ${properties})
    set_property(TEST ${SLOW_TESTS} APPEND PROPERTY LABELS slow ${SLOW_LABELS})
    return()
  endif()
  if(NOT SLOW_TARGET OR NOT SLOW_MATCHING)
    message(FATAL_ERROR "vuzla_slow_tests: give TESTS, or TARGET and MATCHING")
  endif()
  # The discovered tests' names are known when CTest reads them, so the properties are set
  # then, by a script included after the discovery's own.
  string(MD5 tag "${SLOW_TARGET}${SLOW_MATCHING}")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${SLOW_TARGET}-slow-${tag}.cmake)
  set(labels slow ${SLOW_LABELS})
  file(WRITE ${script}
    "foreach(test IN LISTS ${SLOW_TARGET}_TESTS)\n"
    "  if(test MATCHES [==[${SLOW_MATCHING}]==])\n"
    "    set_tests_properties(\${test} PROPERTIES ${properties} LABELS \"${labels}\")\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
