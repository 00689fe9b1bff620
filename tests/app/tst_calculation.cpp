/*
 * Tests CalculateChecksums against references of its own: a bitwise CRC-32 and OpenSSL's digests
 * of the same bytes, written to test files first. TRecordingHost records every status text and
 * progress value the run reports, counts its pumps, asks for an abort from a chosen pump on, and
 * runs a hook on each pump, so a test can change the file between pieces. Its clock moves only by
 * ClockStep on each reading, which makes the final statistics text exact. StatisticsText is also
 * checked on its own, for a zero duration, hours, and sizes beyond 32 bits.
 */
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>

#include "calculation.h"
#include "filestream.h"
#include "numbertext.h"
#include "testfiles.h"

namespace {

// Records what the run reports; the clock advances only when told to.
class TRecordingHost : public TCalculationHost {
 public:
  QStringList StatusTexts;
  QList<int32_t> Progress;
  int Pumps = 0;
  int AbortAfterPumps = -1;
  int64_t Clock = 0;
  int64_t ClockStep = 0;  // added on every reading
  std::function<void()> OnPump;

  void SetStatusText(const QString& Text) override { StatusTexts << Text; }
  void SetProgress(int32_t Value) override { Progress << Value; }
  void ProcessMessages() override {
    ++Pumps;
    if (OnPump) OnPump();
  }
  // An abort is asked for from the AbortAfterPumps-th pump on; the default of -1 never asks.
  bool AbortRequested() const override { return AbortAfterPumps >= 0 && Pumps >= AbortAfterPumps; }
  int64_t Milliseconds() const override {
    const int64_t Now = Clock;
    // Milliseconds is const in the interface, so the cast lets each reading advance the clock:
    // with ClockStep 2000, the readings give 0, 2000, 4000 and so on.
    const_cast<TRecordingHost*>(this)->Clock += ClockStep;
    return Now;
  }
};

// An independent reference: the bitwise definition of CRC-32.
QString ReferenceCRC32(const QByteArray& Data) {
  uint32_t Crc = 0xFFFFFFFF;
  for (const char Byte : Data) {
    Crc ^= static_cast<unsigned char>(Byte);
    // 0u - (Crc & 1u) is all ones when the low bit is set and zero otherwise, so the reflected
    // polynomial is applied without a branch.
    for (int Bit = 0; Bit < 8; ++Bit) Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
  }
  // The final complement, as eight upper-case hex digits padded with zeros, the form the run's
  // texts take.
  return QString::number(Crc ^ 0xFFFFFFFFu, 16).rightJustified(8, QLatin1Char('0')).toUpper();
}

}  // namespace

class TestCalculation : public QObject {
  Q_OBJECT

  TTestFiles FFiles;

 private slots:
  // Default format settings give the comma grouping that the expected texts use.
  void initTestCase() { SetFormatSettings(TFormatSettings{}); }

