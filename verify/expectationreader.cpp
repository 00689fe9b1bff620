#include "expectationreader.h"

#include "checklist.h"

#include <thread>

struct TExpectationReader::TJob {
  std::atomic<bool> Cancelled{false};
  std::atomic<bool> Done{false};
  std::thread Thread;
};

TExpectationReader::TExpectationReader(QObject* Parent) : QObject(Parent) {}

TExpectationReader::~TExpectationReader() {
  // A result a job posts from here on is dropped with the mailbox.
  for (const auto& Job : FJobs) Job->Cancelled = true;
  for (const auto& Job : FJobs) Job->Thread.join();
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
  for (const auto& Job : FJobs) Job->Cancelled = true;
  ReapFinished();
}

quint64 TExpectationReader::Start(std::function<TDelivery(const std::atomic<bool>& Cancelled, quint64 Request)> Work) {
  Cancel();
  const quint64 Request = FNewest;
  FBusy = true;
  auto Job = std::make_shared<TJob>();
  // The thread owns what it reads with; the reader outlives it (see the destructor).
  Job->Thread = std::thread([this, Job = Job.get(), Request, Work = std::move(Work)] {
    TDelivery Delivery = Work(Job->Cancelled, Request);
    if (!Job->Cancelled) FDeliveries.Post([this, Request, Delivery = std::move(Delivery)] { Deliver(Request, Delivery); });
    Job->Done = true;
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
    if ((*Job)->Done) {
      (*Job)->Thread.join();
      Job = FJobs.erase(Job);
    } else {
      ++Job;
    }
  }
}
