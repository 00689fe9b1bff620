# More command lines for the window, each a process of its own (see tst_commandline.cpp).
set(DULO_COMMAND_LINES
  "options-then-file|-x\nfile.bin|file.bin"
  "absolute-path|/data/disk image.iso|/data/disk image.iso"
  "after-double-dash|--\n-name.bin|-name.bin")
foreach(case IN LISTS DULO_COMMAND_LINES)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 arguments)
  list(GET parts 2 expected)
  string(REPLACE "\\n" "\n" arguments "${arguments}")
  add_test(NAME tst_commandline_${name} COMMAND tst_commandline)
  set_tests_properties(tst_commandline_${name} PROPERTIES TIMEOUT 60 ENVIRONMENT_MODIFICATION
    "QT_QPA_PLATFORM=set:offscreen;DULO_TEST_ARGUMENTS=set:${arguments};DULO_TEST_EXPECTED_FILE_NAME=set:${expected}")
endforeach()
