# Included by CTest after the discovered tests of vuzla_media_tests are defined: every
# one of them runs on the dummy drivers. (A list passed through gtest_discover_tests'
# PROPERTIES keeps only its first entry.)
if(vuzla_media_tests_TESTS)
  set_tests_properties(${vuzla_media_tests_TESTS} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;QT_QPA_PLATFORM=offscreen")
endif()
