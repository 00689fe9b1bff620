# The settings store tests start a second process: this helper, found
# through REGISTRY_HELPER.
add_executable(registry_helper ${CMAKE_CURRENT_LIST_DIR}/registry_helper.cpp)
target_link_libraries(registry_helper PRIVATE platform dulo_warnings)
foreach(test_target IN ITEMS tst_registry tst_registry_processes)
  if(TARGET ${test_target})
    add_dependencies(${test_target} registry_helper)
    target_compile_definitions(${test_target} PRIVATE REGISTRY_HELPER="$<TARGET_FILE:registry_helper>")
  endif()
endforeach()
