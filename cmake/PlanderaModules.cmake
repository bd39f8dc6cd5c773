# Helpers that declare the program's libraries and tests.
#
# The core is split into one static library per folder (units, model, files…)
# so that each level can only use what it names, and a test links just the
# modules it exercises.

set_property(GLOBAL PROPERTY PLANDERA_CORE_MODULES "")

# plandera_core_module(<name> SOURCES ... [DEPENDS other core modules or libs])
# creates the library plandera_<name>.
function(plandera_core_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  set(target plandera_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE plandera_options)
  if(NOT PLANDERA_CORE_ONLY)
    # The window is a shared module built from the core too (src/app), so the core's code must be
    # position independent (the Qt levels are, as Qt asks). Without the second option that code
    # would keep calls between the core's own functions open to interposition, and so out of
    # reach of inlining.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  endif()
  set_property(GLOBAL APPEND PROPERTY PLANDERA_CORE_MODULES ${target})
endfunction()

# plandera_test(<name> LEVEL core|qt|app|install SOURCES ... LIBS ... [QT] [PROPERTIES <test properties>...])
# creates a GoogleTest executable registered with CTest under the level's label.
# QT tests get a main() that makes a QApplication on the offscreen platform.
function(plandera_test name)
  cmake_parse_arguments(ARG "QT" "LEVEL" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(ARG_QT)
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
  else()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} plandera_test_support GTest::gtest plandera_options)
  target_compile_definitions(${name} PRIVATE PLANDERA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${ARG_LEVEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARG_PROPERTIES}
    DISCOVERY_TIMEOUT 60)
endfunction()

function(_plandera_collect_links target out)
  set(seen ${${out}})
  if(NOT TARGET ${target})
    list(APPEND seen ${target})
    set(${out} ${seen} PARENT_SCOPE)
    return()
  endif()
  if(target IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${target})
  get_target_property(type ${target} TYPE)
  set(libs "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND libs ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND libs ${iface})
  endif()
  foreach(lib IN LISTS libs)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    _plandera_collect_links(${lib} seen)
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(plandera_refuse_qt_in_core)
  get_property(modules GLOBAL PROPERTY PLANDERA_CORE_MODULES)
  foreach(module IN LISTS modules)
    set(all "")
    _plandera_collect_links(${module} all)
    foreach(lib IN LISTS all)
      if(lib MATCHES "^Qt[0-9]*::" OR lib MATCHES "libQt")
        message(FATAL_ERROR "${module} links ${lib}: the core must not depend on Qt")
      endif()
    endforeach()
  endforeach()
endfunction()
