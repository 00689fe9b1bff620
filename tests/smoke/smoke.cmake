# The real binary in a real X server; needs Xvfb and xdotool (scripts/setup.sh).
add_test(NAME smoke_xvfb COMMAND ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:dulo>
  ${CMAKE_BINARY_DIR}/smoke-screenshot.png)
set_tests_properties(smoke_xvfb PROPERTIES TIMEOUT 120)
