#pragma once

#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "calculation.h"
#include "checksum.h"
#include "readingthread.h"

// One file of a list: the name it is opened by, and what to calculate of it.
struct TListFile {
  QString FileName;
  TChecksumSet Checksums = 0;
};

// How far the run is with a file. A file that is not there (also a
// dangling symbolic link, or a path through something that is not a folder)
// is missing; one that is there but could not be opened or read whole, or
// changed while it was read, is unreadable.
enum TFileState : uint8_t { fsPending, fsSized, fsDone, fsMissing, fsUnreadable };

// What a run found of each file of its list, by the file's index. The run's
// threads write it, one writer per file; any thread may read it: a file's
// fields are there once its state says so (the state is published after
// them). Digests are kept as bytes, so a long list costs its digests and
// not their texts.
class TListResults {
 public:
  explicit TListResults(const std::vector<TListFile>& Files);
  TListResults(const TListResults&) = delete;
  TListResults& operator=(const TListResults&) = delete;

  size_t Count() const { return FCount; }
  TFileState State(size_t File) const { return TFileState(FStates[File].load(std::memory_order_acquire)); }
  // Once the state is fsSized or fsDone: its size (at the end, the bytes read).
  int64_t Size(size_t File) const { return FSizes[File].load(std::memory_order_relaxed); }
  // Once fsDone: the bytes of Checksum's result; empty for one not calculated.
  QByteArrayView Digest(size_t File, TChecksum Checksum) const;
  // Once fsMissing or fsUnreadable: why, naming the file.
  QString Reason(size_t File) const;

  // The run's side.
  void SetSized(size_t File, int64_t Size);
  void SetDone(size_t File, int64_t Size, const TChecksumResults& Results);
  void SetFailed(size_t File, TFileState State, const QString& Reason);

 private:
  const size_t FCount;
  std::unique_ptr<std::atomic<uint8_t>[]> FStates;
  std::unique_ptr<std::atomic<int64_t>[]> FSizes;
  // By checksum: FCount slots of its bytes, only for a checksum some file asks for.
  std::vector<unsigned char> FDigests[ChecksumCount];
  std::vector<TChecksumSet> FCalculated;
  mutable std::mutex FReasonsLock;
  std::unordered_map<size_t, QString> FReasons;  // few files fail
};

// Files from this size on are read one at a time, each with the one-file
// run's placement of the digests over the CPUs, when that placement uses
// more than one thread; smaller ones are read one per CPU at once, each
// thread feeding all of a file's digests itself.
constexpr int64_t LargeFileSize = 16 << 20;

struct TListRunOptions {
  // Threads that read files at once; 0: one per CPU this process may use.
  int Readers = 0;
  int64_t LargeFileSize = ::LargeFileSize;
  // For each file's run: a placement to force on large files, the seams
  // before reads and pieces (called on several threads at once), the clock.
  TRunOptions Run;
  // Called on a reading thread before it opens file File: a test blocks or
  // fails a file there.
  std::function<void(size_t File)> BeforeFile;
};

// The files a run reads, and the caller's own findings, worked out on the
// run's thread before it reads anything: a checksum file read and its
// signature checked, a folder walked. Given whether an abort was asked for.
using TListPlanner = std::function<std::vector<TListFile>(const std::atomic<bool>& AbortRequested)>;

// A list of files read on threads of their own: every file once, in the
// order given, as many at once as there are CPUs (see LargeFileSize); the
// thread that starts it only handles events, reads the progress when it
// likes and is told when the run has been planned and when it has ended.
// Every way the run ends (done, abort, destruction, error) joins every
// thread it started that can be joined; the destructor asks it to stop and
// waits JoinGrace from the abort at most: a run blocked in a read is left
// to end when that read returns, or with the process, and tells nobody.
class TListRun {
 public:
  struct TProgress {
    int32_t Value = -1;  // tenths of a percent of the bytes; -1 before the sizes are known
    int64_t Taken = 0;   // bytes that have reached every digest
    int64_t Total = 0;   // bytes of all files, once sized
    int64_t FilesDone = 0;
    int64_t Files = 0;
    // A file being read now, the one started first of those; -1 for none.
    int64_t Current = -1;
    // When on the run's clock a byte last reached every digest of a file
    // (the start before the first).
    int64_t LastMoved = 0;
  };

  // Starts the run: it waits for every run in Before to end, then plans,
  // sizes every file (its state fsSized, or fsMissing / fsUnreadable; the
  // readers share the sizing), and reads them. OnPlanned and OnEnded are called on the run's thread; they
  // must not call back into this object but to post a notice.
  TListRun(TListPlanner Plan, const TListRunOptions& Options, std::function<void()> OnPlanned,
           std::function<void()> OnEnded, const std::vector<std::shared_future<void>>& Before = {});
  ~TListRun();
  TListRun(const TListRun&) = delete;
  TListRun& operator=(const TListRun&) = delete;

  // Asks the run to stop after the pieces it is on; it returns at once.
  void RequestAbort();
  bool AbortRequested() const;

  // Still waiting for an earlier run in Before to end.
  bool Waiting() const;
  // Once Planned: the files' results (as they come) and how many files.
  bool Planned() const;
  std::shared_ptr<const TListResults> Results() const;
  TProgress Progress() const;
  // Once Planned: the name of the file Progress names Current; empty for none.
  QString CurrentFileName() const;

  // The clock the run's statistics use (the options' own, if they name
  // one), when the run started, and (once Ended) when it ended.
  int64_t Milliseconds() const;
  int64_t StartTime() const;
  int64_t EndTime() const;

  std::shared_future<void> EndedFuture() const;
  bool Ended() const;
  // Once Ended: whether it stopped for an abort before every file was read,
  // and the error that ended it (in planning, or a failure of the run
  // itself; a file that cannot be read is only that file's state).
  bool Stopped() const;
  std::exception_ptr Error() const;

 private:
  // The run itself, shared with its thread, so that a thread left blocked
  // in a read outlives this object safely.
  class TCore;
  const std::shared_ptr<TCore> FCore;
  TReadingThread FThread;  // last: it starts once everything it uses exists
};
