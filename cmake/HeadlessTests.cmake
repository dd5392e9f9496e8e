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
