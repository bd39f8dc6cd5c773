# What the program ships besides itself (help pages, figure libraries…) and where it goes.
#
# Run from the build folder, the program finds its shared data beside itself; installed, in
# <prefix>/share/plandera, reached from <prefix>/bin by a relative path: the program keeps no
# absolute path, so an installed tree works wherever it is put.

set(PLANDERA_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATAROOTDIR}/plandera")
file(RELATIVE_PATH PLANDERA_INSTALLED_SHARE_OFFSET
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATAROOTDIR}")

# The window module (src/app) the same way: beside the program in the build folder, installed in
# <prefix>/libexec/plandera (code only the program runs; under lib/ the package would get
# ldconfig scripts for a library nobody else links) and reached from <prefix>/bin by a relative path.
set(PLANDERA_INSTALL_MODULE_DIR "${CMAKE_INSTALL_LIBEXECDIR}/plandera")
file(RELATIVE_PATH PLANDERA_INSTALLED_MODULE_OFFSET
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBEXECDIR}/plandera")

# plandera_shared_data(DESTINATION <sub-folder> FILES <file>...)
# copies the files to <build>/<sub-folder>/ and installs them to share/plandera/<sub-folder>/.
# Data the build generates is written to <build>/<sub-folder>/ by its own rule and installed
# with install(... DESTINATION ${PLANDERA_INSTALL_DATA_DIR}/<sub-folder>).
function(plandera_shared_data)
  cmake_parse_arguments(ARG "" "DESTINATION" "FILES" ${ARGN})
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(name "${file}" NAME)
    configure_file("${file}" "${PROJECT_BINARY_DIR}/${ARG_DESTINATION}/${name}" COPYONLY)
  endforeach()
  install(FILES ${ARG_FILES} DESTINATION "${PLANDERA_INSTALL_DATA_DIR}/${ARG_DESTINATION}")
endfunction()
