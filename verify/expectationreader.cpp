#include "expectationreader.h"

#include <mutex>
#include <optional>

#include "checklist.h"
#include "readingthread.h"

namespace {

// What a job's thread shares with the reader: it may outlive the reader,
// blocked in a read, and then posts nothing.
struct TJobState {
  std::atomic<bool> Cancelled{false};
  std::mutex Lock;
  TMailbox* Deliveries;  // none once the reader is going
  explicit TJobState(TMailbox* To) : Deliveries(To) {}
};

}  // namespace

struct TExpectationReader::TJob {
  TJob(std::shared_ptr<TJobState> Shared, std::function<void()> Body)
      : State(std::move(Shared)), Thread(std::move(Body)) {}
  // From the first cancel on, which makes it stale.
  void Cancel() {
    State->Cancelled = true;
    if (!CancelledAt) CancelledAt = TReadingThread::TClock::now();
  }
  const std::shared_ptr<TJobState> State;
  std::optional<TReadingThread::TClock::time_point> CancelledAt;
  TReadingThread Thread;
};

TExpectationReader::TExpectationReader(QObject* Parent) : QObject(Parent) {}

TExpectationReader::~TExpectationReader() {
  // A result a job has not posted yet is not posted; one posted is dropped
  // with the mailbox.
  for (const auto& Job : FJobs) {
    Job->Cancel();
    const std::lock_guard Lock(Job->State->Lock);
    Job->State->Deliveries = nullptr;
  }
  // A job stale for a while is in a read that does not return: no wait.
  for (const auto& Job : FJobs) Job->Thread.JoinOrLeave(*Job->CancelledAt + JoinGrace);
}

quint64 TExpectationReader::SearchBeside(const QString& FileName) {
  return Start([this, FileName](const std::atomic<bool>& Cancelled, quint64 Request) -> TDelivery {
    return [this, Request, Expectation = ExpectationBeside(FileName, &Cancelled)] { emit Ready(Request, Expectation); };
  });
}

quint64 TExpectationReader::ReadChosen(const QString& ChecksumFileName, const QString& FileBaseName) {
  return Start(
      [this, ChecksumFileName, FileBaseName](const std::atomic<bool>& Cancelled, quint64 Request) -> TDelivery {
        return [this, Request, Expectation = ExpectationOfFile(ChecksumFileName, FileBaseName, &Cancelled)] {
          emit Ready(Request, Expectation);
        };
      });
}

quint64 TExpectationReader::CountListed(const QString& FileName) {
  return Start([this, FileName](const std::atomic<bool>&, quint64 Request) -> TDelivery {
    return [this, Request, Count = ListedFileCount(FileName)] { emit Counted(Request, Count); };
  });
}

void TExpectationReader::Cancel() {
  ++FNewest;
  FBusy = false;
  for (const auto& Job : FJobs) Job->Cancel();
  ReapFinished();
}

quint64 TExpectationReader::Start(std::function<TDelivery(const std::atomic<bool>& Cancelled, quint64 Request)> Work) {
  Cancel();
  const quint64 Request = FNewest;
  FBusy = true;
  auto State = std::make_shared<TJobState>(&FDeliveries);
  // The thread holds what it reads with; what it returns names the reader
  // but runs only on the reader's thread, from the mailbox.
  auto Job = std::make_unique<TJob>(State, [this, State, Request, Work = std::move(Work), BeforeRead = BeforeRead] {
    if (BeforeRead) BeforeRead();
    TDelivery Delivery = Work(State->Cancelled, Request);
    const std::lock_guard Lock(State->Lock);
    if (!State->Cancelled && State->Deliveries)
      State->Deliveries->Post([this, Request, Delivery = std::move(Delivery)] { Deliver(Request, Delivery); });
  });
  FJobs.push_back(std::move(Job));
  return Request;
}

void TExpectationReader::Deliver(quint64 Request, const TDelivery& Delivery) {
  ReapFinished();
  if (Request != FNewest) return;
  FBusy = false;
  Delivery();
}

void TExpectationReader::ReapFinished() {
  for (auto Job = FJobs.begin(); Job != FJobs.end();) {
    if ((*Job)->Thread.Ended()) {
      (*Job)->Thread.JoinOrLeave(TReadingThread::TClock::now());
      Job = FJobs.erase(Job);
    } else {
      ++Job;
    }
  }
}
