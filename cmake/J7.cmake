# Shared build helpers: one static library per area, one test executable per area.

# j7_area_library(<name> [DEPS <targets...>])
# Builds every .cpp/.h/.ui/.qrc file of the calling folder (and its subfolders listed in
# SUBDIRS) into the static library <name>.
function(j7_area_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
  set(patterns *.cpp *.h *.ui *.qrc)
  foreach(sub IN LISTS ARG_SUBDIRS)
    list(APPEND patterns ${sub}/*.cpp ${sub}/*.h ${sub}/*.ui ${sub}/*.qrc)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# j7_area_tests(<area> [DEPS <targets...>] [GUI] [ENV <NAME=value>...]
#                [EACH_CASE_IN_OWN_PROCESS] [ISOLATED <filters...>] [PARTS <n>])
# Builds tests/<area>/*.cpp into test_<area>, registered with CTest as one test: its
# cases run in one process (a failing case is named in the output with its message).
# No deadline for the whole process, which a loaded machine misses: the test main ends a
# case that hangs (tests/support/hang_watch.h).
# EACH_CASE_IN_OWN_PROCESS: every case runs in a child forked before any case ran, for
# areas whose behaviour under test is a freshly started process. ISOLATED: the cases the
# GoogleTest filters select (cases that test the first use of static state) run that way
# as a CTest test of their own (test_<area>.isolated) and are left out of the main run.
# PARTS: the main run's cases are dealt out to n processes that run side by side
# (GoogleTest's shards), registered as test_<area>.part1 ... part<n>: for an area so long
# that the whole run would wait for its one process.
function(j7_area_tests area)
  cmake_parse_arguments(ARG "GUI;EACH_CASE_IN_OWN_PROCESS" "PARTS" "DEPS;ENV;ISOLATED" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(exe test_${area})
  add_executable(${exe} ${sources})
  if(ARG_GUI)
    target_link_libraries(${exe} PRIVATE j7_test_main_gui ${ARG_DEPS})
  else()
    target_link_libraries(${exe} PRIVATE j7_test_main ${ARG_DEPS})
  endif()
  target_compile_definitions(${exe} PRIVATE
    J7_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    J7_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    J7_BINARY_DIR="${CMAKE_BINARY_DIR}")
  j7_precompile_test_headers(${exe} ${ARG_GUI})
  set(env ${ARG_ENV})
  if(ARG_EACH_CASE_IN_OWN_PROCESS)
    list(APPEND env J7_TEST_EACH_CASE_IN_OWN_PROCESS=1)
  endif()
  set(main_run ${exe})
  if(ARG_ISOLATED)
    list(JOIN ARG_ISOLATED ":" isolated)
    add_test(NAME ${exe}.isolated COMMAND ${exe} --gtest_filter=${isolated})
    set(isolated_env ${env} J7_TEST_EACH_CASE_IN_OWN_PROCESS=1)
    set_tests_properties(${exe}.isolated PROPERTIES ENVIRONMENT "${isolated_env}")
    list(APPEND main_run --gtest_filter=-${isolated})
  endif()
  if(ARG_PARTS)
    if(ARG_EACH_CASE_IN_OWN_PROCESS)
      message(FATAL_ERROR "j7_area_tests(${area}): PARTS and EACH_CASE_IN_OWN_PROCESS do not go together")
    endif()
    foreach(part RANGE 1 ${ARG_PARTS})
      math(EXPR shard "${part} - 1")
      add_test(NAME ${exe}.part${part} COMMAND ${main_run})
      set(part_env ${env} GTEST_TOTAL_SHARDS=${ARG_PARTS} GTEST_SHARD_INDEX=${shard})
      set_tests_properties(${exe}.part${part} PROPERTIES ENVIRONMENT "${part_env}")
    endforeach()
  else()
    add_test(NAME ${exe} COMMAND ${main_run})
    if(env)
      set_tests_properties(${exe} PROPERTIES ENVIRONMENT "${env}")
    endif()
  endif()
endfunction()

# Precompiled headers of a test executable: GoogleTest, and Qt for GUI tests. They are
# compiled once, with the test driver library the executable starts from, and every test
# executable reuses them (one precompiled header per executable cost as much as the
# compiling of a large test area). The drivers' flags are the tests' own, which GCC
# checks (-Winvalid-pch): a header it could not use would be a warning.
function(j7_precompile_test_headers target gui)
  if(gui)
    target_precompile_headers(${target} REUSE_FROM j7_test_main_gui)
  else()
    target_precompile_headers(${target} REUSE_FROM j7_test_main)
  endif()
endfunction()
