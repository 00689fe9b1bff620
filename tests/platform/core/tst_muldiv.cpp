#include <QTest>
#include <limits>

#include "muldiv.h"

class TestMulDiv : public QObject {
  Q_OBJECT

 private slots:
  void results_data();
  void results();
};

void TestMulDiv::results_data() {
  QTest::addColumn<int>("Number");
  QTest::addColumn<int>("Numerator");
  QTest::addColumn<int>("Denominator");
  QTest::addColumn<int>("Expected");
  constexpr int Max = std::numeric_limits<int32_t>::max();
  constexpr int Min = std::numeric_limits<int32_t>::min();

  QTest::newRow("same dpi") << 350 << 96 << 96 << 350;
  QTest::newRow("120 dpi width, half up") << 350 << 120 << 96 << 438;
  QTest::newRow("120 dpi height, half up") << 250 << 120 << 96 << 313;
  QTest::newRow("below half down") << 10 << 1 << 3 << 3;
  QTest::newRow("above half up") << 20 << 1 << 3 << 7;
  QTest::newRow("negative half away from zero") << -5 << 1 << 2 << -3;
  QTest::newRow("negative denominator half") << 5 << 1 << -2 << -3;
  QTest::newRow("two negatives") << -5 << -1 << 2 << 3;
  QTest::newRow("negative below half") << -10 << 1 << 3 << -3;
  QTest::newRow("zero") << 0 << 7 << -3 << 0;
  QTest::newRow("64-bit intermediate") << Max << Max << Max << Max;
  QTest::newRow("large product, small result") << 1 << Max << Max << 1;
  QTest::newRow("min fits") << Min << 1 << 1 << Min;
  QTest::newRow("zero denominator") << 5 << 5 << 0 << -1;
  QTest::newRow("overflow") << Max << 2 << 1 << -1;
  QTest::newRow("negative overflow") << Min << 2 << 1 << -1;
  QTest::newRow("min negated overflows") << Min << -1 << 1 << -1;
  QTest::newRow("rounding overflows") << Max << 2 << 2 << Max;
}

void TestMulDiv::results() {
  QFETCH(int, Number);
  QFETCH(int, Numerator);
  QFETCH(int, Denominator);
  QFETCH(int, Expected);
  QCOMPARE(MulDiv(Number, Numerator, Denominator), Expected);
}

QTEST_GUILESS_MAIN(TestMulDiv)
#include "tst_muldiv.moc"
