#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "backgroundrun.h"
#include "calculation.h"
#include "filestream.h"
#include "numbertext.h"
#include "readingthread.h"
#include "testfiles.h"

namespace {

// Records what the run reports; the clock advances only when told to.
class TRecordingHost : public TCalculationHost {
 public:
  QStringList StatusTexts;
  QList<int32_t> Progress;
  int Reports = 0;
  int AbortAfterReports = -1;
  int64_t Clock = 0;
  int64_t ClockStep = 0;  // added on every reading
  std::function<void()> OnReport;
  QByteArray Read;  // the pieces as they were handed on

  void PieceRead(const unsigned char* Data, uint32_t Len) override {
    Read.append(reinterpret_cast<const char*>(Data), Len);
  }
  void SetStatusText(const QString& Text) override { StatusTexts << Text; }
  void SetProgress(int32_t Value, int64_t Taken, int64_t Total) override {
    QCOMPARE(Value, int32_t(Taken * 1000 / Total));
    Progress << Value;
    ++Reports;
    if (OnReport) OnReport();
  }
  bool AbortRequested() const override { return AbortAfterReports >= 0 && Reports >= AbortAfterReports; }
  int64_t Milliseconds() const override {
    const int64_t Now = Clock;
    const_cast<TRecordingHost*>(this)->Clock += ClockStep;
    return Now;
  }
};

// Independent references: zlib and OpenSSL's one-shot digests.
QString ZlibCRC32(const QByteArray& Data) {
  const uLong Crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(Data.constData()), Data.size());
  return QStringLiteral("%1").arg(Crc, 8, 16, QLatin1Char('0')).toUpper();
}

TChecksumTexts ReferenceTexts(const QByteArray& Data, const TAlgorithms& Algorithms) {
  TChecksumTexts Texts;
  if (Algorithms.CRC32) Texts.CRC32 = ZlibCRC32(Data);
  if (Algorithms.MD5) Texts.MD5 = OpenSSLDigestHex("MD5", Data);
  if (Algorithms.SHA1) Texts.SHA1 = OpenSSLDigestHex("SHA1", Data);
  if (Algorithms.SHA256) Texts.SHA256 = OpenSSLDigestHex("SHA256", Data);
  if (Algorithms.SHA512) Texts.SHA512 = OpenSSLDigestHex("SHA512", Data);
  if (Algorithms.BLAKE2b) Texts.BLAKE2b = OpenSSLDigestHex("BLAKE2b512", Data);
  return Texts;
}

QString Joined(const TChecksumTexts& Texts) {
  return QStringList{Texts.CRC32, Texts.MD5, Texts.SHA1, Texts.SHA256, Texts.SHA512, Texts.BLAKE2b}.join(
      QLatin1Char('|'));
}

// Worker threads that fed an engine and have not ended: a thread's
// thread_local sentinel goes when the thread ends, before a join returns.
std::atomic<int> LiveWorkers = 0;
const std::thread::id TestThread = std::this_thread::get_id();
struct TWorkerSentinel {
  TWorkerSentinel() { ++LiveWorkers; }
  ~TWorkerSentinel() { --LiveWorkers; }
};
void CountWorker() {
  if (std::this_thread::get_id() != TestThread) thread_local TWorkerSentinel Sentinel;
}

const TAlgorithms AllSix{true, true, true, true, true, true};

// Threads by digest: MD5, SHA-1, SHA-256, SHA-512, BLAKE2b; 0 reads.
const TPlacement NoWorker{};
const TPlacement MD5Worker{1, 0, 0};
const TPlacement MD5AndSHA1Workers{1, 2, 0};
const TPlacement DigestWorkers{1, 2, 3, 4, 5};
const TPlacement SharedWorkers{1, 0, 2, 1, 2};

TRunOptions Forced(const TPlacement& Placement) {
  TRunOptions Options;
  Options.Placement = Placement;
  return Options;
}

// Forced, with every worker that feeds an engine counted in LiveWorkers.
TRunOptions Watched(const TPlacement& Placement, std::function<void(TChecksum, int64_t)> BeforePiece = {}) {
  TRunOptions Options = Forced(Placement);
  Options.BeforePiece = [BeforePiece](TChecksum Checksum, int64_t Offset) {
    CountWorker();
    if (BeforePiece) BeforePiece(Checksum, Offset);
  };
  return Options;
}

// Runs that must fail: the error, or an empty text when none was raised.
template <class TError>
QString ErrorOf(const std::function<void()>& Run) {
  try {
    Run();
  } catch (const TError& E) {
    return E.Message();
  }
  return QString();
}

// An OpenSSL configuration that loads the base provider alone: encoders and
// decoders, no digest at all, as on a system whose policy forbids them.
const char BaseProviderOnly[] =
    "openssl_conf = openssl_init\n"
    "[openssl_init]\nproviders = provider_sect\n"
    "[provider_sect]\nbase = base_sect\n"
    "[base_sect]\nactivate = 1\n";

}  // namespace

