# A bounded libFuzzer run over the reader and the unpacking. libFuzzer comes with clang, so the
# fuzzer is built by clang directly, whatever compiler builds the rest.
find_program(VUZLA_CLANGXX NAMES clang++ clang++-14)
if(NOT VUZLA_CLANGXX)
  message(STATUS "clang++ not found: the archive reader fuzzer is not built")
  return()
endif()

set(reader_fuzzer ${CMAKE_CURRENT_BINARY_DIR}/reader-fuzzer)
set(reader_fuzzer_sources
    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/ReaderFuzz.cpp
    ${PROJECT_SOURCE_DIR}/archive/PackReader.cpp
    ${PROJECT_SOURCE_DIR}/archive/FileBytes.cpp
    ${PROJECT_SOURCE_DIR}/archive/Unpack.cpp)
add_custom_command(
  OUTPUT ${reader_fuzzer}
  COMMAND ${VUZLA_CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I${PROJECT_SOURCE_DIR}
          ${reader_fuzzer_sources} -o ${reader_fuzzer}
  DEPENDS ${reader_fuzzer_sources} ${PROJECT_SOURCE_DIR}/archive/ArchiveError.h ${PROJECT_SOURCE_DIR}/archive/PackReader.h
          ${PROJECT_SOURCE_DIR}/archive/FileBytes.h ${PROJECT_SOURCE_DIR}/archive/Unpack.h ${PROJECT_SOURCE_DIR}/archive/ResourceTree.h
  COMMENT "Building the archive reader fuzzer with clang"
  VERBATIM)
add_custom_target(vuzla_archive_reader_fuzzer ALL DEPENDS ${reader_fuzzer})

# New inputs go into a scratch corpus in the build folder; the committed seeds
# are only read.
set(reader_fuzz_corpus ${CMAKE_CURRENT_BINARY_DIR}/reader-fuzz-corpus)
file(MAKE_DIRECTORY ${reader_fuzz_corpus})
add_test(NAME archive.ReaderFuzz
         COMMAND ${reader_fuzzer} -max_total_time=20 -max_len=4096 -print_final_stats=1
                 ${reader_fuzz_corpus} ${CMAKE_CURRENT_SOURCE_DIR}/corpus
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(archive.ReaderFuzz PROPERTIES LABELS nosanitize TIMEOUT 120
                     ENVIRONMENT "${VUZLA_HEADLESS_ENVIRONMENT}")
