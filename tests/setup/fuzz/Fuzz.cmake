# A bounded libFuzzer run over the readers of the kept files (options, statistics, a
# saved match), with a save-and-reload step. libFuzzer comes with clang, so the fuzzer is
# built by clang directly, whatever compiler builds the rest, from the readers' sources.
find_program(VUZLA_CLANGXX NAMES clang++ clang++-14)
if(NOT VUZLA_CLANGXX)
  message(STATUS "clang++ not found: the kept files fuzzer is not built")
  return()
endif()

set(kept_fuzzer ${CMAKE_CURRENT_BINARY_DIR}/kept-fuzzer)
set(kept_fuzzer_sources
    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/KeptFuzz.cpp
    ${PROJECT_SOURCE_DIR}/setup/KeptFiles.cpp
    ${PROJECT_SOURCE_DIR}/setup/Options.cpp
    ${PROJECT_SOURCE_DIR}/setup/Statistics.cpp
    ${PROJECT_SOURCE_DIR}/setup/SavedMatch.cpp
    ${PROJECT_SOURCE_DIR}/rules/Reachable.cpp
    ${PROJECT_SOURCE_DIR}/rules/Strength.cpp)
set(kept_fuzzer_headers
    ${PROJECT_SOURCE_DIR}/setup/KeptFiles.h ${PROJECT_SOURCE_DIR}/setup/Options.h
    ${PROJECT_SOURCE_DIR}/setup/Statistics.h ${PROJECT_SOURCE_DIR}/setup/SavedMatch.h
    ${PROJECT_SOURCE_DIR}/rules/Reachable.h ${PROJECT_SOURCE_DIR}/rules/Match.h ${PROJECT_SOURCE_DIR}/rules/Strength.h
    ${PROJECT_SOURCE_DIR}/rules/Settings.h)
add_custom_command(
  OUTPUT ${kept_fuzzer}
  COMMAND ${VUZLA_CLANGXX} -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -I${PROJECT_SOURCE_DIR}
          -I${CMAKE_BINARY_DIR}/generated "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
          ${kept_fuzzer_sources} $<TARGET_FILE:Qt6::Core> -o ${kept_fuzzer}
  DEPENDS ${kept_fuzzer_sources} ${kept_fuzzer_headers}
  COMMENT "Building the kept files fuzzer with clang"
  COMMAND_EXPAND_LISTS
  VERBATIM)
add_custom_target(vuzla_kept_fuzzer ALL DEPENDS ${kept_fuzzer})

# New inputs go into a scratch corpus in the build folder; the committed seeds are only read.
set(kept_fuzz_corpus ${CMAKE_CURRENT_BINARY_DIR}/kept-fuzz-corpus)
file(MAKE_DIRECTORY ${kept_fuzz_corpus})
add_test(NAME setup.KeptFuzz
         COMMAND ${kept_fuzzer} -max_total_time=20 -max_len=4096 -print_final_stats=1
                 ${kept_fuzz_corpus} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(setup.KeptFuzz PROPERTIES LABELS nosanitize TIMEOUT 120)