  void results_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<int32_t>>("progress");
    QTest::newRow("empty") << QByteArray() << QList<int32_t>{};
    QTest::newRow("check string") << QByteArray("123456789") << QList<int32_t>{1000};
    QTest::newRow("one piece") << RandomBytes(65536, 1) << QList<int32_t>{1000};
    // Two pieces of 65536: after the first, 65536 * 1000 / 65537 is 999.98, which the progress
    // truncates to 999.
    QTest::newRow("one piece and a byte") << RandomBytes(65537, 2) << QList<int32_t>{999, 1000};
    // Pieces end at 65536 and 131072 of 196601 bytes, giving 333.3 and 666.7, truncated to 333 and
    // 666, then 1000 after the short last piece.
    QTest::newRow("three pieces") << RandomBytes(3 * 65536 - 7, 3) << QList<int32_t>{333, 666, 1000};
  }
  void results() {
    QFETCH(QByteArray, data);
    QFETCH(QList<int32_t>, progress);
    TRecordingHost Host;
    const auto Texts = CalculateChecksums(FFiles.Write(QTest::currentDataTag(), data), TAlgorithms{}, Host);
    QVERIFY(Texts);
    QCOMPARE(Texts->CRC32, ReferenceCRC32(data));
    QCOMPARE(Texts->MD5, OpenSSLDigestHex("MD5", data));
    QCOMPARE(Texts->SHA1, OpenSSLDigestHex("SHA1", data));
    QCOMPARE(Texts->SHA256, OpenSSLDigestHex("SHA256", data));
    QCOMPARE(Host.Progress, progress);
    QCOMPARE(Host.Pumps, progress.size());  // one pump per piece, none for an empty file
    QCOMPARE(Host.StatusTexts.first(), CalculatingText);
  }

  void knownValues() {
    TRecordingHost Host;
    auto Texts = CalculateChecksums(FFiles.Write("empty", {}), TAlgorithms{}, Host);
    QCOMPARE(Texts->CRC32, "00000000");
    QCOMPARE(Texts->MD5, "D41D8CD98F00B204E9800998ECF8427E");
    QCOMPARE(Texts->SHA1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    QCOMPARE(Texts->SHA256, "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    // With no time passed, the text leaves out the rate.
    QCOMPARE(Host.StatusTexts.last(), " Processed 0 bytes for 0:00");
    Texts = CalculateChecksums(FFiles.Write("check", "123456789"), TAlgorithms{}, Host);
    QCOMPARE(Texts->CRC32, "CBF43926");
  }

  void onlySelectedAlgorithms() {
    TRecordingHost Host;
    const QByteArray Data = RandomBytes(100000, 4);
    const auto Texts = CalculateChecksums(FFiles.Write("only-sha", Data), TAlgorithms{false, false, true, false}, Host);
    QCOMPARE(Texts->CRC32, QString());
    QCOMPARE(Texts->MD5, QString());
    QCOMPARE(Texts->SHA1, OpenSSLDigestHex("SHA1", Data));
    QCOMPARE(Texts->SHA256, QString());
  }

  void abortBetweenPieces() {
    TRecordingHost Host;
    // The abort shows from the second pump on, so the run stops after two of its five pieces, at
    // 200 and 400.
    Host.AbortAfterPumps = 2;
    const auto Texts = CalculateChecksums(FFiles.Write("abort", RandomBytes(5 * 65536, 5)), TAlgorithms{}, Host);
    QVERIFY(!Texts);
    QCOMPARE(Host.Pumps, 2);
    QCOMPARE(Host.Progress, (QList<int32_t>{200, 400}));
    QCOMPARE(Host.StatusTexts, (QStringList{CalculatingText, AbortedText}));
  }

  void openErrorIsShownAndRaised() {
    TRecordingHost Host;
    const QString Missing = FFiles.Path("missing.bin");
    const QString Expected = QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(Missing);
    try {
      CalculateChecksums(Missing, TAlgorithms{}, Host);
      QFAIL("no error raised");
    } catch (const EFOpenError& E) {
      QCOMPARE(E.Message(), Expected);
    }
    // The open error appears as the last status text with a leading space, and no pump came
    // because no piece was read.
    QCOMPARE(Host.StatusTexts, (QStringList{CalculatingText, QLatin1Char(' ') + Expected}));
    QCOMPARE(Host.Pumps, 0);
  }

  void fileShrinkingDuringTheRunEndsIt() {
    const QString Path = FFiles.Write("shrinks", RandomBytes(4 * 65536, 6));
    TRecordingHost Host;
    // Each pump cuts the file to 65636 bytes; the first pump follows the first full piece, so the
    // next read returns only 100 bytes.
    Host.OnPump = [&] { QVERIFY(::truncate(QFile::encodeName(Path).constData(), 65536 + 100) == 0); };
    try {
      CalculateChecksums(Path, TAlgorithms{}, Host);
      QFAIL("no error raised");
    } catch (const EReadError& E) {
      QVERIFY2(E.Message().contains(Path), qPrintable(E.Message()));
      QVERIFY2(E.Message().contains("65,636 of 262,144 bytes"), qPrintable(E.Message()));
    }
    QCOMPARE(Host.Pumps, 2);  // the cut-short piece, then the empty read ends it
    QVERIFY(Host.StatusTexts.last().startsWith(" Cannot read file"));
  }

  void fileOfUnknownSizeIsRefused() {
    TRecordingHost Host;
    try {
      // This file reports a size of 0 yet yields bytes when it is read, and the run refuses it
      // instead of hashing it.
      CalculateChecksums("/proc/self/status", TAlgorithms{}, Host);
      QFAIL("no error raised");
    } catch (const EReadError& E) {
      QVERIFY2(E.Message().contains("reports 0 bytes but holds data"), qPrintable(E.Message()));
    }
  }

  void statistics_data() {
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("one MiB in two seconds")
        << qint64(1048576) << qint64(2000)
        << " Processed 1,048,576 bytes for 0:02, with average rate 524,288 bytes/sec";
    // With a zero duration, the rate is left out instead of being divided by zero.
    QTest::newRow("no time passed") << qint64(5) << qint64(0) << " Processed 5 bytes for 0:00";
    // 6 GiB over 3725 seconds, shown as 1:02:05, checks counts past 32 bits; 6442450944 / 3725 is
    // about 1,729,517 bytes per second.
    QTest::newRow("beyond 4 GiB")
        << qint64(6442450944) << qint64(3725000)
        << " Processed 6,442,450,944 bytes for 1:02:05, with average rate 1,729,517 bytes/sec";
  }
  void statistics() {
    QFETCH(qint64, total);
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(StatisticsText(total, milliseconds), text);
  }

  void finalStatusUsesTheRunsClock() {
    TRecordingHost Host;
    // Each clock reading adds 2000 ms, and the text shows 0:02: the duration is taken from the
    // host's clock, one step apart.
    Host.ClockStep = 2000;
    CalculateChecksums(FFiles.Write("mib", RandomBytes(1048576, 7)), TAlgorithms{}, Host);
    QCOMPARE(Host.StatusTexts.last(), " Processed 1,048,576 bytes for 0:02, with average rate 524,288 bytes/sec");
  }
};

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
