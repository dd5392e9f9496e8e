# Read by cpack (CPACK_PROJECT_CONFIG_FILE): adds to Depends the packages of the libraries
# the programs link, as dpkg-shlibdeps finds them in the programs themselves
# (VUZLA_LINKED_FILES, set by the file that includes this one).
#
# CPack's own search runs `file` on every installed file and splits the descriptions as
# one CMake list. The description of res106.pak quotes the archive's first bytes, and a
# bracket among them joins it to the next entry, so the archive is taken for a program and
# dpkg-shlibdeps refuses it; which bytes come first changes with the archive's contents.

if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(VUZLA_SHLIBDEPS dpkg-shlibdeps)
  if(NOT VUZLA_SHLIBDEPS)
    message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps, from the Debian package dpkg-dev")
  endif()
  if(CPACK_PACKAGE_DIRECTORY)
    set(work "${CPACK_PACKAGE_DIRECTORY}/_vuzla_shlibdeps")
  else()
    set(work "${CMAKE_CURRENT_LIST_DIR}/_vuzla_shlibdeps")
  endif()
  # dpkg-shlibdeps reads the package's debian/control, which may be empty.
  file(MAKE_DIRECTORY "${work}/debian")
  file(WRITE "${work}/debian/control" "")
  execute_process(COMMAND "${VUZLA_SHLIBDEPS}" --ignore-missing-info -O ${VUZLA_LINKED_FILES}
                  WORKING_DIRECTORY "${work}"
                  OUTPUT_VARIABLE found
                  ERROR_VARIABLE problem
                  RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REMOVE_RECURSE "${work}")
  if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies of ${VUZLA_LINKED_FILES}: ${problem}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
endif()
