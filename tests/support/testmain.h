#pragma once

#include <QTest>

#include "application.h"

// Like QTEST_MAIN, but with the program's application object, so that
// Application() works in the tests as in the program. A test started by hand
// without a platform named runs offscreen, as under CTest.
#define DULO_TEST_MAIN(TestObject)                                                               \
  int main(int argc, char** argv) {                                                              \
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    TApplication App(argc, argv);                                                                \
    App.setAttribute(Qt::AA_Use96Dpi, true);                                                     \
    TestObject Test;                                                                             \
    QTEST_SET_MAIN_SOURCE_PATH                                                                   \
    return QTest::qExec(&Test, argc, argv);                                                      \
  }
