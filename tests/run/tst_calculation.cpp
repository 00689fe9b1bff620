#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "backgroundrun.h"
#include "calculation.h"
#include "checksumreference.h"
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

QString Upper(const TDigestBytes& Digest) { return QString::fromStdString(HexOf(Digest, true)); }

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

const TChecksumSet FirstFour = FirstStartChecksums();
const TChecksumSet DesignedSix = SetOf({ckCRC32, ckMD5, ckSHA1, ckSHA256, ckSHA512, ckBLAKE2b});

const TPlacement NoWorker{};
const TPlacement MD5Worker = Placed({{ckMD5, 1}});
const TPlacement MD5AndSHA1Workers = Placed({{ckMD5, 1}, {ckSHA1, 2}});
const TPlacement EveryWorker = EveryOneOnAWorker();
// Two or three checksums on each of two workers, the rest on the reading thread.
const TPlacement SharedWorkers = Placed({{ckMD5, 1},
                                         {ckSHA256, 2},
                                         {ckSHA512, 1},
                                         {ckBLAKE2b, 2},
                                         {ckSHA3_256, 1},
                                         {ckSHA3_512, 2},
                                         {ckBLAKE3, 1},
                                         {ckXXH128, 2}});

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
Q_DECLARE_METATYPE(std::optional<TPlacement>)
Q_DECLARE_METATYPE(TChecksum)

class TestCalculation : public QObject {
  Q_OBJECT

