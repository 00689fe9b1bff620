#include <langinfo.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

#include "numbertext.h"

Q_DECLARE_METATYPE(long double)

namespace {

TFormatSettings Separators(const QString& Thousands, const QString& Decimal) {
  TFormatSettings Settings;
  Settings.ThousandSeparator = Thousands;
  Settings.DecimalSeparator = Decimal;
  return Settings;
}

// Switches the process to a locale through the environment, as a user's session does.
class TLocaleEnvironment {
 public:
  TLocaleEnvironment(const QByteArray& Locale, const QByteArray& LocalePath = {}) {
    qputenv("LC_ALL", Locale);
    if (!LocalePath.isEmpty()) qputenv("LOCPATH", LocalePath);
  }
  ~TLocaleEnvironment() {
    FOldAll.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", FOldAll);
    FOldPath.isNull() ? qunsetenv("LOCPATH") : qputenv("LOCPATH", FOldPath);
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
  }

 private:
  QByteArray FOldAll = qgetenv("LC_ALL");
  QByteArray FOldPath = qgetenv("LOCPATH");
};

bool LocaleAvailable(const char* Locale) {
  locale_t Handle = newlocale(LC_ALL_MASK, Locale, nullptr);
  if (Handle) freelocale(Handle);
  return Handle != nullptr;
}

}  // namespace

class TestNumberText : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetFormatSettings(TFormatSettings()); }
  void cleanup() { SetFormatSettings(TFormatSettings()); }

  void formatNumber_data();
  void formatNumber();
  void formatNumberWithOtherSeparators_data();
  void formatNumberWithOtherSeparators();
  void percentText_data();
  void percentText();

  void readsTheUserLocale_data();
  void readsTheUserLocale();
  void readsMultiByteSeparators();
  void leavesNumericFunctionsInTheCLocale();
};

void TestNumberText::formatNumber_data() {
  QTest::addColumn<long double>("value");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<QString>("text");
  QTest::newRow("grouped, no decimals") << 1234567.25L << 0 << "1,234,567";
  QTest::newRow("grouped, one decimal") << 1234567.25L << 1 << "1,234,567.3";
  QTest::newRow("rounds into a new group") << 999.5L << 0 << "1,000";
  QTest::newRow("half away from zero, not to even") << 0.25L << 1 << "0.3";
  QTest::newRow("half away from zero, negative") << -2.5L << 0 << "-3";
  QTest::newRow("9.5 carries") << 9.5L << 0 << "10";
  QTest::newRow("negative tenth") << -0.1L << 1 << "-0.1";
  QTest::newRow("negative that rounds to zero") << -0.04L << 1 << "0.0";
  QTest::newRow("negative that rounds to zero, no decimals") << -0.4L << 0 << "0";
  QTest::newRow("negative zero") << -0.0L << 0 << "0";
  QTest::newRow("zero") << 0.0L << 0 << "0";
  QTest::newRow("zero, one decimal") << 0.0L << 1 << "0.0";
  QTest::newRow("rounds up from below the first digit") << 0.05L << 1 << "0.1";
  QTest::newRow("far below the rounding digit") << 0.004L << 1 << "0.0";
  QTest::newRow("three digits, no separator") << 999.0L << 0 << "999";
  QTest::newRow("four digits") << 1234.0L << 0 << "1,234";
  QTest::newRow("six digits") << 100000.0L << 0 << "100,000";
  QTest::newRow("rate of the status line") << 524288.0L << 0 << "524,288";
  // Taken as a decimal of 18 significant digits before rounding.
  QTest::newRow("18 digits decide") << 0.0499999999999999999999L << 1 << "0.1";
  QTest::newRow("2^63 bytes") << std::ldexp(1.0L, 63) << 0 << "9,223,372,036,854,775,810";
  QTest::newRow("2^64 bytes") << std::ldexp(1.0L, 64) << 0 << "18,446,744,073,709,551,600";
  QTest::newRow("1e30") << 1e30L << 1 << "1,000,000,000,000,000,000,000,000,000,000.0";
  QTest::newRow("not a number") << std::numeric_limits<long double>::quiet_NaN() << 1 << "NAN";
  QTest::newRow("infinity") << std::numeric_limits<long double>::infinity() << 0 << "INF";
  QTest::newRow("negative infinity") << -std::numeric_limits<long double>::infinity() << 0 << "-INF";
}

void TestNumberText::formatNumber() {
  QFETCH(long double, value);
  QFETCH(int, decimals);
  QFETCH(QString, text);
  QCOMPARE(FormatNumber(value, decimals, TFormatSettings()), text);
  // The default settings are the process-wide ones.
  QCOMPARE(FormatNumber(value, decimals), text);
}

void TestNumberText::formatNumberWithOtherSeparators_data() {
  QTest::addColumn<TFormatSettings>("settings");
  QTest::addColumn<long double>("value");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<QString>("text");
  const TFormatSettings German = Separators(QStringLiteral("."), QStringLiteral(","));
  QTest::newRow("German") << German << 1234567.25L << 1 << "1.234.567,3";
  QTest::newRow("German, negative") << German << -1234.0L << 0 << "-1.234";
  QTest::newRow("no grouping mark") << Separators(QString(), QStringLiteral(".")) << 1234567.25L << 1 << "1234567.3";
  QTest::newRow("narrow no-break space") << Separators(QStringLiteral("\u202f"), QStringLiteral(",")) << 1234567.25L
                                         << 1 << "1\u202f234\u202f567,3";
  QTest::newRow("several characters") << Separators(QStringLiteral("'|"), QStringLiteral("::")) << 1234.5L << 1
                                      << "1'|234::5";
}

