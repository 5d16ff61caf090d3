include(GoogleTest)

# The sources under a folder, without those of the named subfolders.
function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  foreach(subfolder IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "/${folder}/${subfolder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> <folder> [EXCEPT <subfolders>] [USES <layers and libraries in its headers>] [PRIVATE <libraries>])
#
# One library of every source under the folder. It is an object library whose objects reach whatever
# links it, so that a type which only the assets name still registers itself.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "EXCEPT;USES;PRIVATE")
  find_sources(sources ${folder} ${layer_EXCEPT})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${layer_USES})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# add_tests(<name> <folder> <libraries...> [EXCEPT <subfolders>])
#
# The program <name>_tests. It links only the layer under test, so a call against the layers fails
# to link.
function(add_tests name folder)
  cmake_parse_arguments(PARSE_ARGV 2 tests "" "" "EXCEPT")
  find_sources(sources ${folder} ${tests_EXCEPT})
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE test_support ${tests_UNPARSED_ARGUMENTS})
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTIES LABELS ${name} TIMEOUT 900)
endfunction()