  TTestFiles FFiles;
  QByteArray FPlacedData;
  QString FPlacedPath;
  const QByteArray FEveryData = RandomBytes(3 * 65536 + 1001, 31);
  QString FEveryPath;
  QString FPeerPath;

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
    const auto Results =
        CalculateChecksums(FFiles.Write(QTest::currentDataTag(), data), FirstFour, Host, Forced(NoWorker));
    QVERIFY(Results);
    QCOMPARE(Upper((*Results)[ckCRC32]), ZlibCRC32(data));
    QCOMPARE(Upper((*Results)[ckMD5]), OpenSSLDigestHex("MD5", data));
    QCOMPARE(Upper((*Results)[ckSHA1]), OpenSSLDigestHex("SHA1", data));
    QCOMPARE(Upper((*Results)[ckSHA256]), OpenSSLDigestHex("SHA256", data));
    QCOMPARE(Host.Progress, progress);
    QCOMPARE(Host.StatusTexts.first(), CalculatingText);
  }

  // Every checksum of the table, alone and with all the others, on the
  // reading thread, on a worker of its own and sharing one, gives what its
  // engine gives fed the whole file at once.
  void everyChecksum_data() {
    QTest::addColumn<TChecksumSet>("selected");
    QTest::addColumn<std::optional<TPlacement>>("placement");  // none: by the CPUs
    for (const TChecksumKind& Kind : Checksums) {
      QTest::addRow("%s alone", Kind.Name) << ChecksumBit(Kind.Checksum) << std::optional(NoWorker);
      QTest::addRow("%s alone, on a worker", Kind.Name) << ChecksumBit(Kind.Checksum) << std::optional(EveryWorker);
    }
    QTest::newRow("all, no worker") << AllChecksums << std::optional(NoWorker);
    QTest::newRow("all, each on a worker") << AllChecksums << std::optional(EveryWorker);
    QTest::newRow("all, sharing two workers") << AllChecksums << std::optional(SharedWorkers);
    QTest::newRow("all, placed by the CPUs") << AllChecksums << std::optional<TPlacement>();
  }
  void everyChecksum() {
    QFETCH(TChecksumSet, selected);
    QFETCH(std::optional<TPlacement>, placement);
    if (FEveryPath.isEmpty()) FEveryPath = FFiles.Write("every", FEveryData);
    TRecordingHost Host;
    TRunOptions Options;
    Options.Placement = placement;
    const auto Results = CalculateChecksums(FEveryPath, selected, Host, Options);
    QVERIFY(Results);
    QCOMPARE(Joined(*Results), ReferenceJoined(FEveryData, selected));
    for (const TChecksumKind& Kind : Checksums)
      QCOMPARE((*Results)[Kind.Checksum].Size, Contains(selected, Kind.Checksum) ? ChecksumBytes(Kind.Checksum) : 0);
  }

  // The results agree with the checksum tools of their own on 1 MiB of
  // random data, each tool run here.
  void resultsAgreeWithThePeerTools_data() {
    QTest::addColumn<TChecksum>("checksum");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("BLAKE3, b3sum") << ckBLAKE3 << "b3sum" << QStringList{};
    QTest::newRow("XXH128, xxhsum -H2") << ckXXH128 << "xxhsum" << QStringList{"-H2"};
    QTest::newRow("XXH3, xxhsum -H3") << ckXXH3 << "xxhsum" << QStringList{"-H3"};
    QTest::newRow("SHA3-256, rhash") << ckSHA3_256 << "rhash" << QStringList{"--sha3-256"};
    QTest::newRow("SHA3-512, rhash") << ckSHA3_512 << "rhash" << QStringList{"--sha3-512"};
    QTest::newRow("SHA-384, sha384sum") << ckSHA384 << "sha384sum" << QStringList{};
    QTest::newRow("BLAKE2b, b2sum") << ckBLAKE2b << "b2sum" << QStringList{};
  }
  void resultsAgreeWithThePeerTools() {
    QFETCH(TChecksum, checksum);
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    if (QStandardPaths::findExecutable(tool).isEmpty()) QSKIP(qPrintable(tool + " is not installed"));
    if (FPeerPath.isEmpty()) FPeerPath = FFiles.Write("peer-1MiB", RandomBytes(1 << 20, 32));
    TRecordingHost Host;
    // All of them at once, spread over workers: the run as it goes for real.
    const auto Results = CalculateChecksums(FPeerPath, AllChecksums, Host, Forced(SharedWorkers));
    QVERIFY(Results);
    QCOMPARE(Hex((*Results)[checksum]), ToolHex(tool, arguments, FPeerPath));
  }

  // Every placement gives the results of the single-thread loop and of the
  // references, for subsets of checksums; progress ends at 100% only when
  // every engine is done.
  void resultsForEveryPlacement_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<TPlacement>("placement");
    QList<qint64> Sizes{0, 1, 65535, 65536, 65537, RingPieces * 65536 - 1, RingPieces * 65536, RingPieces * 65536 + 1};
    std::mt19937 Generator(12);
    for (int I = 0; I < 3; ++I) Sizes << (2 << 20) + Generator() % (6 << 20);
    for (const qint64 Size : Sizes)
      for (const auto& [Name, Placement] : {std::pair{"no worker", NoWorker}, std::pair{"MD5 on a worker", MD5Worker},
                                            std::pair{"MD5 and SHA-1 on workers", MD5AndSHA1Workers},
                                            std::pair{"every checksum on a worker", EveryWorker},
                                            std::pair{"several checksums on each of two workers", SharedWorkers}})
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
    for (const TChecksumSet Subset :
         {FirstFour, SetOf({ckCRC32, ckMD5}), SetOf({ckMD5, ckSHA1}), SetOf({ckSHA1, ckSHA256}), DesignedSix,
          SetOf({ckSHA512, ckBLAKE2b}), SetOf({ckCRC32, ckSHA256, ckSHA512}), FirstFour | SetOf({ckBLAKE3, ckXXH128}),
          SetOf({ckBLAKE3, ckXXH3, ckSHA3_256}), SetOf({ckSHA384, ckSHA3_512, ckXXH128})}) {
      TRecordingHost Alone, Placed;
      const auto Expected = CalculateChecksums(Path, Subset, Alone, Forced(NoWorker));
      const auto Results = CalculateChecksums(Path, Subset, Placed, Forced(placement));
      QVERIFY(Expected && Results);
      QCOMPARE(Joined(*Expected), ReferenceJoined(Data, Subset));
      QCOMPARE(Joined(*Results), Joined(*Expected));
      QVERIFY(Placed.Read == Data);
      QVERIFY(std::is_sorted(Placed.Progress.begin(), Placed.Progress.end()));
      QCOMPARE(Placed.Progress.isEmpty() ? -1 : Placed.Progress.last(), size == 0 ? -1 : 1000);
      QVERIFY(Placed.Reports >= Pieces);
      QCOMPARE(Alone.Reports, Pieces);
    }
  }

  // The placement by the CPUs this process may use: no worker for one CPU
  // or one checksum; the most expensive checksums by the table's costs
  // first, each where there is the least work so far, the reads and CRC-32
  // on thread 0.
  void placementByCPUs_data() {
    QTest::addColumn<int>("cpus");
    QTest::addColumn<TChecksumSet>("selected");
    QTest::addColumn<bool>("shaExtensions");
    QTest::addColumn<TPlacement>("expected");
    const TChecksumSet Three = SetOf({ckCRC32, ckMD5, ckSHA1});
    const TChecksumSet FourAndFast = FirstFour | SetOf({ckBLAKE3, ckXXH128});
    QTest::newRow("one CPU") << 1 << FirstFour << true << NoWorker;
    QTest::newRow("one CPU, all") << 1 << AllChecksums << false << NoWorker;
    QTest::newRow("one checksum") << 4 << SetOf({ckMD5}) << true << NoWorker;
    QTest::newRow("one checksum, BLAKE2b") << 2 << SetOf({ckBLAKE2b}) << true << NoWorker;
    QTest::newRow("one checksum, SHA3-512") << 8 << SetOf({ckSHA3_512}) << true << NoWorker;
    QTest::newRow("two CPUs, three checksums") << 2 << Three << false << MD5Worker;
    QTest::newRow("three CPUs, three checksums") << 3 << Three << false << MD5AndSHA1Workers;
    QTest::newRow("eight CPUs, three checksums") << 8 << Three << true << MD5AndSHA1Workers;
    QTest::newRow("two CPUs, CRC32 and MD5") << 2 << SetOf({ckCRC32, ckMD5}) << false << MD5Worker;
    QTest::newRow("two CPUs, CRC32 and SHA-1") << 2 << SetOf({ckCRC32, ckSHA1}) << false << Placed({{ckSHA1, 1}});
    QTest::newRow("two CPUs, four, SHA extensions") << 2 << FirstFour << true << MD5Worker;
    QTest::newRow("two CPUs, four, no SHA extensions") << 2 << FirstFour << false << Placed({{ckSHA256, 1}});
    QTest::newRow("three CPUs, four, SHA extensions") << 3 << FirstFour << true << Placed({{ckMD5, 1}, {ckSHA256, 2}});
    QTest::newRow("four CPUs, four") << 4 << FirstFour << false << Placed({{ckSHA256, 1}, {ckMD5, 2}, {ckSHA1, 3}});
    // With the SHA extensions SHA-1 and SHA-256 together cost about what
    // SHA-512 and BLAKE2b do: on two CPUs the worker takes MD5 and the two.
    QTest::newRow("two CPUs, six, SHA extensions")
        << 2 << DesignedSix << true << Placed({{ckMD5, 1}, {ckSHA1, 1}, {ckSHA256, 1}});
    QTest::newRow("two CPUs, six, no SHA extensions")
        << 2 << DesignedSix << false << Placed({{ckSHA256, 1}, {ckBLAKE2b, 1}});
    QTest::newRow("two CPUs, SHA-512 and BLAKE2b")
        << 2 << SetOf({ckSHA512, ckBLAKE2b}) << true << Placed({{ckSHA512, 1}});
    QTest::newRow("three CPUs, six, SHA extensions")
        << 3 << DesignedSix << true << Placed({{ckMD5, 1}, {ckSHA256, 2}, {ckSHA512, 2}});
    QTest::newRow("eight CPUs, six") << 8 << DesignedSix << true
                                     << Placed({{ckMD5, 1}, {ckSHA1, 5}, {ckSHA256, 4}, {ckSHA512, 2}, {ckBLAKE2b, 3}});
    // BLAKE3 and the XXH3 pair cost less than a worker's hand-overs: they
    // take none of their own but join the thread with the least work.
    QTest::newRow("two CPUs, four with BLAKE3 and XXH128, SHA extensions")
        << 2 << FourAndFast << true << Placed({{ckMD5, 1}, {ckBLAKE3, 1}});
    QTest::newRow("two CPUs, four with BLAKE3 and XXH128, no SHA extensions")
        << 2 << FourAndFast << false << Placed({{ckSHA256, 1}, {ckBLAKE3, 1}, {ckXXH128, 1}});
    QTest::newRow("four CPUs, four with BLAKE3 and XXH128")
        << 4 << FourAndFast << true << Placed({{ckMD5, 1}, {ckSHA256, 2}, {ckSHA1, 3}});
    QTest::newRow("two CPUs, BLAKE3 and XXH3") << 2 << SetOf({ckBLAKE3, ckXXH3}) << true << NoWorker;
    QTest::newRow("eight CPUs, four with BLAKE3 and XXH128")
        << 8 << FourAndFast << true << Placed({{ckMD5, 1}, {ckSHA256, 2}, {ckSHA1, 3}});
    QTest::newRow("two CPUs, SHA3-256 and SHA3-512")
        << 2 << SetOf({ckSHA3_256, ckSHA3_512}) << true << Placed({{ckSHA3_512, 1}});
    QTest::newRow("three CPUs, SHA-384 and the SHA-3 pair")
        << 3 << SetOf({ckSHA384, ckSHA3_256, ckSHA3_512}) << true << Placed({{ckSHA3_512, 1}, {ckSHA3_256, 2}});
    QTest::newRow("eight CPUs, all") << 8 << AllChecksums << true
                                     << Placed({{ckSHA3_512, 1},
                                                {ckSHA3_256, 2},
                                                {ckMD5, 3},
                                                {ckSHA512, 4},
                                                {ckSHA384, 5},
                                                {ckBLAKE2b, 6},
                                                {ckSHA256, 7},
                                                {ckBLAKE3, 7},
                                                {ckXXH3, 7},
                                                {ckXXH128, 7}});
  }
  void placementByCPUs() {
    QFETCH(int, cpus);
    QFETCH(TChecksumSet, selected);
    QFETCH(bool, shaExtensions);
    QFETCH(TPlacement, expected);
    QCOMPARE(ChoosePlacement(cpus, selected, shaExtensions), expected);
  }

  // No checksum of the table is left out of the placement: beside CRC-32
  // on two CPUs one worth a worker takes it, and with a CPU for each every
  // such one has a worker of its own; one that costs less joins the worker
  // when that has the least work (beside SHA3-256, MD5 and SHA-1).
  void placementKnowsEveryChecksum() {
    const TChecksumSet Busy = SetOf({ckSHA3_256, ckMD5, ckSHA1});
    for (const bool SHAExtensions : {false, true}) {
      const TPlacement All = ChoosePlacement(ChecksumCount, AllChecksums, SHAExtensions);
      QSet<int> Workers;
      int WorthAWorker = 0;
      for (const TChecksumKind& Kind : Checksums) {
        if (Kind.Checksum == ckCRC32 || Contains(Busy, Kind.Checksum)) continue;
        if ((SHAExtensions ? Kind.CostWithSHA : Kind.CostWithoutSHA) > WorkerCost) {
          QCOMPARE(ChoosePlacement(2, SetOf({ckCRC32, Kind.Checksum}), SHAExtensions), Placed({{Kind.Checksum, 1}}));
          Workers << PlacedThread(All, Kind.Checksum);
          ++WorthAWorker;
        } else {
          QVERIFY2(
              PlacedThread(ChoosePlacement(2, Busy | ChecksumBit(Kind.Checksum), SHAExtensions), Kind.Checksum) == 1,
              Kind.Name);
        }
      }
      for (const TChecksum Checksum : {ckSHA3_256, ckMD5, ckSHA1}) Workers << PlacedThread(All, Checksum);
      QCOMPARE(Workers.size(), WorthAWorker + 3);
      QVERIFY(!Workers.contains(0));
      QCOMPARE(PlacedThread(All, ckCRC32), 0);
    }
  }

  void knownValues() {
    TRecordingHost Host;
    auto Results = CalculateChecksums(FFiles.Write("empty", {}), FirstFour, Host);
    QCOMPARE(Upper((*Results)[ckCRC32]), "00000000");
    QCOMPARE(Upper((*Results)[ckMD5]), "D41D8CD98F00B204E9800998ECF8427E");
    QCOMPARE(Upper((*Results)[ckSHA1]), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    QCOMPARE(Upper((*Results)[ckSHA256]), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    // What a first start calculates: nothing else.
    for (const TChecksumKind& Kind : Checksums)
      if (!Kind.FirstStart) QVERIFY2((*Results)[Kind.Checksum].Empty(), Kind.Name);
    QCOMPARE(Host.StatusTexts.last(), " Processed 0 bytes for 0:00");
    Results = CalculateChecksums(FFiles.Write("check", "123456789"), FirstFour, Host);
    QCOMPARE(Upper((*Results)[ckCRC32]), "CBF43926");
  }

  void onlySelectedChecksums() {
    TRecordingHost Host;
    const QByteArray Data = RandomBytes(100000, 4);
    const auto Results = CalculateChecksums(FFiles.Write("only-sha", Data), SetOf({ckSHA1, ckXXH3}), Host);
    QCOMPARE(Joined(*Results), ReferenceJoined(Data, SetOf({ckSHA1, ckXXH3})));
    QCOMPARE(Upper((*Results)[ckSHA1]), OpenSSLDigestHex("SHA1", Data));
  }

  void abortBetweenPieces() {
    TRecordingHost Host;
    Host.AbortAfterReports = 2;
    const auto Results =
        CalculateChecksums(FFiles.Write("abort", RandomBytes(5 * 65536, 5)), FirstFour, Host, Forced(NoWorker));
    QVERIFY(!Results);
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
    QTest::newRow("every checksum on a worker") << EveryWorker << ChecksumCount - 1;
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
    const auto Results = CalculateChecksums(Path, AllChecksums, Host, Options);
    QVERIFY(!Results);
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
      CalculateChecksums(Missing, FirstFour, Host);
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
    const QString Error = ErrorOf<EReadError>([&] { CalculateChecksums(Path, FirstFour, Host, Watched(placement)); });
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
    QTest::newRow("BLAKE3 on a worker of its own") << ckBLAKE3 << qint64(5 * 65536) << EveryWorker << "BLAKE3";
    QTest::newRow("XXH128 sharing a worker") << ckXXH128 << Last << SharedWorkers << "XXH128";
    QTest::newRow("SHA3-512 on the reading thread, first piece") << ckSHA3_512 << qint64(0) << NoWorker << "SHA3-512";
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
    const QString Error =
        ErrorOf<EChecksumError>([&] { QVERIFY(!CalculateChecksums(Path, AllChecksums, Host, Options)); });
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
         {std::pair{FirstFour, "MD5, SHA-1 and SHA-256"}, std::pair{SetOf({ckMD5}), "MD5"},
          std::pair{DesignedSix, "MD5, SHA-1, SHA-256, SHA-512 and BLAKE2b"},
          std::pair{AllChecksums, "MD5, SHA-1, SHA-256, SHA-512, BLAKE2b, SHA-384, SHA3-256 and SHA3-512"},
          std::pair{SetOf({ckCRC32, ckBLAKE2b}), "BLAKE2b"}, std::pair{SetOf({ckCRC32, ckSHA1}), "SHA-1"},
          std::pair{SetOf({ckSHA256}), "SHA-256"}, std::pair{SetOf({ckBLAKE3, ckSHA3_256, ckXXH3}), "SHA3-256"}}) {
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
    // The checksums OpenSSL does not make still run.
    const TChecksumSet OwnEngines = SetOf({ckCRC32, ckBLAKE3, ckXXH3, ckXXH128});
    TRecordingHost Host;
    const auto Results = CalculateChecksums(Path, OwnEngines, Host);
    QVERIFY(Results);
    QCOMPARE(Upper((*Results)[ckCRC32]), "CBF43926");
    QCOMPARE(Joined(*Results), ReferenceJoined("123456789", OwnEngines));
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
    const auto Results = CalculateChecksums(path, AllChecksums, Host);
    QVERIFY(Results);
    QCOMPARE(Joined(*Results), ReferenceJoined(Data, AllChecksums));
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
    QTest::newRow("rewritten, every checksum on a worker") << "rewrite" << EveryWorker << Rewritten;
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
    const QString Error = ErrorOf<EReadError>([&] { QVERIFY(!CalculateChecksums(Path, AllChecksums, Host, Options)); });
    QCOMPARE(Error, QStringLiteral("Cannot read file \"%1\". %2").arg(Path, reason));
    QCOMPARE(Host.StatusTexts.last(), QLatin1Char(' ') + Error);
    QCOMPARE(LiveWorkers.load(), 0);
  }

  // A file read in one piece is asked for a byte more than its size: one
  // that grew before that read is caught by the read itself.
  void smallFileGrowingBeforeItsRead() {
    const QString Path = FFiles.Write("grows-small", RandomBytes(1000, 12));
    TRunOptions Options;
    Options.BeforeRead = [&](int64_t) {
      QFile File(Path);
      QVERIFY(File.open(QIODevice::Append));
      QVERIFY(File.write("0123456789", 10) == 10);
    };
    TRecordingHost Host;
    const QString Error =
        ErrorOf<EReadError>([&] { QVERIFY(!CalculateChecksums(Path, ChecksumBit(ckSHA256), Host, Options)); });
    QCOMPARE(Error, QStringLiteral("Cannot read file \"%1\". It changed while it was read: it grew from 1,000 to "
                                   "1,010 bytes")
                        .arg(Path));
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
    TBackgroundRun First(Path, FirstFour, Blocking, [&] { ++EndedNotices; });
    QTRY_VERIFY(Blocked);
    First.RequestAbort();
    QVERIFY(!First.Ended());
    TRunOptions Watching;
    Watching.BeforeRead = [&](int64_t) { SecondRead = true; };
    TBackgroundRun Second(Path, FirstFour, Watching, [&] { ++EndedNotices; }, {First.EndedFuture()});
    QTRY_VERIFY(Second.Waiting());  // its thread may take a while to start on a loaded machine
    QTest::qWait(50);               // time the second run would have had to read
    QVERIFY(!SecondRead);
    QVERIFY(Second.Waiting());
    QVERIFY(!First.Waiting());
    Unblock.set_value();
    First.EndedFuture().wait();
    QVERIFY(First.Ended());
    QCOMPARE(First.StatusText(), AbortedText);
    QVERIFY(!First.Results());
    QVERIFY(!First.Error());
    Second.EndedFuture().wait();
    QVERIFY(SecondRead);
    QVERIFY(!Second.Waiting());
    QVERIFY(Second.Results());
    QCOMPARE(Upper((*Second.Results())[ckSHA256]), OpenSSLDigestHex("SHA256", RandomBytes(8 * 65536, 11)));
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
    auto Run = std::make_unique<TBackgroundRun>(Path, FirstFour, Options, [Stall] { ++Stall->EndedNotices; });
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
      TBackgroundRun Run(FFiles.Write("joined", RandomBytes(64 * 65536, 13)), FirstFour, {}, [&] { ++EndedNotices; });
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
    TBackgroundRun Run(Path, FirstFour, Options, nullptr);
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
      TBackgroundRun Run(Path, FirstFour, Forced(MD5Worker), nullptr, {}, Companion);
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
      TBackgroundRun Run(Path, FirstFour, TRunOptions{}, nullptr, {}, Companion);
      Companion->Run = &Run;
      QTRY_VERIFY(Companion->Snapshot().contains(QStringLiteral("End")));
      QVERIFY(!Run.Ended());
      Run.RequestAbort();
      Run.EndedFuture().wait();
      QCOMPARE(Companion->Calls, QStringList({"Begin companion", "End", "Abandon"}));
    }
    {
      auto Companion = std::make_shared<TCompanion>();
      TBackgroundRun Run(FFiles.Path("missing.bin"), FirstFour, TRunOptions{}, nullptr, {}, Companion);
      Run.EndedFuture().wait();
      QVERIFY(Run.Error());
      QCOMPARE(Companion->Calls, QStringList({"Begin missing.bin", "Abandon"}));
    }
  }

  // A companion that wants a checksum the user has off gets it calculated
  // (on a worker, where the placement puts it) and sees every OpenSSL
  // engine's context once all pieces reached it, before the results; the
  // results say nothing of what only the companion wanted.
  void companionGetsTheRunsDigests() {
    class TCompanion : public TRunCompanion {
     public:
      TChecksumSet Wants = 0;
      std::array<QString, ChecksumCount> Seen;  // each context's digest, from a copy
      bool Fed = false;
      void Begin(const QString&) override {}
      TChecksumSet Wanted() const override { return Wants; }
      void Piece(const unsigned char*, uint32_t) override {}
      void DigestsFed(const TDigestContexts& Contexts) override {
        Fed = true;
        for (int Checksum = 0; Checksum < ChecksumCount; ++Checksum) {
          if (!Contexts[Checksum]) continue;
          EVP_MD_CTX* Copy = EVP_MD_CTX_new();
          unsigned char Digest[EVP_MAX_MD_SIZE];
          unsigned int Size = 0;
          if (EVP_MD_CTX_copy_ex(Copy, Contexts[Checksum]) && EVP_DigestFinal_ex(Copy, Digest, &Size))
            Seen[Checksum] =
                QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(Digest), Size).toHex().toUpper());
          EVP_MD_CTX_free(Copy);
        }
      }
      void End() override {}
      void Abandon() override {}
      QString EndingText() const override { return QString(); }
    };
    const QByteArray Data = RandomBytes(4 * 65536 + 17, 22);
    const QString Path = FFiles.Write("wanted", Data);
    for (const TPlacement& Placement : {NoWorker, SharedWorkers}) {
      auto Companion = std::make_shared<TCompanion>();
      Companion->Wants = ChecksumBit(ckSHA512) | ChecksumBit(ckSHA256);
      TBackgroundRun Run(Path, FirstFour, Forced(Placement), nullptr, {}, Companion);
      Run.EndedFuture().wait();
      QVERIFY(Run.Results());
      const TChecksumResults& Results = *Run.Results();
      QVERIFY(Companion->Fed);
      QCOMPARE(Companion->Seen[ckSHA512], OpenSSLDigestHex("SHA512", Data));
      QCOMPARE(Companion->Seen[ckSHA256], OpenSSLDigestHex("SHA256", Data));
      QCOMPARE(Companion->Seen[ckMD5], OpenSSLDigestHex("MD5", Data));
      QVERIFY(Companion->Seen[ckCRC32].isEmpty());
      // The companion's copy left the run's own result whole.
      QCOMPARE(QString::fromStdString(HexOf(Results[ckSHA256], true)), OpenSSLDigestHex("SHA256", Data));
      QVERIFY(Results[ckSHA512].Empty());
      QVERIFY(!Results[ckMD5].Empty());
    }
  }

  // An error on the run's thread is kept for the starting thread, with the
  // status line that shows it.
  void backgroundRunKeepsItsError() {
    const QString Missing = FFiles.Path("missing.bin");
    TBackgroundRun Run(Missing, FirstFour, TRunOptions{}, nullptr);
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
    CalculateChecksums(FFiles.Write("mib", RandomBytes(16 * 65536, 7)), FirstFour, Host, Forced(NoWorker));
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
    QTest::newRow("stalled at the start")
        << qint64(0) << qint64(6442450944) << qint64(6193) << true << " Calculating 0 of 6,442 MB";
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

  // A language loaded after the start reaches the status texts, and each
  // sentence is one text a translator can reorder.
  void statusTextsFollowTheLoadedLanguage() {
    struct TReordering : QTranslator {
      QString translate(const char* Context, const char* Source, const char*, int) const override {
        if (QByteArrayView(Context) != "TCalculation") return QString();
        const QString Text = QString::fromUtf8(Source);
        if (Text == QLatin1String(" Processing aborted by user!")) return QStringLiteral(" Abgebrochen");
        if (Text == QLatin1String(" Calculating %1 of %2 MB, %3 MB/s, %4 left"))
          return QStringLiteral(" %4 übrig: %1/%2 MB, %3 MB/s");
        return QString();
      }
    } Translator;
    QCoreApplication::installTranslator(&Translator);
    const QString Aborted = AbortedText, Progress = ProgressText(1536000000, 6442450944, 6193);
    QCoreApplication::removeTranslator(&Translator);
    QCOMPARE(Aborted, " Abgebrochen");
    QCOMPARE(Progress, QStringLiteral(" 0:19 übrig: 1,536/6,442 MB, 248 MB/s"));
    QCOMPARE(QString(AbortedText), " Processing aborted by user!");
  }
};

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
