# A bounded libFuzzer run: vuzla_fuzzer(NAME name WHAT "what it reads" TARGET target TEST test
#   CORPUS seeds SOURCES ... [DEPENDS headers...] [FLAGS ...] [LIBRARIES ...] [ENVIRONMENT ...])
# builds NAME-fuzzer from SOURCES and runs it for 20 seconds as TEST. libFuzzer comes with
# clang, so the fuzzer is built by clang directly, whatever compiler builds the rest. New
# inputs go into a scratch corpus in the build folder; the committed seeds are only read.
function(vuzla_fuzzer)
  cmake_parse_arguments(F "" "NAME;WHAT;TARGET;TEST;CORPUS" "SOURCES;DEPENDS;FLAGS;LIBRARIES;ENVIRONMENT" ${ARGN})
  # The fuzzer carries the sanitizers itself and runs in the normal tree alone (label
  # nosanitize): the sanitized tree does not build it a second time.
  if(VUZLA_SANITIZE)
    return()
  endif()
  find_program(VUZLA_CLANGXX NAMES clang++ clang++-14)
  if(NOT VUZLA_CLANGXX)
    message(STATUS "clang++ not found: the ${F_WHAT} fuzzer is not built")
    return()
  endif()

  set(fuzzer ${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}-fuzzer)
  add_custom_command(
    OUTPUT ${fuzzer}
    COMMAND ${VUZLA_CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I${PROJECT_SOURCE_DIR}
            ${F_FLAGS} ${F_SOURCES} ${F_LIBRARIES} -o ${fuzzer}
    DEPENDS ${F_SOURCES} ${F_DEPENDS}
    COMMENT "Building the ${F_WHAT} fuzzer with clang"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  add_custom_target(${F_TARGET} ALL DEPENDS ${fuzzer})

  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}-fuzz-corpus)
  file(MAKE_DIRECTORY ${corpus})
  add_test(NAME ${F_TEST}
           COMMAND ${fuzzer} -max_total_time=20 -max_len=4096 -print_final_stats=1 ${corpus} ${F_CORPUS}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${F_TEST} PROPERTIES LABELS nosanitize TIMEOUT 120)
  vuzla_slow_tests(TESTS ${F_TEST} SECONDS 22)
  if(F_ENVIRONMENT)
    set_tests_properties(${F_TEST} PROPERTIES ENVIRONMENT "${F_ENVIRONMENT}")
  endif()
endfunction()
