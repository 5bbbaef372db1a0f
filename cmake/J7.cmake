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

# j7_area_tests(<area> [DEPS <targets...>] [GUI] [ENV <NAME=value>])
# Builds tests/<area>/*.cpp into test_<area>; each test case runs as its own CTest test.
function(j7_area_tests area)
  cmake_parse_arguments(ARG "GUI" "" "DEPS;ENV" ${ARGN})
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
  # The GUI test main selects the offscreen platform itself. ENV holds at most one
  # NAME=value (a list would be split apart on its way into the discovered tests).
  if(ARG_ENV)
    set(env_property ENVIRONMENT "${ARG_ENV}")
  endif()
  gtest_discover_tests(${exe}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 ${env_property})
endfunction()
