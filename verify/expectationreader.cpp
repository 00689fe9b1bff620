#include "expectationreader.h"

#include <thread>

struct TExpectationReader::TJob {
  std::atomic<bool> Cancelled{false};
  std::atomic<bool> Done{false};
  std::thread Thread;
};

TExpectationReader::TExpectationReader(QObject* Parent) : QObject(Parent) {}

TExpectationReader::~TExpectationReader() {
  // Every result a job posts from here on goes with this object's events.
  for (const auto& Job : FJobs) Job->Cancelled = true;
  for (const auto& Job : FJobs) Job->Thread.join();
}

quint64 TExpectationReader::SearchBeside(const QString& FileName) {
  return Start([FileName](const std::atomic<bool>& Cancelled) { return ExpectationBeside(FileName, &Cancelled); });
}

quint64 TExpectationReader::ReadChosen(const QString& ChecksumFileName, const QString& FileBaseName) {
  return Start([ChecksumFileName, FileBaseName](const std::atomic<bool>& Cancelled) {
    return ExpectationOfFile(ChecksumFileName, FileBaseName, &Cancelled);
  });
}

void TExpectationReader::Cancel() {
  ++FNewest;
  FBusy = false;
  for (const auto& Job : FJobs) Job->Cancelled = true;
  ReapFinished();
}

quint64 TExpectationReader::Start(std::function<TExpectation(const std::atomic<bool>& Cancelled)> Work) {
  Cancel();
  const quint64 Request = FNewest;
  FBusy = true;
  auto Job = std::make_shared<TJob>();
  // The thread owns what it reads with; the reader outlives it (see the destructor).
  Job->Thread = std::thread([this, Job = Job.get(), Request, Work = std::move(Work)] {
    TExpectation Expectation = Work(Job->Cancelled);
    if (!Job->Cancelled)
      QMetaObject::invokeMethod(
          this, [this, Request, Expectation = std::move(Expectation)] { Deliver(Request, Expectation); },
          Qt::QueuedConnection);
    Job->Done = true;
  });
  FJobs.push_back(std::move(Job));
  return Request;
}

void TExpectationReader::Deliver(quint64 Request, const TExpectation& Expectation) {
  ReapFinished();
  if (Request != FNewest) return;
  FBusy = false;
  emit Ready(Request, Expectation);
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
