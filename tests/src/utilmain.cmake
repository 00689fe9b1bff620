# The base window's tests again with a version record, and on a 120 dpi screen
# with Qt's own scaling off, so that the window scales itself.
qt_add_executable(tst_utilmain_versioned ${CMAKE_CURRENT_LIST_DIR}/tst_utilmain.cpp)
target_compile_definitions(tst_utilmain_versioned PRIVATE DULO_TEST_VERSION_RECORD)
target_link_libraries(tst_utilmain_versioned PRIVATE dulo_lib Qt6::Test dulo_warnings)
target_include_directories(tst_utilmain_versioned PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support)
dulo_embed_version_record(tst_utilmain_versioned)
add_test(NAME tst_utilmain_versioned COMMAND tst_utilmain_versioned)
set_tests_properties(tst_utilmain_versioned PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)

add_test(NAME tst_utilmain_120dpi COMMAND tst_utilmain minimumSizeFollowsTheScreen)
set_tests_properties(tst_utilmain_120dpi PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/../data/screen-120dpi.json;QT_ENABLE_HIGHDPI_SCALING=0;DULO_TEST_EXPECT_DPI=120"
  TIMEOUT 60)
