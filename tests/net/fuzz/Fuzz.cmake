# The protocol's decoders and the announcements' decoder, fuzzed.
vuzla_fuzzer(
  NAME decoder WHAT "protocol decoder" TARGET vuzla_net_decoder_fuzzer TEST net.DecoderFuzz
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/DecoderFuzz.cpp ${PROJECT_SOURCE_DIR}/net/Protocol.cpp
          ${PROJECT_SOURCE_DIR}/net/Announcement.cpp
          ${PROJECT_SOURCE_DIR}/net/Secrets.cpp ${PROJECT_SOURCE_DIR}/net/Identity.cpp ${PROJECT_SOURCE_DIR}/rules/Strength.cpp
  DEPENDS ${PROJECT_SOURCE_DIR}/net/Protocol.h ${PROJECT_SOURCE_DIR}/net/Announcement.h ${PROJECT_SOURCE_DIR}/net/Secrets.h
          ${PROJECT_SOURCE_DIR}/net/Identity.h
          ${PROJECT_SOURCE_DIR}/rules/Match.h ${PROJECT_SOURCE_DIR}/rules/SeatView.h
          ${PROJECT_SOURCE_DIR}/rules/Strength.h
  LIBRARIES -lcrypto)
