#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "mailbox.h"

class TestMailbox : public QObject {
  Q_OBJECT

 private slots:
  // Calls from two threads run on the mailbox's thread, each sender's in its
  // order, and see what the sender wrote before it posted. Under
  // ThreadSanitizer a hand-over it cannot see is reported here: a closure
  // queued through Qt alone is, nearly every run.
  void callsRunInOrderOnItsThread() {
    TMailbox Mailbox;
    constexpr int PerSender = 200;
    std::vector<int> Seen[2];
    bool OnOtherThread = false;
    std::vector<std::thread> Senders;
    const auto JoinSenders = qScopeGuard([&] {
      for (std::thread& Sender : Senders) Sender.join();
    });
    for (int Sender = 0; Sender < 2; ++Sender)
      Senders.emplace_back([&, Sender] {
        for (int I = 0; I < PerSender; ++I) {
          auto Written = std::make_unique<int>(I);  // plain memory, no atomics
          Mailbox.Post([&, Sender, Value = std::shared_ptr<int>(std::move(Written))] {
            OnOtherThread |= QThread::currentThread() != Mailbox.thread();
            Seen[Sender].push_back(*Value);
          });
          // Spread out, so that calls arrive while earlier ones are run.
          std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
      });
    // Not joined first: a join would order the senders' writes before the
    // calls by itself.
    QTRY_VERIFY(Seen[0].size() == PerSender && Seen[1].size() == PerSender);
    QVERIFY(!OnOtherThread);
    for (const std::vector<int>& Values : Seen)
      for (int I = 0; I < PerSender; ++I) QCOMPARE(Values[size_t(I)], I);
  }

  // A mailbox deleted with calls waiting drops them unrun, and what they hold.
  void deletedWithCallsWaiting() {
    bool Ran = false;
    auto Held = std::make_shared<int>(1);
    {
      TMailbox Mailbox;
      std::thread([&, Held] { Mailbox.Post([&Ran, Held] { Ran = true; }); }).join();
    }
    QCOMPARE(Held.use_count(), 1);
    QCoreApplication::processEvents();
    QVERIFY(!Ran);
  }
};

QTEST_GUILESS_MAIN(TestMailbox)
#include "tst_mailbox.moc"
