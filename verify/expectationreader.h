#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <memory>

#include "expected.h"
#include "mailbox.h"

// Reads what checksum files expect of a file on threads of its own, so that
// a large folder or slow disk never holds up the thread that asks: the
// search beside the file, a checksum file the user chose, or how many files
// a checksum file lists. Only the newest
// request is answered: a new request, Cancel or the reader's end makes the
// older ones stale, and their results are dropped.
class TExpectationReader : public QObject {
  Q_OBJECT

 public:
  explicit TExpectationReader(QObject* Parent = nullptr);
  // Stops what still runs and waits JoinGrace for it at most: a job blocked
  // in a read that does not return (a dead share) is left to end on its
  // own, and its result is dropped.
  ~TExpectationReader() override;
  TExpectationReader(const TExpectationReader&) = delete;
  TExpectationReader& operator=(const TExpectationReader&) = delete;

  // Each returns the request's number, as Ready will name it.
  quint64 SearchBeside(const QString& FileName);
  quint64 ReadChosen(const QString& ChecksumFileName, const QString& FileBaseName);
  // How many files a file lists, if it is a checksum file (ListedFileCount).
  quint64 CountListed(const QString& FileName);
  void Cancel();
  // Whether the newest request is still unanswered.
  bool Busy() const { return FBusy; }

  // Called on a job's thread before it reads: a test blocks there as a read
  // of a dead share would. Taken by each job as it starts.
  std::function<void()> BeforeRead;

 signals:
  // On the reader's thread, once for the newest request.
  void Ready(quint64 Request, const TExpectation& Expectation);
  void Counted(quint64 Request, qsizetype Count);

 private:
  struct TJob;
  // Work runs on a thread of its own; what it returns is called on the
  // reader's thread, for the newest request only.
  using TDelivery = std::function<void()>;
  quint64 Start(std::function<TDelivery(const std::atomic<bool>& Cancelled, quint64 Request)> Work);
  void Deliver(quint64 Request, const TDelivery& Delivery);
  void ReapFinished();

  std::list<std::unique_ptr<TJob>> FJobs;
  TMailbox FDeliveries{this};  // from the jobs' threads; a child, so it moves with the reader
  quint64 FNewest = 0;
  bool FBusy = false;
};
