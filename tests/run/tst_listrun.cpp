#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "checksumreference.h"
#include "listrun.h"
#include "readingthread.h"
#include "testfiles.h"

namespace {

using namespace std::chrono_literals;

const TChecksumSet AllFour = FirstStartChecksums();
const TChecksumSet SHA256Only = ChecksumBit(ckSHA256);

// The run's threads that have ended: each counts itself in once it has read
// a piece, and out when the thread ends (a thread_local goes then).
std::atomic<int> LiveThreads = 0;
const std::thread::id TestThread = std::this_thread::get_id();
struct TThreadSentinel {
  TThreadSentinel() { ++LiveThreads; }
  ~TThreadSentinel() { --LiveThreads; }
};
void CountThread() {
  if (std::this_thread::get_id() != TestThread) thread_local TThreadSentinel Sentinel;
}

// A result as the list keeps it, against the engine fed the whole file.
bool Agrees(QByteArrayView Digest, TChecksum Checksum, const QByteArray& Data) {
  const TDigestBytes Expected = Reference(Checksum, Data);
  return Digest == QByteArrayView(Expected.Data(), Expected.Size);
}

// A run from start to end: the planner's files, the options; it is waited
// for, and its threads have ended when this returns.
struct TFinishedRun {
  std::shared_ptr<const TListResults> Results;
  TListRun::TProgress Progress;
  bool Stopped;
  std::exception_ptr Error;
};
TFinishedRun RunToEnd(const std::vector<TListFile>& Files, TListRunOptions Options = {}) {
  std::promise<void> Planned;
  auto Run = std::make_unique<TListRun>([Files](const std::atomic<bool>&) { return Files; }, Options,
                                        [&] { Planned.set_value(); }, nullptr);
  if (Run->EndedFuture().wait_for(120s) != std::future_status::ready) qFatal("the run did not end");
  TFinishedRun Finished{Run->Results(), Run->Progress(), Run->Stopped(), Run->Error()};
  Run.reset();
  return Finished;
}

// Files read one after another, and a read or a file held where a test wants it.
class TEventLog {
 public:
  void Add(const QString& Event) {
    const std::lock_guard Lock(FLock);
    FEvents << Event;
  }
  // A list of its own: a shared copy read here while Add appends in place
  // is a race (the list tells it is shared by a relaxed load only).
  QStringList Events() {
    const std::lock_guard Lock(FLock);
    return QStringList(FEvents.cbegin(), FEvents.cend());
  }

 private:
  std::mutex FLock;
  QStringList FEvents;
};

// A file held before it is opened until released, as a read that blocks on
// a stalled share.
class THeldFile {
 public:
  ~THeldFile() { Release(); }
  // The run's thread may still wait here once the test has left (a run it
  // left blocked): it waits on a copy, which outlives this object.
  void Hold(size_t File) {
    const std::shared_future<void> Released = FRelease;
    FHeld.set_value();
    Released.wait();
    Q_UNUSED(File);
  }
  // From any thread.
  bool WaitHeld() const {
    const std::shared_future<void> Held = FHeldFuture;
    return Held.wait_for(60s) == std::future_status::ready;
  }
  void Release() {
    if (!FReleased.exchange(true)) FReleasePromise.set_value();
  }

 private:
  std::promise<void> FHeld;
  const std::shared_future<void> FHeldFuture = FHeld.get_future().share();
  std::promise<void> FReleasePromise;
  const std::shared_future<void> FRelease = FReleasePromise.get_future().share();
  std::atomic<bool> FReleased = false;
};

}  // namespace

class TestListRun : public QObject {
  Q_OBJECT

  TTestFiles FFiles;

  // Files of the sizes given, each its own contents.
  std::vector<TListFile> MakeFiles(const QList<qint64>& Sizes, TChecksumSet Selected, QList<QByteArray>* Data) {
    std::vector<TListFile> Files;
    for (qsizetype I = 0; I < Sizes.size(); ++I) {
      const QByteArray Bytes = RandomBytes(Sizes[I], unsigned(I + 1));
      if (Data) *Data << Bytes;
      Files.push_back({FFiles.Write(QStringLiteral("file-%1").arg(I), Bytes), Selected});
    }
    return Files;
  }