void TestNumberText::formatNumberWithOtherSeparators() {
  QFETCH(TFormatSettings, settings);
  QFETCH(long double, value);
  QFETCH(int, decimals);
  QFETCH(QString, text);
  QCOMPARE(FormatNumber(value, decimals, settings), text);
  SetFormatSettings(settings);
  QCOMPARE(FormatNumber(value, decimals), text);
}

void TestNumberText::percentText_data() {
  QTest::addColumn<int>("progress");
  QTest::addColumn<QString>("text");
  QTest::newRow("start") << 0 << "0.0%";
  QTest::newRow("tenth") << 1 << "0.1%";
  QTest::newRow("45.3") << 453 << "45.3%";
  QTest::newRow("last below the end") << 999 << "99.9%";
  QTest::newRow("end") << 1000 << "100.0%";
  QTest::newRow("no value yet") << -1 << "-0.1%";
}

void TestNumberText::percentText() {
  QFETCH(int, progress);
  QFETCH(QString, text);
  QCOMPARE(PercentText(progress, TFormatSettings()), text);
  QCOMPARE(PercentText(progress, Separators(QStringLiteral("."), QStringLiteral(","))),
           QString(text).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void TestNumberText::readsTheUserLocale_data() {
  QTest::addColumn<QByteArray>("locale");
  QTest::addColumn<QString>("thousands");
  QTest::addColumn<QString>("decimal");
  QTest::addColumn<QString>("time");
  QTest::addColumn<QString>("sample");  // 1234567.25 with one decimal
  QTest::newRow("de_DE.UTF-8, time format %T") << QByteArray("de_DE.UTF-8") << "."
                                               << ","
                                               << ":"
                                               << "1.234.567,3";
  QTest::newRow("en_US.UTF-8, time format %r") << QByteArray("en_US.UTF-8") << ","
                                               << "."
                                               << ":"
                                               << "1,234,567.3";
  QTest::newRow("C: no grouping mark") << QByteArray("C") << ""
                                       << "."
                                       << ":"
                                       << "1234567.3";
  QTest::newRow("not installed: the defaults") << QByteArray("xx_XX.UTF-8") << ","
                                               << "."
                                               << ":"
                                               << "1,234,567.3";
}

void TestNumberText::readsTheUserLocale() {
  QFETCH(QByteArray, locale);
  QFETCH(QString, thousands);
  QFETCH(QString, decimal);
  QFETCH(QString, time);
  QFETCH(QString, sample);
  if (locale != "C" && !locale.startsWith("xx") && !LocaleAvailable(locale.constData()))
    QSKIP("locale not generated on this machine (scripts/setup.sh generates it)");

  SetFormatSettings(Separators(QStringLiteral("?"), QStringLiteral("?")));
  TLocaleEnvironment Environment(locale);
  ReadLocaleFormatSettings();
  QCOMPARE(FormatSettings().ThousandSeparator, thousands);
  QCOMPARE(FormatSettings().DecimalSeparator, decimal);
  QCOMPARE(FormatSettings().TimeSeparator, time);
  QCOMPARE(FormatNumber(1234567.25L, 1), sample);
}

// fi_FI groups with U+202F (three bytes in UTF-8) and writes times as 12.34.56:
// built into a private folder, as no such locale is installed.
void TestNumberText::readsMultiByteSeparators() {
  const QString Localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
  if (Localedef.isEmpty()) QSKIP("localedef is not installed");
  QTemporaryDir Folder;
  QVERIFY(Folder.isValid());
  QProcess Build;
  Build.start(Localedef, {QStringLiteral("-i"), QStringLiteral("fi_FI"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                          Folder.filePath(QStringLiteral("fi_FI.UTF-8"))});
  if (!Build.waitForFinished(60000) || Build.exitCode() != 0)
    QSKIP("localedef could not build fi_FI.UTF-8 (locale sources missing)");

  TLocaleEnvironment Environment("fi_FI.UTF-8", QFile::encodeName(Folder.path()));
  ReadLocaleFormatSettings();
  QCOMPARE(FormatSettings().ThousandSeparator, QStringLiteral("\u202f"));
  QCOMPARE(FormatSettings().DecimalSeparator, QStringLiteral(","));
  QCOMPARE(FormatSettings().TimeSeparator, QStringLiteral("."));
  QCOMPARE(FormatNumber(1234567.25L, 1), QStringLiteral("1\u202f234\u202f567,3"));
}

void TestNumberText::leavesNumericFunctionsInTheCLocale() {
  if (!LocaleAvailable("de_DE.UTF-8")) QSKIP("de_DE.UTF-8 not generated on this machine");
  TLocaleEnvironment Environment("de_DE.UTF-8");
  ReadLocaleFormatSettings();
  QCOMPARE(FormatSettings().DecimalSeparator, QStringLiteral(","));
  char Text[16];
  std::snprintf(Text, sizeof Text, "%.1f", 2.5);
  QCOMPARE(Text, "2.5");
  // The other categories stay the user's.
  QCOMPARE(std::setlocale(LC_TIME, nullptr), "de_DE.UTF-8");
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
