#include "runkeeper.h"

#include <QTimer>

#include "mailbox.h"

TRunKeeperBase::TRunKeeperBase(std::chrono::milliseconds FollowInterval)
    : FNotices(std::make_unique<TMailbox>()), FFollowTimer(std::make_unique<QTimer>()) {
  FFollowTimer->setInterval(FollowInterval);
  QObject::connect(FFollowTimer.get(), &QTimer::timeout, FFollowTimer.get(), [this] { Follow(); });
}

// Here the runs are gone already (the derived part is): no thread posts any
// more, and what it posted is dropped with the mailbox.
TRunKeeperBase::~TRunKeeperBase() = default;

TRunNotices TRunKeeperBase::NoticesFor(uint64_t Serial) {
  TMailbox* const Notices = FNotices.get();
  return {[this, Notices, Serial] { Notices->Post([this, Serial] { Planned(Serial); }); },
          [this, Notices, Serial] { Notices->Post([this, Serial] { Ended(Serial); }); }};
}

void TRunKeeperBase::StartFollowing() { FFollowTimer->start(); }
void TRunKeeperBase::StopFollowing() { FFollowTimer->stop(); }
