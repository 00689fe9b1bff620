#include "mailbox.h"

void TMailbox::Post(std::function<void()> Call) {
  {
    const std::lock_guard Lock(FLock);
    FCalls.push_back(std::move(Call));
  }
  // By name: the event Qt queues carries nothing of the sender's.
  QMetaObject::invokeMethod(this, "DeliverOne", Qt::QueuedConnection);
}

void TMailbox::DeliverOne() {
  std::function<void()> Call;
  {
    const std::lock_guard Lock(FLock);
    if (FCalls.empty()) return;
    Call = std::move(FCalls.front());
    FCalls.pop_front();
  }
  Call();
}
