#pragma once

#include <QTest>

#include "application.h"

// Like QTEST_MAIN, but with the program's application object, so that
// Application() works in the tests as in the program.
#define DULO_TEST_MAIN(TestObject)                \
  int main(int argc, char** argv) {               \
    TApplication App(argc, argv);                 \
    App.setAttribute(Qt::AA_Use96Dpi, true);      \
    TestObject Test;                              \
    QTEST_SET_MAIN_SOURCE_PATH                    \
    return QTest::qExec(&Test, argc, argv);       \
  }
