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

// The checksums of a set, one bit per TChecksum.
using TChecksumSet = uint8_t;
constexpr TChecksumSet ChecksumBit(TChecksum Checksum) { return TChecksumSet(1u << Checksum); }
TChecksumSet ChecksumSetOf(const TAlgorithms& Algorithms);
TAlgorithms AlgorithmsOf(TChecksumSet Checksums);

// The bytes of a checksum's result: 4 for CRC-32, 16 for MD5, ...
constexpr int ChecksumBytes(TChecksum Checksum) { return ChecksumDigits(Checksum) / 2; }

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
  // Once fsDone: the result of Checksum, upper-case hex; empty for one not calculated.
  QString Hex(size_t File, TChecksum Checksum) const;
  QByteArrayView Digest(size_t File, TChecksum Checksum) const;
  // Once fsMissing or fsUnreadable: why, naming the file.
  QString Reason(size_t File) const;

  // The run's side.
  void SetSized(size_t File, int64_t Size);
  void SetDone(size_t File, int64_t Size, const TChecksumTexts& Texts);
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
// thread it started; the destructor asks it to stop and waits, so a run
// blocked in a read ends when that read returns.
class TListRun {
 public:
  struct TProgress {
    int32_t Value = -1;  // tenths of a percent of the bytes; -1 before the sizes are known
    int64_t Taken = 0;   // bytes that have reached every digest
    int64_t Total = 0;   // bytes of all files, once sized
    int64_t FilesDone = 0;
    int64_t Files = 0;
    int64_t Current = -1;  // the file read most recently started; -1 for none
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
  bool AbortRequested() const { return FAbortRequested.load(std::memory_order_relaxed); }

  // Once Planned: the files' results (as they come) and how many files.
  bool Planned() const { return FPlanned.load(std::memory_order_acquire); }
  std::shared_ptr<const TListResults> Results() const { return FResults; }
  TProgress Progress() const;

  // The clock the run's statistics use (the options' own, if they name
  // one), when the run started, and (once Ended) when it ended.
  int64_t Milliseconds() const { return FClock ? FClock() : MonotonicMilliseconds(); }
  int64_t StartTime() const { return FStartTime; }
  int64_t EndTime() const { return FEndTime; }

  std::shared_future<void> EndedFuture() const { return FEndedFuture; }
  bool Ended() const { return FEnded.load(std::memory_order_acquire); }
  // Once Ended: whether it stopped for an abort before every file was read,
  // and the error that ended it (in planning, or a failure of the run
  // itself; a file that cannot be read is only that file's state).
  bool Stopped() const { return FStopped; }
  std::exception_ptr Error() const { return FError; }

 private:
  class TFileHost;
  class TGate;

  void Execute(TListPlanner Plan, std::vector<std::shared_future<void>> Before);
  void SizeFiles();
  void ReadFiles();
  void ReadFile(size_t File, const TPlacement& Placement);
  // Whether File is read alone, and then with which placement.
  bool IsLarge(size_t File, TPlacement& Placement) const;
  void Fail(std::exception_ptr Error);

  const TListRunOptions FOptions;
  const std::function<void()> FOnPlanned;
  const std::function<void()> FOnEnded;
  const std::function<int64_t()> FClock;
  const int64_t FStartTime;
  int64_t FEndTime = 0;
  std::atomic<bool> FAbortRequested = false;
  std::atomic<bool> FPlanned = false;
  // Written by the run's thread before FPlanned, read after it.
  std::vector<TListFile> FFiles;
  std::shared_ptr<TListResults> FResults;
  const std::unique_ptr<TGate> FGate;
  std::atomic<size_t> FNextSized = 0;
  std::atomic<size_t> FNext = 0;
  std::atomic<int64_t> FFileCount = 0;
  std::atomic<int64_t> FTotal = 0;
  std::atomic<bool> FSized = false;
  std::atomic<int64_t> FTaken = 0;
  std::atomic<int64_t> FFilesDone = 0;
  std::atomic<int64_t> FCurrent = -1;
  std::mutex FErrorLock;
  // Written by the run's threads before FEnded, read after it.
  bool FStopped = false;
  std::exception_ptr FError;
  std::atomic<bool> FEnded = false;
  std::promise<void> FEndedPromise;
  std::shared_future<void> FEndedFuture;
  std::thread FThread;  // last: it starts once everything it uses exists
};
