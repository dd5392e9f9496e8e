# The archive reader and the unpacking, fuzzed.
vuzla_fuzzer(
  NAME reader WHAT "archive reader" TARGET vuzla_archive_reader_fuzzer TEST archive.ReaderFuzz
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/ReaderFuzz.cpp ${PROJECT_SOURCE_DIR}/archive/PackReader.cpp
          ${PROJECT_SOURCE_DIR}/archive/FileBytes.cpp ${PROJECT_SOURCE_DIR}/archive/Unpack.cpp
  DEPENDS ${PROJECT_SOURCE_DIR}/archive/ArchiveError.h ${PROJECT_SOURCE_DIR}/archive/PackReader.h
          ${PROJECT_SOURCE_DIR}/archive/FileBytes.h ${PROJECT_SOURCE_DIR}/archive/Unpack.h
          ${PROJECT_SOURCE_DIR}/archive/ResourceTree.h ${PROJECT_SOURCE_DIR}/tests/FuzzWorkerFolder.h
  ENVIRONMENT "${VUZLA_HEADLESS_ENVIRONMENT}")
