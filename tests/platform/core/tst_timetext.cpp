/*
 * Checks ElapsedTimeText, which writes seconds as m:ss below one hour and as h:mm:ss from one hour
 * on, with hours never wrapping into days. The rows fix its rounding: the value is rounded to
 * whole milliseconds and then cut to whole seconds. A negative value is shown by its magnitude,
 * and NaN as 0:00.
 */
#include <QTest>
#include <limits>

#include "timetext.h"

class TestTimeText : public QObject {
  Q_OBJECT

 private slots:
  void elapsedTimeText_data();
  void elapsedTimeText();
  void usesTheTimeSeparator();
};

void TestTimeText::elapsedTimeText_data() {
  QTest::addColumn<double>("seconds");
  QTest::addColumn<QString>("text");
  QTest::newRow("zero") << 0.0 << "0:00";
  QTest::newRow("below a millisecond") << 0.0004 << "0:00";
  QTest::newRow("5.4 s") << 5.4 << "0:05";
  QTest::newRow("754 s") << 754.0 << "12:34";
  QTest::newRow("3725 s") << 3725.0 << "1:02:05";
  // 59.9996 s rounds to 60000 ms, a whole minute, while 59.999 s is already whole milliseconds and
  // is cut to 59 s.
  QTest::newRow("rounds up to a whole minute") << 59.9996 << "1:00";
  QTest::newRow("milliseconds are cut, not rounded") << 59.999 << "0:59";
  QTest::newRow("just below one hour") << 3599.999 << "59:59";
  QTest::newRow("rounds up to one hour") << 3599.9996 << "1:00:00";
  QTest::newRow("exactly one hour") << 3600.0 << "1:00:00";
  QTest::newRow("25 hours keep their day") << 25 * 3600.0 << "25:00:00";
  QTest::newRow("three days and a second") << 3 * 86400.0 + 1 << "72:00:01";
  QTest::newRow("negative") << -754.0 << "12:34";
  QTest::newRow("negative, rounds by magnitude") << -59.9996 << "1:00";
  QTest::newRow("negative beyond one hour") << -3725.0 << "1:02:05";
  QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0:00";
}

void TestTimeText::elapsedTimeText() {
  QFETCH(double, seconds);
  QFETCH(QString, text);
  const TFormatSettings Settings;
  QCOMPARE(ElapsedTimeText(seconds, Settings), text);
}

void TestTimeText::usesTheTimeSeparator() {
  TFormatSettings Settings;
  Settings.TimeSeparator = QStringLiteral(".");
  // Default settings give the ':' of the rows above; only the separator changes here, and it goes
  // between every field.
  QCOMPARE(ElapsedTimeText(3725, Settings), QStringLiteral("1.02.05"));
  QCOMPARE(ElapsedTimeText(754, Settings), QStringLiteral("12.34"));
  // Far beyond any run: saturates instead of overflowing.
  QCOMPARE(ElapsedTimeText(std::numeric_limits<double>::infinity(), Settings), QStringLiteral("2562047788015.12.55"));
}

QTEST_GUILESS_MAIN(TestTimeText)
#include "tst_timetext.moc"
