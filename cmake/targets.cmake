# vexo_library(NAME source... [USES library...]): one layer of the product, or support for it.
function(vexo_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
  add_library(${name} STATIC ${arg_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${VEXO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# vexo_program(NAME source... [USES library...])
function(vexo_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${VEXO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# vexo_test(NAME source... [USES library...]): each case runs in a process of its own, so that a
# hang ends in a time-out that names it.
function(vexo_test name)
  vexo_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE gmock_main)
  gtest_add_tests(TARGET ${name} TEST_LIST cases)
  set_tests_properties(${cases} PROPERTIES TIMEOUT 1000)
endfunction()
