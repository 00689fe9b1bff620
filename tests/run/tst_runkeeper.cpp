#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "backgroundrun.h"
#include "listrun.h"
#include "readingthread.h"
#include "runkeeper.h"
#include "testfiles.h"

namespace {

using namespace std::chrono_literals;

const TChecksumSet SHA256Only = ChecksumBit(ckSHA256);

// Holds a run before a read (or a file) until released, as a read that blocks
// on a stalled share. The run's thread waits on a copy, so it may go on
// waiting after the test has left.
class THold {
 public:
  ~THold() { Release(); }
  std::function<void(int64_t)> AtRead(int64_t Offset) {
    return [Held = FHeld, Release = FReleased, Offset](int64_t At) {
      if (At != Offset) return;
      Held->Arrived();
      Release.wait();
    };
  }
  std::function<void(size_t)> AtFile() {
    return [Held = FHeld, Release = FReleased](size_t) {
      Held->Arrived();
      Release.wait();
    };
  }
  bool WaitHeld() const { return FHeld->Future.wait_for(60s) == std::future_status::ready; }
  void Release() {
    if (!FDone.exchange(true)) FRelease.set_value();
  }

 private:
  struct TArrival {
    std::once_flag Once;
    std::promise<void> Promise;
    std::shared_future<void> Future = Promise.get_future().share();
    void Arrived() {
      std::call_once(Once, [this] { Promise.set_value(); });
    }
  };
  const std::shared_ptr<TArrival> FHeld = std::make_shared<TArrival>();
  std::promise<void> FRelease;
  const std::shared_future<void> FReleased = FRelease.get_future().share();
  std::atomic<bool> FDone = false;
};

// What a keeper told its owner.
struct TTold {
  int Followed = 0;
  int Planned = 0;
  int Abandoned = 0;
  QStringList Ended;  // the file names of the runs told ended
};

using TKeeper = TRunKeeper<TBackgroundRun>;

void Listen(TKeeper& Keeper, TTold& Told) {
  Keeper.OnFollow = [&](TBackgroundRun&) { ++Told.Followed; };
  Keeper.OnEnded = [&](TBackgroundRun& Run) {
    QVERIFY(!Keeper.Running());
    QVERIFY(Run.Ended());
    Told.Ended << Run.FileName();
  };
  Keeper.OnAbandonedEnded = [&] { ++Told.Abandoned; };
}

void Start(TKeeper& Keeper, const QString& FileName, const TRunOptions& Options = {}) {
  Keeper.Start([&](const std::vector<std::shared_future<void>>& Before, const TRunNotices& Notices) {
    return std::make_unique<TBackgroundRun>(FileName, SHA256Only, Options, Notices.Ended, Before);
  });
}

}  // namespace

class TestRunKeeper : public QObject {
  Q_OBJECT

  TTestFiles FFiles;
  QString FFirst = FFiles.Write(QStringLiteral("first"), RandomBytes(1 << 20, 1));
  QString FSecond = FFiles.Write(QStringLiteral("second"), RandomBytes(1 << 20, 2));

 private slots:
  // A run is followed until it ends; its end is told once, with the keeper
  // idle, and then nothing is left.
  void followsUntilEnded() {
    TKeeper Keeper(1ms);
    TTold Told;
    Listen(Keeper, Told);
    THold Hold;
    TRunOptions Options;
    Options.BeforeRead = Hold.AtRead(65536);
    Start(Keeper, FFirst, Options);
    QVERIFY(Keeper.Running());
    QVERIFY(Hold.WaitHeld());
    QTRY_VERIFY(Told.Followed >= 2);
    Hold.Release();
    QTRY_COMPARE(Told.Ended, QStringList{FFirst});
    QVERIFY(!Keeper.AnyLeft());
    const int Followed = Told.Followed;
    QTest::qWait(20);
    QCOMPARE(Told.Followed, Followed);  // not followed once ended
  }

  // Aborted while its read blocks, a run is abandoned at once: the owner is
  // idle. The next run waits for it (Blocking names it) and reads only once
  // it has ended; the abandoned run's late end notice ends nothing but
  // itself, and the current run's end is told as its own.
  void abortWhileBlockedAndWaitForIt() {
    TKeeper Keeper(1ms);
    TTold Told;
    Listen(Keeper, Told);
    THold Hold;
    TRunOptions Blocked;
    Blocked.BeforeRead = Hold.AtRead(65536);
    Start(Keeper, FFirst, Blocked);
    QVERIFY(Hold.WaitHeld());
    QVERIFY(Keeper.Abort());
    QVERIFY(!Keeper.Running());
    QVERIFY(!Keeper.Abort());
    QCOMPARE(Keeper.Abandoned(), 1);
    QVERIFY(Keeper.AnyLeft());
    const TBackgroundRun* First = Keeper.Blocking();
    QVERIFY(First);
    QCOMPARE(First->FileName(), FFirst);

    std::atomic<bool> SecondRead = false;
    TRunOptions Counted;
    Counted.BeforeRead = [&](int64_t) { SecondRead = true; };
    Start(Keeper, FSecond, Counted);
    QTRY_VERIFY(Keeper.Current()->Waiting());
    QTest::qWait(50);
    QVERIFY(!SecondRead);
    QVERIFY(Told.Ended.isEmpty());

    Hold.Release();
    QTRY_COMPARE(Told.Abandoned, 1);
    QCOMPARE(Keeper.Abandoned(), 0);
    QVERIFY(!Keeper.Blocking());
    QTRY_COMPARE(Told.Ended, QStringList{FSecond});
    QVERIFY(SecondRead);
    QVERIFY(!Keeper.AnyLeft());
  }