 private slots:
  // Every checksum of the table reaches the list's results, alone and with
  // all the others, small files and large ones spread over workers; a file
  // keeps only what it asked for.
  void everyChecksum() {
    QList<QByteArray> Data;
    QList<qint64> Sizes;
    for (int I = 0; I < ChecksumCount; ++I) Sizes << 1000 + I << (2 << 20) + I;
    Sizes << 5000 << (3 << 20);
    std::vector<TListFile> Files = MakeFiles(Sizes, AllChecksums, &Data);
    for (size_t I = 0; I < size_t(ChecksumCount); ++I)
      Files[2 * I].Checksums = Files[2 * I + 1].Checksums = ChecksumBit(Checksums[I].Checksum);
    TListRunOptions Options;
    Options.Readers = 3;
    Options.LargeFileSize = 1 << 20;
    Options.Run.Placement = EveryOneOnAWorker();
    const TFinishedRun Run = RunToEnd(Files, Options);
    QVERIFY(!Run.Error && !Run.Stopped);
    for (size_t File = 0; File < Files.size(); ++File) {
      QCOMPARE(Run.Results->State(File), fsDone);
      for (const TChecksumKind& Kind : Checksums) {
        const QByteArrayView Digest = Run.Results->Digest(File, Kind.Checksum);
        if (Contains(Files[File].Checksums, Kind.Checksum))
          QVERIFY2(Agrees(Digest, Kind.Checksum, Data[qsizetype(File)]),
                   qPrintable(QStringLiteral("%1 of file %2").arg(Kind.Name).arg(File)));
        else
          QVERIFY2(Digest.isEmpty(), Kind.Name);
      }
    }
  }

  // Whatever the number of readers and however large files are placed, each
  // file's results are its own, in the order given.
  void resultsByFile_data() {
    QTest::addColumn<int>("readers");
    QTest::addColumn<qint64>("large");
    QTest::addColumn<int>("placed");  // 0: by the CPUs; 1: MD5 and SHA-256 forced onto workers
    QTest::newRow("one reader") << 1 << qint64(LargeFileSize) << 0;
    QTest::newRow("two readers") << 2 << qint64(LargeFileSize) << 0;
    QTest::newRow("four readers, large files alone on workers") << 4 << qint64(1 << 20) << 1;
    QTest::newRow("two readers, every file large") << 2 << qint64(0) << 1;
  }
  void resultsByFile() {
    QFETCH(int, readers);
    QFETCH(qint64, large);
    QFETCH(int, placed);
    QList<QByteArray> Data;
    const QList<qint64> Sizes{0, 1, 65536, 65537, 3 << 20, 700, 5 << 20, 12345, 1 << 20, 9};
    std::vector<TListFile> Files = MakeFiles(Sizes, AllFour, &Data);
    Files[3].Checksums = ChecksumBit(ckSHA512) | ChecksumBit(ckBLAKE2b);
    Files[4].Checksums = ChecksumBit(ckMD5);
    Files[6].Checksums = SetOf({ckBLAKE3, ckXXH128, ckSHA3_256});
    Files[8].Checksums = AllChecksums;
    TListRunOptions Options;
    Options.Readers = readers;
    Options.LargeFileSize = large;
    if (placed) Options.Run.Placement = Placed({{ckMD5, 1}, {ckSHA256, 2}});
    Options.Run.BeforePiece = [](TChecksum, int64_t) { CountThread(); };
    const TFinishedRun Run = RunToEnd(Files, Options);
    QVERIFY(!Run.Error && !Run.Stopped);
    QCOMPARE(LiveThreads.load(), 0);
    QCOMPARE(Run.Results->Count(), Files.size());
    int64_t Total = 0;
    for (size_t File = 0; File < Files.size(); ++File) {
      QCOMPARE(Run.Results->State(File), fsDone);
      QCOMPARE(Run.Results->Size(File), Sizes[qsizetype(File)]);
      Total += Sizes[qsizetype(File)];
      for (const TChecksumKind& Kind : Checksums) {
        const QByteArrayView Digest = Run.Results->Digest(File, Kind.Checksum);
        if (Contains(Files[File].Checksums, Kind.Checksum))
          QVERIFY2(Agrees(Digest, Kind.Checksum, Data[qsizetype(File)]), Kind.Name);
        else
          QVERIFY(Digest.isEmpty());
      }
    }
    QCOMPARE(Run.Progress.Value, 1000);
    QCOMPARE(Run.Progress.Taken, Total);
    QCOMPARE(Run.Progress.Total, Total);
    QCOMPARE(Run.Progress.FilesDone, int64_t(Files.size()));
  }

