/*
 * Checks Trim: every code from 0 to 32 is stripped from both ends but kept inside the text, and
 * every other character is left alone, including DEL, no-break space, next line, non-ASCII letters
 * and surrogate pairs. Each case is a data row, so a failure names the code or text that broke.
 */
#include <QTest>

#include "strutils.h"

class TestStrUtils : public QObject {
  Q_OBJECT

 private slots:
  void trimRemovesCodesUpTo32_data();
  void trimRemovesCodesUpTo32();
  void trimKeepsEverythingElse_data();
  void trimKeepsEverythingElse();
};

void TestStrUtils::trimRemovesCodesUpTo32_data() {
  QTest::addColumn<QChar>("blank");
  // One row for each of the 33 codes from 0 to 32, so each code, including both ends of the range,
  // passes or fails on its own.
  for (char16_t Code = 0; Code <= 32; ++Code) QTest::addRow("code %d", int(Code)) << QChar(Code);
}

void TestStrUtils::trimRemovesCodesUpTo32() {
  QFETCH(QChar, blank);
  const QString Word = QStringLiteral("a") + blank + QStringLiteral("b");
  // Blanks inside the word survive: with code 9, three tabs, "a", a tab, "b" and two tabs trim to
  // "a", tab, "b".
  QCOMPARE(Trim(QString(3, blank) + Word + QString(2, blank)), Word);
  QCOMPARE(Trim(QString(4, blank)), QString());
}

void TestStrUtils::trimKeepsEverythingElse_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("trimmed");
  QTest::newRow("empty") << QString() << QString();
  QTest::newRow("code 33") << QStringLiteral("!x!") << QStringLiteral("!x!");
  QTest::newRow("delete, code 127") << QStringLiteral("\x7f x\x7f") << QStringLiteral("\x7f x\x7f");
  QTest::newRow("no-break space") << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0x\u00a0");
  QTest::newRow("next line, code 133") << QStringLiteral("\u0085x\u0085") << QStringLiteral("\u0085x\u0085");
  QTest::newRow("non-ASCII letters") << QStringLiteral("\t Größe 日本 \r\n") << QStringLiteral("Größe 日本");
  QTest::newRow("surrogate pair") << QStringLiteral(" \U0001F600 ") << QStringLiteral("\U0001F600");
}

void TestStrUtils::trimKeepsEverythingElse() {
  QFETCH(QString, text);
  QFETCH(QString, trimmed);
  QCOMPARE(Trim(text), trimmed);
}

QTEST_GUILESS_MAIN(TestStrUtils)
#include "tst_strutils.moc"
