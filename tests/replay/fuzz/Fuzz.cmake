# The replay reader, fuzzed with a write-and-read-again step.
vuzla_fuzzer(
  NAME replay WHAT "replay" TARGET vuzla_replay_fuzzer TEST replay.ReplayFuzz
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/ReplayFuzz.cpp ${PROJECT_SOURCE_DIR}/replay/Replay.cpp
          ${PROJECT_SOURCE_DIR}/replay/Playback.cpp ${PROJECT_SOURCE_DIR}/replay/DealNumber.cpp
          ${PROJECT_SOURCE_DIR}/rules/Match.cpp ${PROJECT_SOURCE_DIR}/rules/Strength.cpp
  DEPENDS ${PROJECT_SOURCE_DIR}/replay/Replay.h ${PROJECT_SOURCE_DIR}/replay/Playback.h
          ${PROJECT_SOURCE_DIR}/replay/DealNumber.h ${PROJECT_SOURCE_DIR}/rules/Match.h
          ${PROJECT_SOURCE_DIR}/rules/DealRecording.h
  FLAGS -ffp-contract=off)