  // A missing file does not hide the others; each failure names the file.
  void filesThatCannotBeRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing" << int(fsMissing) << "No such file or directory";
    QTest::newRow("dangling link") << "dangling" << int(fsMissing) << "No such file or directory";
    QTest::newRow("under a file") << "under a file" << int(fsMissing) << "Not a directory";
    QTest::newRow("empty name") << "empty" << int(fsMissing) << "No such file or directory";
    QTest::newRow("folder") << "folder" << int(fsUnreadable) << "Is a directory";
    QTest::newRow("FIFO") << "fifo" << int(fsUnreadable) << "Not a regular file or block device";
    QTest::newRow("gone after sizing") << "gone" << int(fsMissing) << "No such file or directory";
    QTest::newRow("grows while read") << "grows" << int(fsUnreadable) << "It changed while it was read";
  }
  void filesThatCannotBeRead() {
    QFETCH(QString, kind);
    QFETCH(int, state);
    QFETCH(QString, reason);
    QList<QByteArray> Data;
    std::vector<TListFile> Files = MakeFiles({100, 200 << 10, 300}, AllFour, &Data);
    const QString Odd = FFiles.Path("odd-" + kind);
    if (kind == "dangling") QVERIFY(QFile::link(FFiles.Path("nowhere"), Odd));
    if (kind == "folder") QVERIFY(QDir().mkpath(Odd));
    if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(Odd).constData(), 0600), 0);
    if (kind == "gone" || kind == "grows") FFiles.Write("odd-" + kind, RandomBytes(200 << 10, 9));
    const QString Name = kind == "empty" ? QString() : kind == "under a file" ? Files[0].FileName + "/x" : Odd;
    Files.insert(Files.begin() + 1, TListFile{Name, AllFour});
    TListRunOptions Options;
    Options.Readers = 1;
    Options.BeforeFile = [&](size_t File) {
      if (File == 1 && kind == "gone") QFile::remove(Odd);
    };
    Options.Run.BeforeRead = [&](int64_t Offset) {
      if (kind == "grows" && Offset == 65536) {
        QFile File(Odd);
        if (File.open(QIODevice::Append)) File.write("more");
      }
    };
    const TFinishedRun Run = RunToEnd(Files, Options);
    QVERIFY(!Run.Error && !Run.Stopped);
    QCOMPARE(int(Run.Results->State(1)), state);
    QVERIFY2(Run.Results->Reason(1).contains(reason), qPrintable(Run.Results->Reason(1)));
    if (!Name.isEmpty()) QVERIFY2(Run.Results->Reason(1).contains(Name), qPrintable(Run.Results->Reason(1)));
    QVERIFY(Run.Results->Digest(1, ckSHA256).isEmpty());
    for (size_t File : {0, 2, 3}) {
      QCOMPARE(Run.Results->State(File), fsDone);
      QVERIFY(Agrees(Run.Results->Digest(File, ckSHA256), ckSHA256, Data[File == 0 ? 0 : qsizetype(File) - 1]));
    }
    QCOMPARE(Run.Progress.Value, 1000);
    QCOMPARE(Run.Progress.FilesDone, 4);
  }

  // Small files go one per reader at once: a file held back does not hold
  // up the others, and results still go by file. A large one is read alone:
  // no other file is opened or read between its first and last read.
  void smallFilesAtOnceLargeOnesAlone() {
    QList<QByteArray> Data;
    std::vector<TListFile> Files = MakeFiles({1000, 2000, 3000, 3 << 20, 4000, 5000}, SHA256Only, &Data);
    Files[3].Checksums = AllFour;  // spread over workers
    THeldFile Held;
    TEventLog Log;
    thread_local size_t Current = 0;
    TListRunOptions Options;
    Options.Readers = 2;
    Options.LargeFileSize = 1 << 20;
    Options.Run.Placement = Placed({{ckMD5, 1}, {ckSHA1, 2}, {ckSHA256, 3}});
    Options.BeforeFile = [&](size_t File) {
      // File 0 is held first: a reader slow to come to it must not let the
      // large file through the gate before it is in.
      if (File != 0) Held.WaitHeld();
      Current = File;
      Log.Add(QStringLiteral("open %1").arg(File));
      if (File == 0) Held.Hold(File);
    };
    Options.Run.BeforeRead = [&](int64_t Offset) { Log.Add(QStringLiteral("read %1 at %2").arg(Current).arg(Offset)); };
    std::promise<void> Planned;
    TListRun Run([Files](const std::atomic<bool>&) { return Files; }, Options, nullptr, nullptr);
    QVERIFY(Held.WaitHeld());
    // While file 0 is held, the other reader goes on with 1 and 2, and stops
    // before the large file 3, which waits for file 0.
    QVERIFY(QTest::qWaitFor([&] { return Log.Events().contains("read 2 at 0"); }, 60000));
    QTest::qWait(100);
    QVERIFY2(!Log.Events().contains("open 3"), qPrintable(Log.Events().join(", ")));
    Held.Release();
    QVERIFY(Run.EndedFuture().wait_for(60s) == std::future_status::ready);
    const QStringList Events = Log.Events();
    const qsizetype First = Events.indexOf("open 3");
    const qsizetype Last = Events.indexOf(QStringLiteral("read 3 at %1").arg((3 << 20) - 65536));
    QVERIFY(First >= 0 && Last > First);
    for (qsizetype I = First; I <= Last; ++I)
      QVERIFY2(Events[I].split(' ').value(1) == "3", qPrintable(Events.mid(First, Last - First + 1).join(", ")));
    for (size_t File = 0; File < Files.size(); ++File) QCOMPARE(Run.Results()->State(File), fsDone);
    QVERIFY(Agrees(Run.Results()->Digest(0, ckSHA256), ckSHA256, Data[0]));
    QVERIFY(Agrees(Run.Results()->Digest(3, ckMD5), ckMD5, Data[3]));
  }

  // A file blocked in its read is the one the progress names, however many
  // files the other readers read meanwhile. An abort returns at once; the
  // held file keeps its reader until the read returns, and the destructor
  // does not wait for that: it leaves the run, which then tells nobody of its
  // end. A run started after it waits, says so, and can be aborted.
  void abortInTheMiddleOfTheList() {
    std::vector<TListFile> Files = MakeFiles({1000, 2000, 3000, 4000, 5000}, AllFour, nullptr);
    THeldFile Held;
    TListRunOptions Options;
    Options.Readers = 2;
    Options.BeforeFile = [&](size_t File) {
      CountThread();
      if (File == 2) Held.Hold(File);
    };
    std::atomic<int> Ends = 0;
    QTRY_COMPARE(ThreadsLeftRunning(), 0);  // none left by an earlier test
    auto Run = std::make_unique<TListRun>([Files](const std::atomic<bool>&) { return Files; }, Options, nullptr,
                                          [&] { ++Ends; });
    QVERIFY(Held.WaitHeld());
    QTRY_COMPARE(Run->Progress().FilesDone, 4);
    QCOMPARE(Run->Progress().Current, 2);
    QCOMPARE(Run->CurrentFileName(), Files[2].FileName);

    TListRun Later([Files](const std::atomic<bool>&) { return Files; }, {}, nullptr, nullptr, {Run->EndedFuture()});
    QTRY_VERIFY(Later.Waiting());
    Later.RequestAbort();
    QTRY_VERIFY(Later.Ended());
    QVERIFY(!Later.Waiting());
    QVERIFY(Later.Stopped() && !Later.Planned());

    Run->RequestAbort();
    QTest::qWait(100);
    QVERIFY(!Run->Ended());  // the held file keeps its reader
    const std::shared_future<void> Ended = Run->EndedFuture();
    const auto Start = std::chrono::steady_clock::now();
    Run.reset();
    QVERIFY(std::chrono::steady_clock::now() - Start < 500ms);
    QCOMPARE(ThreadsLeftRunning(), 1);
    Held.Release();
    Ended.wait();
    QTRY_COMPARE(LiveThreads.load(), 0);
    QTRY_COMPARE(ThreadsLeftRunning(), 0);
    QCOMPARE(Ends.load(), 0);
  }

  void abortedRunTellsWhatItDid() {
    std::vector<TListFile> Files = MakeFiles({1000, 2000, 3000}, AllFour, nullptr);
    THeldFile Held;
    TListRunOptions Options;
    Options.Readers = 1;
    Options.BeforeFile = [&](size_t File) {
      if (File == 1) Held.Hold(File);
    };
    TListRun Run([Files](const std::atomic<bool>&) { return Files; }, Options, nullptr, nullptr);
    QVERIFY(Held.WaitHeld());
    Run.RequestAbort();
    Held.Release();
    QVERIFY(Run.EndedFuture().wait_for(60s) == std::future_status::ready);
    QVERIFY(Run.Stopped());
    QVERIFY(!Run.Error());
    QCOMPARE(Run.Results()->State(0), fsDone);
    QCOMPARE(Run.Results()->State(1), fsSized);  // aborted in its run: no result
    QCOMPARE(Run.Results()->State(2), fsSized);
  }

  // The planner runs on the run's thread after the runs before it; an error
  // there ends the run with it, and an abort reaches it.
  void planning() {
    std::promise<void> Earlier;
    std::atomic<bool> PlannedEarly = false;
    bool EarlierDone = false;
    TListRun Run(
        [&](const std::atomic<bool>&) {
          PlannedEarly = !EarlierDone;
          return std::vector<TListFile>{{FFiles.Write("one", "1"), AllFour}};
        },
        {}, nullptr, nullptr, {Earlier.get_future().share()});
    QTest::qWait(100);
    QVERIFY(!Run.Planned());
    EarlierDone = true;
    Earlier.set_value();
    QVERIFY(Run.EndedFuture().wait_for(60s) == std::future_status::ready);
    QVERIFY(!PlannedEarly);
    QCOMPARE(Run.Results()->State(0), fsDone);

    TListRun Failing([](const std::atomic<bool>&) -> std::vector<TListFile> { throw Exception("cannot plan"); }, {},
                     nullptr, nullptr);
    QVERIFY(Failing.EndedFuture().wait_for(60s) == std::future_status::ready);
    QVERIFY(!Failing.Planned());
    QVERIFY(Failing.Error());

    std::promise<void> Entered;
    TListRun Aborted(
        [&](const std::atomic<bool>& Abort) {
          Entered.set_value();
          while (!Abort) std::this_thread::sleep_for(1ms);
          return std::vector<TListFile>{{FFiles.Write("two", "2"), AllFour}};
        },
        {}, nullptr, nullptr);
    Entered.get_future().wait();
    Aborted.RequestAbort();
    QVERIFY(Aborted.EndedFuture().wait_for(60s) == std::future_status::ready);
    QVERIFY(Aborted.Stopped());
  }

  // Read from another thread while it goes, the progress never goes back and
  // never passes 100%; it counts bytes once they reach every digest.
  void progressOnlyGrows() {
    std::vector<TListFile> Files = MakeFiles({3 << 20, 100, 2 << 20, 0, 5 << 20, 70000}, AllFour, nullptr);
    TListRunOptions Options;
    Options.Readers = 3;
    Options.LargeFileSize = 1 << 20;
    Options.Run.Placement = Placed({{ckMD5, 1}, {ckSHA1, 1}, {ckSHA256, 2}});
    TListRun Run([Files](const std::atomic<bool>&) { return Files; }, Options, nullptr, nullptr);
    TListRun::TProgress Last;
    while (!Run.Ended()) {
      const TListRun::TProgress Now = Run.Progress();
      QVERIFY(Now.Taken >= Last.Taken && Now.Value >= Last.Value && Now.FilesDone >= Last.FilesDone);
      QVERIFY(Now.Value <= 1000 && (Now.Total == 0 || Now.Taken <= Now.Total));
      Last = Now;
      std::this_thread::yield();
    }
    QCOMPARE(Run.Progress().Value, 1000);
    QCOMPARE(Run.Progress().Total, int64_t((3 << 20) + 100 + (2 << 20) + (5 << 20) + 70000));
  }

  // Nothing to read, or only empty files: the run ends at once at 100%.
  void emptyLists() {
    const TFinishedRun None = RunToEnd({});
    QCOMPARE(None.Results->Count(), size_t(0));
    QCOMPARE(None.Progress.Value, 1000);
    const TFinishedRun Empty = RunToEnd(MakeFiles({0, 0}, AllFour, nullptr));
    QCOMPARE(Empty.Progress.Value, 1000);
    QVERIFY(Agrees(Empty.Results->Digest(1, ckMD5), ckMD5, QByteArray()));
  }
};

QTEST_GUILESS_MAIN(TestListRun)
#include "tst_listrun.moc"