  // A run whose end notice is on its way when the next one starts: the
  // notice is the first run's, and the second run stays current.
  void lateNoticeOfAnEndedRun() {
    TKeeper Keeper;
    TTold Told;
    Listen(Keeper, Told);
    Start(Keeper, FFirst);
    Keeper.Current()->EndedFuture().wait();  // ended, its notice not delivered yet
    THold Hold;
    TRunOptions Blocked;
    Blocked.BeforeRead = Hold.AtRead(0);
    Start(Keeper, FSecond, Blocked);  // aborts the first
    QVERIFY(Hold.WaitHeld());
    QTRY_COMPARE(Told.Abandoned, 1);
    QVERIFY(Told.Ended.isEmpty());
    QVERIFY(Keeper.Running());
    Hold.Release();
    QTRY_COMPARE(Told.Ended, QStringList{FSecond});
  }

  // A list run tells its plan before its end; an abandoned one tells
  // neither, even when its plan and end come after the abort.
  void plannedForTheCurrentRunOnly() {
    TRunKeeper<TListRun> Keeper;
    QStringList Told;
    Keeper.OnPlanned = [&](TListRun& Run) {
      QVERIFY(Run.Planned());
      Told << QStringLiteral("planned");
    };
    Keeper.OnEnded = [&](TListRun&) { Told << QStringLiteral("ended"); };
    const std::vector<TListFile> Files{{FFirst, SHA256Only}, {FSecond, SHA256Only}};
    THold Hold;
    const auto Start = [&](bool Held) {
      Keeper.Start([&](const std::vector<std::shared_future<void>>& Before, const TRunNotices& Notices) {
        const auto Plan = [Files, Held, Wait = Hold.AtFile()](const std::atomic<bool>&) {
          if (Held) Wait(0);
          return Files;
        };
        return std::make_unique<TListRun>(Plan, TListRunOptions{}, Notices.Planned, Notices.Ended, Before);
      });
    };
    Start(true);
    QVERIFY(Hold.WaitHeld());
    Keeper.Abort();
    Hold.Release();
    QTRY_COMPARE(Keeper.Abandoned(), 0);
    QVERIFY(Told.isEmpty());
    Start(false);
    QTRY_COMPARE(Told, (QStringList{QStringLiteral("planned"), QStringLiteral("ended")}));
  }

  // Destroyed with a current run and an abandoned one both blocked in their
  // reads, the keeper returns without waiting for them; their threads end
  // later, tell nobody, and then nothing is left running.
  void destroyedWithRunsLeft() {
    THold First;
    THold Second;
    bool Told = false;
    {
      TKeeper Keeper;
      Keeper.OnEnded = [&](TBackgroundRun&) { Told = true; };
      Keeper.OnAbandonedEnded = [&] { Told = true; };
      TRunOptions Options;
      Options.BeforeRead = First.AtRead(0);
      Start(Keeper, FFirst, Options);
      QVERIFY(First.WaitHeld());
      Keeper.Abort();
      // Not waiting for the first: its own read is held at once.
      Keeper.Start([&](const std::vector<std::shared_future<void>>&, const TRunNotices& Notices) {
        TRunOptions Held;
        Held.BeforeRead = Second.AtRead(0);
        return std::make_unique<TBackgroundRun>(FSecond, SHA256Only, Held, Notices.Ended);
      });
      QVERIFY(Second.WaitHeld());
    }
    QCOMPARE(ThreadsLeftRunning(), 2);
    First.Release();
    Second.Release();
    QTRY_COMPARE(ThreadsLeftRunning(), 0);
    QCoreApplication::processEvents();
    QVERIFY(!Told);
  }

  // Join, for a program's end: by a deadline it says whether everything
  // ended; once the read returns it waits for the abandoned run and joins
  // its thread, leaving nothing.
  void join() {
    TKeeper Keeper;
    TTold Told;
    Listen(Keeper, Told);
    THold Hold;
    TRunOptions Options;
    Options.BeforeRead = Hold.AtRead(65536);
    Start(Keeper, FFirst, Options);
    QVERIFY(Hold.WaitHeld());
    Keeper.Abort();
    QVERIFY(!Keeper.Join(TReadingThread::TClock::now() + 20ms));
    QCOMPARE(Keeper.Abandoned(), 1);
    std::thread Releaser([&] {
      std::this_thread::sleep_for(20ms);
      Hold.Release();
    });
    QVERIFY(Keeper.Join());
    Releaser.join();
    QVERIFY(!Keeper.AnyLeft());
    QCOMPARE(ThreadsLeftRunning(), 0);
    // Its end notice, delivered now, finds nothing to let go.
    QCoreApplication::processEvents();
    QCOMPARE(Told.Abandoned, 0);
    QVERIFY(Told.Ended.isEmpty());

    // A current run is waited for and stays current: its end is told as usual.
    Start(Keeper, FSecond);
    QVERIFY(Keeper.Join());
    QVERIFY(Keeper.Running());
    QTRY_COMPARE(Told.Ended, QStringList{FSecond});
  }

  // A factory that throws leaves the keeper as it was, but for the abort
  // of the run that was current.
  void factoryThrows() {
    TKeeper Keeper;
    TTold Told;
    Listen(Keeper, Told);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             Keeper.Start([](const std::vector<std::shared_future<void>>&,
                                             const TRunNotices&) -> std::unique_ptr<TBackgroundRun> {
                               throw std::runtime_error("no run");
                             }));
    QVERIFY(!Keeper.AnyLeft());
    Start(Keeper, FFirst);
    QTRY_COMPARE(Told.Ended, QStringList{FFirst});
  }
};

QTEST_GUILESS_MAIN(TestRunKeeper)
#include "tst_runkeeper.moc"
