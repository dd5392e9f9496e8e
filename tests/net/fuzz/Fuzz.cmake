# A bounded libFuzzer run over the protocol's decoders. libFuzzer comes with clang, so the
# fuzzer is built by clang directly, whatever compiler builds the rest.
find_program(VUZLA_CLANGXX NAMES clang++ clang++-14)
if(NOT VUZLA_CLANGXX)
  message(STATUS "clang++ not found: the protocol decoder fuzzer is not built")
  return()
endif()

set(decoder_fuzzer ${CMAKE_CURRENT_BINARY_DIR}/decoder-fuzzer)
set(decoder_fuzzer_sources
    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/DecoderFuzz.cpp
    ${PROJECT_SOURCE_DIR}/net/Protocol.cpp
    ${PROJECT_SOURCE_DIR}/net/Secrets.cpp
    ${PROJECT_SOURCE_DIR}/rules/Strength.cpp)
add_custom_command(
  OUTPUT ${decoder_fuzzer}
  COMMAND ${VUZLA_CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I${PROJECT_SOURCE_DIR}
          ${decoder_fuzzer_sources} -o ${decoder_fuzzer}
  DEPENDS ${decoder_fuzzer_sources} ${PROJECT_SOURCE_DIR}/net/Protocol.h ${PROJECT_SOURCE_DIR}/net/Secrets.h
          ${PROJECT_SOURCE_DIR}/rules/Match.h ${PROJECT_SOURCE_DIR}/rules/SeatView.h
          ${PROJECT_SOURCE_DIR}/rules/Strength.h
  COMMENT "Building the protocol decoder fuzzer with clang"
  VERBATIM)
add_custom_target(vuzla_net_decoder_fuzzer ALL DEPENDS ${decoder_fuzzer})

# New inputs go into a scratch corpus in the build folder; the committed seeds
# are only read.
set(decoder_fuzz_corpus ${CMAKE_CURRENT_BINARY_DIR}/decoder-fuzz-corpus)
file(MAKE_DIRECTORY ${decoder_fuzz_corpus})
add_test(NAME net.DecoderFuzz
         COMMAND ${decoder_fuzzer} -max_total_time=20 -max_len=4096 -print_final_stats=1
                 ${decoder_fuzz_corpus} ${CMAKE_CURRENT_SOURCE_DIR}/corpus
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(net.DecoderFuzz PROPERTIES LABELS nosanitize TIMEOUT 120)
