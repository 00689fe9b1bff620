/*
 * Checks ContrastRatio against known WCAG 2 pairs. Each row is compared within 0.01, because the
 * expected figures are rounded to two places.
 */
#include <QtTest>

#include "contrast.h"

class TestContrast : public QObject {
  Q_OBJECT

 private slots:
  // Known WCAG 2 figures: the check that colours are readable is only as good as these.
  void knownRatios_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colour") << QColor(0x33, 0x66, 0x99) << QColor(0x33, 0x66, 0x99) << 1.0;
    QTest::newRow("#777 on white, just short of 4.5") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 4.48;
  }
  void knownRatios() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // A tolerance of 0.01 keeps the #777 rows meaningful: 4.48 is 0.02 below 4.5, so a result of
    // 4.5 would fail them. On failure the computed ratio is printed.
    QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
  }
};

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
