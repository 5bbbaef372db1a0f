# The test "one_definition": no function or variable of the project is defined in two
# object files of its static libraries (tools/one_definition.sh). A static link takes the
# first definition it meets, so a second body would otherwise pass every link unseen.

# Appends to <out> every static library target defined in <dir> and below it.
function(j7_static_libraries dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found ${${out}})
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    j7_static_libraries(${sub} found)
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(j7_one_definition_test)
  set(libraries)
  j7_static_libraries(${CMAKE_SOURCE_DIR} libraries)
  # The two test drivers are alternatives: no program links both.
  set(drivers j7_test_main j7_test_main_gui)
  list(REMOVE_ITEM libraries ${drivers})
  set(common)
  foreach(t IN LISTS libraries)
    list(APPEND common $<TARGET_FILE:${t}>)
  endforeach()
  set(alternatives)
  foreach(t IN LISTS drivers)
    if(TARGET ${t})
      list(APPEND alternatives $<TARGET_FILE:${t}>)
    endif()
  endforeach()
  add_test(NAME one_definition
           COMMAND ${CMAKE_SOURCE_DIR}/tools/one_definition.sh ${common} -- ${alternatives})
endfunction()
