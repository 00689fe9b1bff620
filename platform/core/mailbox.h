#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

// Calls handed in from any thread, run one by one, in order, on the thread
// the mailbox belongs to, as a queued connection would run them. A call and
// everything its sender did before Post reach that thread through a
// std::mutex, not only through Qt's event queue: Qt synchronises its queue
// with futexes ThreadSanitizer does not see, so a closure handed over by Qt
// alone looks to it like a race.
// Calls still waiting when the mailbox is deleted are dropped unrun. A
// sender must not Post after that: its owner ends the sending threads first.
class TMailbox : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  void Post(std::function<void()> Call);

 private:
  Q_INVOKABLE void DeliverOne();

  std::mutex FLock;
  std::deque<std::function<void()>> FCalls;
};
