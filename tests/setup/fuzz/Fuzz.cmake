# The readers of the kept files (options, statistics, a saved match), fuzzed with a
# save-and-reload step.
vuzla_fuzzer(
  NAME kept WHAT "kept files" TARGET vuzla_kept_fuzzer TEST setup.KeptFuzz
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/KeptFuzz.cpp ${PROJECT_SOURCE_DIR}/setup/KeptFiles.cpp
          ${PROJECT_SOURCE_DIR}/setup/Options.cpp ${PROJECT_SOURCE_DIR}/setup/Statistics.cpp
          ${PROJECT_SOURCE_DIR}/setup/SavedMatch.cpp ${PROJECT_SOURCE_DIR}/rules/Reachable.cpp
          ${PROJECT_SOURCE_DIR}/rules/Strength.cpp
  DEPENDS ${PROJECT_SOURCE_DIR}/setup/KeptFiles.h ${PROJECT_SOURCE_DIR}/setup/Options.h
          ${PROJECT_SOURCE_DIR}/setup/Statistics.h ${PROJECT_SOURCE_DIR}/setup/SavedMatch.h
          ${PROJECT_SOURCE_DIR}/rules/Reachable.h ${PROJECT_SOURCE_DIR}/rules/Match.h
          ${PROJECT_SOURCE_DIR}/rules/Strength.h ${PROJECT_SOURCE_DIR}/rules/Settings.h
          ${PROJECT_SOURCE_DIR}/tests/FuzzWorkerFolder.h
  FLAGS -fPIC -I${CMAKE_BINARY_DIR}/generated
        "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>"
  LIBRARIES $<TARGET_FILE:Qt6::Core>)