Q_DECLARE_METATYPE(TPlacement)
Q_DECLARE_METATYPE(TAlgorithms)
Q_DECLARE_METATYPE(TChecksum)

class TestCalculation : public QObject {
  Q_OBJECT

  TTestFiles FFiles;
  QByteArray FPlacedData;
  QString FPlacedPath;

 private slots:
  void initTestCase() { SetFormatSettings(TFormatSettings{}); }

  void results_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<int32_t>>("progress");
    QTest::newRow("empty") << QByteArray() << QList<int32_t>{};
    QTest::newRow("check string") << QByteArray("123456789") << QList<int32_t>{1000};
    QTest::newRow("one piece") << RandomBytes(65536, 1) << QList<int32_t>{1000};
    QTest::newRow("one piece and a byte") << RandomBytes(65537, 2) << QList<int32_t>{999, 1000};
    QTest::newRow("three pieces") << RandomBytes(3 * 65536 - 7, 3) << QList<int32_t>{333, 666, 1000};
  }
  // The single-thread loop: its progress follows the pieces read.
  void results() {
    QFETCH(QByteArray, data);
    QFETCH(QList<int32_t>, progress);
    TRecordingHost Host;
    const auto Texts =
        CalculateChecksums(FFiles.Write(QTest::currentDataTag(), data), TAlgorithms{}, Host, Forced(NoWorker));
    QVERIFY(Texts);
    QCOMPARE(Texts->CRC32, ZlibCRC32(data));
    QCOMPARE(Texts->MD5, OpenSSLDigestHex("MD5", data));
    QCOMPARE(Texts->SHA1, OpenSSLDigestHex("SHA1", data));
    QCOMPARE(Texts->SHA256, OpenSSLDigestHex("SHA256", data));
    QCOMPARE(Host.Progress, progress);
    QCOMPARE(Host.StatusTexts.first(), CalculatingText);
  }

  // Every placement gives the results of the single-thread loop and of the
  // references, for every subset of checksums; progress ends at 100% only
  // when every engine is done.
  void resultsForEveryPlacement_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<TPlacement>("placement");
    QList<qint64> Sizes{0, 1, 65535, 65536, 65537, RingPieces * 65536 - 1, RingPieces * 65536, RingPieces * 65536 + 1};
    std::mt19937 Generator(12);
    for (int I = 0; I < 3; ++I) Sizes << (2 << 20) + Generator() % (6 << 20);
    for (const qint64 Size : Sizes)
      for (const auto& [Name, Placement] : {std::pair{"no worker", NoWorker}, std::pair{"MD5 on a worker", MD5Worker},
                                            std::pair{"MD5 and SHA-1 on workers", MD5AndSHA1Workers},
                                            std::pair{"every digest on a worker", DigestWorkers},
                                            std::pair{"two digests on each of two workers", SharedWorkers}})
        QTest::addRow("%lld bytes, %s", Size, Name) << Size << Placement;
  }
  void resultsForEveryPlacement() {
    QFETCH(qint64, size);
    QFETCH(TPlacement, placement);
    // The rows of one size follow each other: the file is made once.
    if (FPlacedData.size() != size || FPlacedPath.isEmpty()) {
      FPlacedData = RandomBytes(size, static_cast<unsigned>(size));
      FPlacedPath = FFiles.Write(QStringLiteral("placed-%1").arg(size), FPlacedData);
    }
    const QByteArray& Data = FPlacedData;
    const QString& Path = FPlacedPath;
    const int Pieces = static_cast<int>((size + 65535) / 65536);
    for (const TAlgorithms& Subset :
         {TAlgorithms{}, TAlgorithms{true, true, false, false}, TAlgorithms{false, true, true, false},
          TAlgorithms{false, false, true, true}, AllSix, TAlgorithms{false, false, false, false, true, true},
          TAlgorithms{true, false, false, true, true, false}}) {
      TRecordingHost Alone, Placed;
      const auto Expected = CalculateChecksums(Path, Subset, Alone, Forced(NoWorker));
      const auto Texts = CalculateChecksums(Path, Subset, Placed, Forced(placement));
      QVERIFY(Expected && Texts);
      QCOMPARE(Joined(*Expected), Joined(ReferenceTexts(Data, Subset)));
      QCOMPARE(Joined(*Texts), Joined(*Expected));
      QVERIFY(Placed.Read == Data);
      QVERIFY(std::is_sorted(Placed.Progress.begin(), Placed.Progress.end()));
      QCOMPARE(Placed.Progress.isEmpty() ? -1 : Placed.Progress.last(), size == 0 ? -1 : 1000);
      QVERIFY(Placed.Reports >= Pieces);
      QCOMPARE(Alone.Reports, Pieces);
    }
  }

  // The placement by the CPUs this process may use: no worker for one CPU
  // or one checksum; the most expensive digests first, each where there is
  // the least work so far, the reads and CRC-32 on thread 0.
  void placementByCPUs_data() {
    QTest::addColumn<int>("cpus");
    QTest::addColumn<TAlgorithms>("selected");
    QTest::addColumn<bool>("shaExtensions");
    QTest::addColumn<TPlacement>("expected");
    const TAlgorithms Three{true, true, true, false};
    QTest::newRow("one CPU") << 1 << TAlgorithms{} << true << NoWorker;
    QTest::newRow("one CPU, six") << 1 << AllSix << false << NoWorker;
    QTest::newRow("one checksum") << 4 << TAlgorithms{false, true, false, false} << true << NoWorker;
    QTest::newRow("one checksum, BLAKE2b")
        << 2 << TAlgorithms{false, false, false, false, false, true} << true << NoWorker;
    QTest::newRow("two CPUs, three checksums") << 2 << Three << false << MD5Worker;
    QTest::newRow("three CPUs, three checksums") << 3 << Three << false << MD5AndSHA1Workers;
    QTest::newRow("eight CPUs, three checksums") << 8 << Three << true << MD5AndSHA1Workers;
    QTest::newRow("two CPUs, CRC32 and MD5") << 2 << TAlgorithms{true, true, false, false} << false << MD5Worker;
    QTest::newRow("two CPUs, CRC32 and SHA-1")
        << 2 << TAlgorithms{true, false, true, false} << false << TPlacement{0, 1, 0};
    QTest::newRow("two CPUs, four, SHA extensions") << 2 << TAlgorithms{} << true << MD5Worker;
    QTest::newRow("two CPUs, four, no SHA extensions") << 2 << TAlgorithms{} << false << TPlacement{0, 0, 1};
    QTest::newRow("three CPUs, four, SHA extensions") << 3 << TAlgorithms{} << true << TPlacement{1, 0, 2};
    QTest::newRow("four CPUs, four") << 4 << TAlgorithms{} << false << TPlacement{2, 3, 1};
    // The two 512-bit digests cost about what MD5 does: on two CPUs the
    // worker takes MD5 and one of them, not MD5 alone.
    QTest::newRow("two CPUs, six, SHA extensions") << 2 << AllSix << true << TPlacement{1, 0, 0, 0, 1};
    QTest::newRow("two CPUs, six, no SHA extensions") << 2 << AllSix << false << TPlacement{0, 0, 1, 0, 1};
    QTest::newRow("two CPUs, SHA-512 and BLAKE2b")
        << 2 << TAlgorithms{false, false, false, false, true, true} << true << TPlacement{0, 0, 0, 1, 0};
    QTest::newRow("three CPUs, six, SHA extensions") << 3 << AllSix << true << TPlacement{1, 0, 2, 2, 0};
    QTest::newRow("eight CPUs, six") << 8 << AllSix << true << TPlacement{1, 5, 4, 2, 3};
  }
  void placementByCPUs() {
    QFETCH(int, cpus);
    QFETCH(TAlgorithms, selected);
    QFETCH(bool, shaExtensions);
    QFETCH(TPlacement, expected);
    const TPlacement Chosen = ChoosePlacement(cpus, selected, shaExtensions);
    QVERIFY2(Chosen == expected, qPrintable(QStringLiteral("MD5 %1, SHA-1 %2, SHA-256 %3, SHA-512 %4, BLAKE2b %5")
                                                .arg(Chosen.MD5)
                                                .arg(Chosen.SHA1)
                                                .arg(Chosen.SHA256)
                                                .arg(Chosen.SHA512)
                                                .arg(Chosen.BLAKE2b)));
  }

  void knownValues() {
    TRecordingHost Host;
    auto Texts = CalculateChecksums(FFiles.Write("empty", {}), TAlgorithms{}, Host);
    QCOMPARE(Texts->CRC32, "00000000");
    QCOMPARE(Texts->MD5, "D41D8CD98F00B204E9800998ECF8427E");
    QCOMPARE(Texts->SHA1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    QCOMPARE(Texts->SHA256, "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    // What a first start calculates: not the 512-bit digests.
    QCOMPARE(Texts->SHA512, QString());
    QCOMPARE(Texts->BLAKE2b, QString());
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
    Host.AbortAfterReports = 2;
    const auto Texts =
        CalculateChecksums(FFiles.Write("abort", RandomBytes(5 * 65536, 5)), TAlgorithms{}, Host, Forced(NoWorker));
    QVERIFY(!Texts);
    QCOMPARE(Host.Reports, 2);
    QCOMPARE(Host.Progress, (QList<int32_t>{200, 400}));
    QCOMPARE(Host.StatusTexts, (QStringList{CalculatingText, AbortedText}));
  }

  // With workers running, an abort reads no further piece and leaves no
  // worker behind. CRC-32 runs on the reading thread, so it counts the reads.
  void abortWithWorkers_data() {
    QTest::addColumn<TPlacement>("placement");
    QTest::addColumn<int>("workers");
    QTest::newRow("MD5 on a worker") << MD5Worker << 1;
    QTest::newRow("every digest on a worker") << DigestWorkers << 3;
  }
  void abortWithWorkers() {
    QFETCH(TPlacement, placement);
    QFETCH(int, workers);
    const QString Path = FFiles.Write("abort-workers", RandomBytes(3 * RingPieces * 65536, 8));
    std::atomic<int> Read = 0;
    int ReadAtAbort = -1, WorkersAtAbort = -1;
    const TRunOptions Options = Watched(placement, [&](TChecksum Checksum, int64_t) {
      if (Checksum == ckCRC32) ++Read;
    });
    TRecordingHost Host;
    // By then the ring has been filled once: every worker has taken pieces.
    Host.AbortAfterReports = RingPieces + 5;
    Host.OnReport = [&] {
      if (Host.AbortRequested() && ReadAtAbort < 0) {
        ReadAtAbort = Read;
        WorkersAtAbort = LiveWorkers;
      }
    };
    const auto Texts = CalculateChecksums(Path, TAlgorithms{}, Host, Options);
    QVERIFY(!Texts);
    QCOMPARE(Host.StatusTexts, (QStringList{CalculatingText, AbortedText}));
    QCOMPARE(WorkersAtAbort, workers);
    QCOMPARE(Read.load(), ReadAtAbort);
    QVERIFY(Read < 3 * RingPieces);
    QCOMPARE(LiveWorkers.load(), 0);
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
    QCOMPARE(Host.StatusTexts, (QStringList{CalculatingText, QLatin1Char(' ') + Expected}));
    QCOMPARE(Host.Reports, 0);
  }

  void fileShrinkingDuringTheRunEndsIt_data() {
    QTest::addColumn<TPlacement>("placement");
    QTest::newRow("no worker") << NoWorker;
    QTest::newRow("MD5 on a worker") << MD5Worker;
    QTest::newRow("MD5 and SHA-1 on workers") << MD5AndSHA1Workers;
  }
  void fileShrinkingDuringTheRunEndsIt() {
    QFETCH(TPlacement, placement);
    const QString Path = FFiles.Write("shrinks", RandomBytes(4 * 65536, 6));
    TRecordingHost Host;
    Host.OnReport = [&] { QVERIFY(::truncate(QFile::encodeName(Path).constData(), 65536 + 100) == 0); };
    const QString Error =
        ErrorOf<EReadError>([&] { CalculateChecksums(Path, TAlgorithms{}, Host, Watched(placement)); });
    QCOMPARE(Error, QStringLiteral("Cannot read file \"%1\". It ended after 65,636 of 262,144 bytes; it was changed "
                                   "while it was read")
                        .arg(Path));
    if (placement == NoWorker) QCOMPARE(Host.Reports, 2);  // the first piece, the cut-short one; the empty read ends it
    QCOMPARE(Host.StatusTexts.last(), QLatin1Char(' ') + Error);
    QCOMPARE(LiveWorkers.load(), 0);
  }

  // A checksum that fails on a piece or at the end, on a worker or on the
  // reading thread, ends the run with an error naming it and the file.
  void engineFailure_data() {
    QTest::addColumn<TChecksum>("failing");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<TPlacement>("placement");
    QTest::addColumn<QString>("name");
    const qint64 Last = 4 * RingPieces * 65536 - 65536;
    QTest::newRow("MD5 on a worker") << ckMD5 << qint64(3 * 65536) << MD5Worker << "MD5";
    QTest::newRow("MD5 on a worker, last piece") << ckMD5 << Last << MD5Worker << "MD5";
    QTest::newRow("SHA-1 on a worker, first piece") << ckSHA1 << qint64(0) << MD5AndSHA1Workers << "SHA-1";
    QTest::newRow("SHA-256 beside a worker") << ckSHA256 << qint64(65536) << MD5Worker << "SHA-256";
    QTest::newRow("CRC32 without workers") << ckCRC32 << qint64(65536) << NoWorker << "CRC32";
    QTest::newRow("BLAKE2b sharing a worker") << ckBLAKE2b << qint64(2 * 65536) << SharedWorkers << "BLAKE2b";
    QTest::newRow("SHA-512 on the reading thread") << ckSHA512 << Last << MD5Worker << "SHA-512";
  }
  void engineFailure() {
    QFETCH(TChecksum, failing);
    QFETCH(qint64, offset);
    QFETCH(TPlacement, placement);
    QFETCH(QString, name);
    const QString Path = FFiles.Write("fails", RandomBytes(4 * RingPieces * 65536, 9));
    const TRunOptions Options = Watched(placement, [&](TChecksum Checksum, int64_t Offset) {
      if (Checksum == failing && Offset == offset) throw std::runtime_error("the engine broke down");
    });
    TRecordingHost Host;
    const QString Error = ErrorOf<EChecksumError>([&] { QVERIFY(!CalculateChecksums(Path, AllSix, Host, Options)); });
    QCOMPARE(Error, QStringLiteral("Cannot calculate %1 of file \"%2\". the engine broke down").arg(name, Path));
    QCOMPARE(Host.StatusTexts, (QStringList{CalculatingText, QLatin1Char(' ') + Error}));
    QCOMPARE(LiveWorkers.load(), 0);
  }

  // With an OpenSSL that offers no digest the run names each one it cannot
  // start, before the file is read; CRC-32 alone still runs. OpenSSL reads
  // its configuration once per process, so this runs in a child process.
  void unavailableDigests() {
    if (qEnvironmentVariableIsEmpty("DULO_TEST_BASE_PROVIDER_ONLY")) {
      QProcess Child;
      QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
      Environment.insert("OPENSSL_CONF", FFiles.Write("base-only.cnf", BaseProviderOnly));
      Environment.insert("DULO_TEST_BASE_PROVIDER_ONLY", "1");
      Child.setProcessEnvironment(Environment);
      Child.setProcessChannelMode(QProcess::MergedChannels);
      Child.start(QCoreApplication::applicationFilePath(), {"unavailableDigests"});
      QVERIFY(Child.waitForFinished(60000));
      QVERIFY2(Child.exitStatus() == QProcess::NormalExit && Child.exitCode() == 0, Child.readAll().constData());
      return;
    }
    const QString Path = FFiles.Write("digests", "123456789");
    for (const auto& [Subset, Names] :
         {std::pair{TAlgorithms{}, "MD5, SHA-1 and SHA-256"}, std::pair{TAlgorithms{false, true, false, false}, "MD5"},
          std::pair{AllSix, "MD5, SHA-1, SHA-256, SHA-512 and BLAKE2b"},
          std::pair{TAlgorithms{true, false, false, false, false, true}, "BLAKE2b"},
          std::pair{TAlgorithms{true, false, true, false}, "SHA-1"},
          std::pair{TAlgorithms{false, false, false, true}, "SHA-256"}}) {
      TRecordingHost Host;
      const QString Error = ErrorOf<EChecksumError>([&] { CalculateChecksums(Path, Subset, Host); });
      const QString Start = QStringLiteral(
                                "Cannot calculate %1 of file \"%2\". OpenSSL does not offer %3: "
                                "digital envelope routines: unsupported")
                                .arg(Names, Path, QString(Names).contains(' ') ? "them" : "it");
      QVERIFY2(Error.startsWith(Start), qPrintable(Error));
      QCOMPARE(Host.StatusTexts, (QStringList{CalculatingText, QLatin1Char(' ') + Error}));
      QCOMPARE(Host.Reports, 0);
    }
    TRecordingHost Host;
    const auto Texts = CalculateChecksums(Path, TAlgorithms{true, false, false, false}, Host);
    QVERIFY(Texts);
    QCOMPARE(Texts->CRC32, "CBF43926");
  }

  // Files of /proc and /sys tell a size they do not have: they are read to
  // their end, and their checksums are those of what they hold.
  void filesOfMadeUpSizeAreReadToTheirEnd_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("sysfs, tells 4096 bytes") << "/sys/devices/system/cpu/online";
    QTest::newRow("procfs, tells 0 bytes") << "/proc/version";
  }
  void filesOfMadeUpSizeAreReadToTheirEnd() {
    QFETCH(QString, path);
    QFile File(path);
    if (!File.open(QIODevice::ReadOnly)) QSKIP("not readable here");
    const QByteArray Data = File.readAll();
    TRecordingHost Host;
    const auto Texts = CalculateChecksums(path, TAlgorithms{}, Host);
    QVERIFY(Texts);
    QCOMPARE(Joined(*Texts), Joined(ReferenceTexts(Data, TAlgorithms{})));
    QVERIFY(Host.Progress.isEmpty());  // no size to tell a share of
    QCOMPARE(Host.StatusTexts.last(), QStringLiteral(" Processed %1 bytes for 0:00").arg(Data.size()));
  }

  // A file that changes while it is read gets an error and no results: the
  // size and modification time at the end are those of the start.
  void fileChangingDuringTheRun_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<TPlacement>("placement");
    QTest::addColumn<QString>("reason");
    const QString Grew = "It changed while it was read: it grew from 262,144 to 262,154 bytes";
    const QString Rewritten =
        "It changed while it was read: it was written to (its size is the same, its "
        "modification time is not)";
    QTest::newRow("grows") << "grow" << NoWorker << Grew;
    QTest::newRow("grows, MD5 on a worker") << "grow" << MD5Worker << Grew;
    QTest::newRow("rewritten at the same size") << "rewrite" << NoWorker << Rewritten;
    QTest::newRow("rewritten, every digest on a worker") << "rewrite" << DigestWorkers << Rewritten;
    QTest::newRow("grows after the last piece was read") << "grow-last" << NoWorker << Grew;
  }
  void fileChangingDuringTheRun() {
    QFETCH(QString, change);
    QFETCH(TPlacement, placement);
    QFETCH(QString, reason);
    const QString Path = FFiles.Write("changes", RandomBytes(4 * 65536, 10));
    // An old modification time, so that any write makes a new one.
    const timespec Old[2] = {{1000000000, 0}, {1000000000, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(Path).constData(), Old, 0) == 0);
    TRunOptions Options = Watched(placement);
    Options.BeforeRead = [&](int64_t Offset) {
      if (Offset != (change == "grow-last" ? 3 * 65536 : 65536)) return;
      QFile File(Path);
      QVERIFY(File.open(QIODevice::ReadWrite));
      if (change == "rewrite") {
        QVERIFY(File.seek(100));
        QVERIFY(File.write("x", 1) == 1);
      } else {
        QVERIFY(File.seek(File.size()));
        QVERIFY(File.write("0123456789", 10) == 10);
      }
    };
    TRecordingHost Host;
    const QString Error =
        ErrorOf<EReadError>([&] { QVERIFY(!CalculateChecksums(Path, TAlgorithms{}, Host, Options)); });
    QCOMPARE(Error, QStringLiteral("Cannot read file \"%1\". %2").arg(Path, reason));
    QCOMPARE(Host.StatusTexts.last(), QLatin1Char(' ') + Error);
    QCOMPARE(LiveWorkers.load(), 0);
  }

  // On a thread of its own, a run blocked in a read is aborted at once, from
  // the starting thread's view, and ends when the read returns; a run started
  // after it waits for that before it reads.
  void backgroundRunBlockedInARead() {
    const QString Path = FFiles.Write("blocked", RandomBytes(8 * 65536, 11));
    std::promise<void> Unblock;
    std::shared_future<void> Unblocked = Unblock.get_future().share();
    std::atomic<bool> Blocked = false, SecondRead = false;
    TRunOptions Blocking;
    Blocking.BeforeRead = [&](int64_t Offset) {
      if (Offset != 2 * 65536) return;
      Blocked = true;
      Unblocked.wait();
    };
    std::atomic<int> EndedNotices = 0;
    TBackgroundRun First(Path, TAlgorithms{}, Blocking, [&] { ++EndedNotices; });
    QTRY_VERIFY(Blocked);
    First.RequestAbort();
    QVERIFY(!First.Ended());
    TRunOptions Watching;
    Watching.BeforeRead = [&](int64_t) { SecondRead = true; };
    TBackgroundRun Second(Path, TAlgorithms{}, Watching, [&] { ++EndedNotices; }, {First.EndedFuture()});
    QTest::qWait(50);  // time the second run would have had to read
    QVERIFY(!SecondRead);
    QVERIFY(Second.Waiting());
    QVERIFY(!First.Waiting());
    Unblock.set_value();
    First.EndedFuture().wait();
    QVERIFY(First.Ended());
    QCOMPARE(First.StatusText(), AbortedText);
    QVERIFY(!First.Texts());
    QVERIFY(!First.Error());
    Second.EndedFuture().wait();
    QVERIFY(SecondRead);
    QVERIFY(!Second.Waiting());
    QVERIFY(Second.Texts());
    QCOMPARE(Second.Texts()->SHA256, OpenSSLDigestHex("SHA256", RandomBytes(8 * 65536, 11)));
    QCOMPARE(Second.Progress().Value, 1000);
    QTRY_COMPARE(EndedNotices.load(), 2);
  }

  // A run whose read never returns does not hold up whoever ends it: the
  // destructor leaves its thread within the grace, and nobody is told of an
  // end that comes after. Should the read return later, the thread ends on
  // what it holds itself, and no longer counts as left.
  void backgroundRunLeftBlockedInARead() {
    const QString Path = FFiles.Write("stalled", RandomBytes(4 * 65536, 12));
    // Shared with the run's thread, which may use them after this returns.
    struct TStall {
      std::promise<void> Unblock;
      std::shared_future<void> Unblocked = Unblock.get_future().share();
      std::atomic<bool> Blocked = false;
      std::atomic<int> EndedNotices = 0;
    };
    const auto Stall = std::make_shared<TStall>();
    TRunOptions Options;
    Options.BeforeRead = [Stall](int64_t Offset) {
      if (Offset != 65536) return;
      Stall->Blocked = true;
      Stall->Unblocked.wait();
    };
    QTRY_COMPARE(ThreadsLeftRunning(), 0);  // none left by an earlier test
    std::shared_future<void> Ended;
    auto Run = std::make_unique<TBackgroundRun>(Path, TAlgorithms{}, Options, [Stall] { ++Stall->EndedNotices; });
    Ended = Run->EndedFuture();
    QTRY_VERIFY(Stall->Blocked);
    QVERIFY(Run->Progress().Value >= 0);
    const auto Start = std::chrono::steady_clock::now();
    Run.reset();
    QVERIFY(std::chrono::steady_clock::now() - Start < std::chrono::milliseconds(500));
    QCOMPARE(ThreadsLeftRunning(), 1);
    Stall->Unblock.set_value();
    Ended.wait();
    QTRY_COMPARE(ThreadsLeftRunning(), 0);
    QCOMPARE(Stall->EndedNotices.load(), 0);
  }

  // A run that stops in time is joined, not left, and tells its end.
  void backgroundRunEndedInTimeIsJoined() {
    QTRY_COMPARE(ThreadsLeftRunning(), 0);  // none left by an earlier test
    std::atomic<int> EndedNotices = 0;
    {
      TBackgroundRun Run(FFiles.Write("joined", RandomBytes(64 * 65536, 13)), TAlgorithms{}, {},
                         [&] { ++EndedNotices; });
    }
    QCOMPARE(ThreadsLeftRunning(), 0);
    QCOMPARE(EndedNotices.load(), 1);
  }

  // The last byte that moved is on the run's clock: the window tells a
  // stall from it.
  void backgroundRunTellsWhenBytesLastMoved() {
    const QString Path = FFiles.Write("moving", RandomBytes(4 * 65536, 14));
    std::atomic<int64_t> Clock = 0;
    std::promise<void> Unblock;
    std::shared_future<void> Unblocked = Unblock.get_future().share();
    std::atomic<bool> Blocked = false;
    TRunOptions Options = Forced(NoWorker);
    Options.Clock = [&] { return Clock.load(); };
    Options.BeforeRead = [&](int64_t Offset) {
      if (Offset == 0) Clock = 3000;
      if (Offset != 2 * 65536) return;
      Blocked = true;
      Unblocked.wait();
    };
    TBackgroundRun Run(Path, TAlgorithms{}, Options, nullptr);
    QTRY_VERIFY(Blocked);
    QCOMPARE(Run.LastMoved(), 3000);
    Clock = 9000;  // nothing moves meanwhile
    QCOMPARE(Run.LastMoved(), 3000);
    Unblock.set_value();
    Run.EndedFuture().wait();
    QCOMPARE(Run.LastMoved(), 9000);
  }

  // A companion reads along on the run's thread: Begin, every piece in
  // order, End with its own status line, and the run ends only after it. An
  // abort wakes an End that waits; a run that fails abandons it instead.
  void backgroundRunCompanion() {
    class TCompanion : public TRunCompanion {
     public:
      std::mutex Lock;
      std::condition_variable Woken;
      QStringList Calls;
      QByteArray Read;
      bool WaitInEnd = false, Abandoned = false;
      TBackgroundRun* Run = nullptr;
      QString StatusDuringEnd;
      void Begin(const QString& FileName) override {
        Record(QStringLiteral("Begin ") + QFileInfo(FileName).fileName());
      }
      void Piece(const unsigned char* Data, uint32_t Len) override {
        const std::lock_guard Locked(Lock);
        Read.append(reinterpret_cast<const char*>(Data), Len);
      }
      void End() override {
        Record(QStringLiteral("End"));
        std::unique_lock Locked(Lock);
        StatusDuringEnd = Run->StatusText();
        Woken.wait(Locked, [&] { return !WaitInEnd || Abandoned; });
      }
      void Abandon() override {
        Record(QStringLiteral("Abandon"));
        const std::lock_guard Locked(Lock);
        Abandoned = true;
        Woken.notify_all();
      }
      QString EndingText() const override { return QStringLiteral(" Checking"); }
      QStringList Snapshot() {
        const std::lock_guard Locked(Lock);
        return Calls;
      }
      void Record(const QString& Call) {
        const std::lock_guard Locked(Lock);
        if (Calls.isEmpty() || Calls.last() != Call) Calls << Call;
      }
    };
    const QByteArray Data = RandomBytes(5 * 65536 + 3, 21);
    const QString Path = FFiles.Write("companion", Data);
    {
      auto Companion = std::make_shared<TCompanion>();
      TBackgroundRun Run(Path, TAlgorithms{}, Forced(MD5Worker), nullptr, {}, Companion);
      Companion->Run = &Run;
      Run.EndedFuture().wait();
      QCOMPARE(Companion->Calls, QStringList({"Begin companion", "End"}));
      QVERIFY(Companion->Read == Data);
      QCOMPARE(Companion->StatusDuringEnd, QStringLiteral(" Checking"));
      QVERIFY(Run.StatusText().startsWith(QStringLiteral(" Processed 327,683 bytes")));
    }
    {
      auto Companion = std::make_shared<TCompanion>();
      Companion->WaitInEnd = true;
      TBackgroundRun Run(Path, TAlgorithms{}, TRunOptions{}, nullptr, {}, Companion);
      Companion->Run = &Run;
      QTRY_VERIFY(Companion->Snapshot().contains(QStringLiteral("End")));
      QVERIFY(!Run.Ended());
      Run.RequestAbort();
      Run.EndedFuture().wait();
      QCOMPARE(Companion->Calls, QStringList({"Begin companion", "End", "Abandon"}));
    }
    {
      auto Companion = std::make_shared<TCompanion>();
      TBackgroundRun Run(FFiles.Path("missing.bin"), TAlgorithms{}, TRunOptions{}, nullptr, {}, Companion);
      Run.EndedFuture().wait();
      QVERIFY(Run.Error());
      QCOMPARE(Companion->Calls, QStringList({"Begin missing.bin", "Abandon"}));
    }
  }

  // An error on the run's thread is kept for the starting thread, with the
  // status line that shows it.
  void backgroundRunKeepsItsError() {
    const QString Missing = FFiles.Path("missing.bin");
    TBackgroundRun Run(Missing, TAlgorithms{}, TRunOptions{}, nullptr);
    Run.EndedFuture().wait();
    QVERIFY(Run.Error());
    QString Message;
    try {
      std::rethrow_exception(Run.Error());
    } catch (const EFOpenError& E) {
      Message = E.Message();
    }
    QCOMPARE(Message, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(Missing));
    QCOMPARE(Run.StatusText(), QLatin1Char(' ') + Message);
  }

  void statistics_data() {
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("one MiB in two seconds")
        << qint64(1048576) << qint64(2000)
        << " Processed 1,048,576 bytes for 0:02, with average rate 524,288 bytes/sec";
    QTest::newRow("no time passed") << qint64(5) << qint64(0) << " Processed 5 bytes for 0:00";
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

  // The clock moves 125 ms a piece: 2 s for 16 pieces. The run's own lines
  // are the first and the last; the live line is the window's.
  void statusLinesFollowTheRunsClock() {
    TRecordingHost Host;
    Host.OnReport = [&Host] { Host.Clock += 125; };
    CalculateChecksums(FFiles.Write("mib", RandomBytes(16 * 65536, 7)), TAlgorithms{}, Host, Forced(NoWorker));
    QCOMPARE(Host.StatusTexts,
             (QStringList{" Calculating", " Processed 1,048,576 bytes for 0:02, with average rate 524,288 bytes/sec"}));
  }

  void progressText_data() {
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<bool>("stalled");
    QTest::addColumn<QString>("text");
    QTest::newRow("a 6 GB file") << qint64(1536000000) << qint64(6442450944) << qint64(6193) << false
                                 << " Calculating 1,536 of 6,442 MB, 248 MB/s, 0:19 left";
    QTest::newRow("rounded megabytes") << qint64(1499999) << qint64(2500000) << qint64(1000) << false
                                       << " Calculating 1 of 3 MB, 1 MB/s, 0:00 left";
    QTest::newRow("an hour left") << qint64(100000000) << qint64(370000000000) << qint64(1000) << false
                                  << " Calculating 100 of 370,000 MB, 100 MB/s, 1:01:39 left";
    QTest::newRow("nothing done yet") << qint64(0) << qint64(6442450944) << qint64(1500) << false
                                      << " Calculating 0 of 6,442 MB";
    QTest::newRow("all done") << qint64(5000000) << qint64(5000000) << qint64(2000) << false
                              << " Calculating 5 of 5 MB, 3 MB/s, 0:00 left";
    // A read that does not return: no time left that would only grow.
    QTest::newRow("stalled") << qint64(1536000000) << qint64(6442450944) << qint64(6193) << true
                             << " Calculating 1,536 of 6,442 MB, 248 MB/s";
    QTest::newRow("stalled at the start") << qint64(0) << qint64(6442450944) << qint64(6193) << true
                                          << " Calculating 0 of 6,442 MB";
  }
  void progressText() {
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsed);
    QFETCH(bool, stalled);
    QFETCH(QString, text);
    QCOMPARE(ProgressText(done, total, elapsed, stalled), text);
  }

  void progressTextUsesTheLocaleSeparators() {
    SetFormatSettings(TFormatSettings{QStringLiteral("."), QStringLiteral(","), QStringLiteral(":")});
    const QString Text = ProgressText(1536000000, 6442450944, 6193);
    SetFormatSettings(TFormatSettings{});
    QCOMPARE(Text, " Calculating 1.536 of 6.442 MB, 248 MB/s, 0:19 left");
  }
};

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
