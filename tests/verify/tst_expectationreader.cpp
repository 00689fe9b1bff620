#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "expectationreader.h"
#include "readingthread.h"
#include "testfiles.h"

namespace {

const QByteArray SHA256 = "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225";

}  // namespace

class TestExpectationReader : public QObject {
  Q_OBJECT

  TTestFiles FFiles;

  // A folder where the search has something to read: file.iso, listed by
  // Count checksum files of Size bytes each.
  QString Folder(const QString& Name, int Count, qsizetype Size) {
    const QString File = FFiles.Write(Name + "/file.iso", "123456789");
    for (int I = 0; I < Count; ++I) {
      QByteArray Content = SHA256 + "  file.iso\n";
      Content += QByteArray(Size - Content.size(), '#');
      FFiles.Write(QStringLiteral("%1/%2-SHA256SUMS").arg(Name).arg(I, 2, 10, QLatin1Char('0')), Content);
    }
    return File;
  }

 private slots:
  void answersOnTheAskingThread() {
    const QString File = Folder("one", 1, 100);
    TExpectationReader Reader;
    QSignalSpy Ready(&Reader, &TExpectationReader::Ready);
    const quint64 Request = Reader.SearchBeside(File);
    QVERIFY(Reader.Busy());
    QVERIFY(Ready.wait(5000));
    QCOMPARE(Ready.size(), 1);
    QCOMPARE(Ready[0][0].value<quint64>(), Request);
    const auto Expectation = Ready[0][1].value<TExpectation>();
    QCOMPARE(Expectation.Read, QStringList{"00-SHA256SUMS"});
    QCOMPARE(Expectation.Claims.size(), 1);
    QVERIFY(!Reader.Busy());

    const quint64 Chosen = Reader.ReadChosen(FFiles.Path("one/00-SHA256SUMS"), "other.iso");
    QVERIFY(Ready.wait(5000));
    QCOMPARE(Ready[1][0].value<quint64>(), Chosen);
    QCOMPARE(Judge(Ready[1][1].value<TExpectation>(), "other.iso", std::nullopt).Text,
             "No line for other.iso (in 00-SHA256SUMS)");
  }

  // A result for a file the user has left, or a search cancelled, never arrives.
  void onlyTheNewestIsAnswered() {
    const QString Slow = Folder("slow", 12, MaxChecksumFileSize);
    const QString Quick = Folder("quick", 1, 100);
    TExpectationReader Reader;
    QSignalSpy Ready(&Reader, &TExpectationReader::Ready);
    Reader.SearchBeside(Slow);
    const quint64 Newest = Reader.SearchBeside(Quick);
    QVERIFY(Ready.wait(5000));
    QTest::qWait(300);
    QCOMPARE(Ready.size(), 1);
    QCOMPARE(Ready[0][0].value<quint64>(), Newest);

    Reader.SearchBeside(Slow);
    Reader.Cancel();
    QVERIFY(!Reader.Busy());
    QVERIFY(!Ready.wait(500));
    QCOMPARE(Ready.size(), 1);
  }

  // Destroyed while it reads: its threads stop, joined or left, and none
  // posts to it after.
  void endsWithItsThreads() {
    const QString Slow = Folder("ending", 12, MaxChecksumFileSize);
    for (int I = 0; I < 3; ++I) {
      TExpectationReader Reader;
      Reader.SearchBeside(Slow);
      Reader.SearchBeside(Slow);
    }
  }

  // A read that never returns (a dead share) does not hold up the reader's
  // end: the job is left, its answer never arrives, and it ends on what it
  // holds once the read returns.
  void leavesAJobBlockedInARead() {
    const QString File = Folder("dead", 1, 100);
    struct TStall {
      std::promise<void> Unblock;
      std::shared_future<void> Unblocked = Unblock.get_future().share();
      std::atomic<bool> Blocked = false;
    };
    const auto Stall = std::make_shared<TStall>();
    QTRY_COMPARE(ThreadsLeftRunning(), 0);  // none left by an earlier test
    auto Reader = std::make_unique<TExpectationReader>();
    Reader->BeforeRead = [Stall] {
      Stall->Blocked = true;
      Stall->Unblocked.wait();
    };
    Reader->CountListed(FFiles.Path("dead/00-SHA256SUMS"));
    Reader->BeforeRead = nullptr;
    QTRY_VERIFY(Stall->Blocked);
    // Another request meanwhile is answered: the blocked one holds nobody.
    Reader->SearchBeside(File);
    QSignalSpy Ready(Reader.get(), &TExpectationReader::Ready);
    QVERIFY(Ready.wait(5000));
    Reader->CountListed(FFiles.Path("dead/00-SHA256SUMS"));
    Reader->BeforeRead = [Stall] { Stall->Unblocked.wait(); };
    Reader->CountListed(FFiles.Path("dead/00-SHA256SUMS"));
    const auto Start = std::chrono::steady_clock::now();
    Reader.reset();
    QVERIFY(std::chrono::steady_clock::now() - Start < std::chrono::milliseconds(500));
    QVERIFY(ThreadsLeftRunning() >= 2);
    Stall->Unblock.set_value();
    QTRY_COMPARE(ThreadsLeftRunning(), 0);
  }
};

QTEST_GUILESS_MAIN(TestExpectationReader)
#include "tst_expectationreader.moc"
