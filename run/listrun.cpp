#include "listrun.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>

#include "cpustate.h"

namespace {

QString CannotOpenText(const QString& FileName, int Error) {
  char Buffer[256];
  QString Reason = QString::fromLocal8Bit(strerror_r(Error, Buffer, sizeof Buffer));
  if (Reason.endsWith(QLatin1Char('.'))) Reason.chop(1);
  return QCoreApplication::translate("RunErrors", "Cannot open file \"%1\". %2")
      .arg(QFileInfo(FileName).absoluteFilePath(), Reason);
}

// What is there under FileName before it is read: a size, or nothing (and why).
struct TFound {
  TFileState State;
  int64_t Size = 0;
  QString Reason;
};

TFound Look(const QString& FileName) {
  struct stat Status;
  if (FileName.isEmpty()) return {fsMissing, 0, CannotOpenText(FileName, ENOENT)};
  if (::stat(QFile::encodeName(FileName).constData(), &Status) != 0) {
    const int Error = errno;
    return {Error == ENOENT || Error == ENOTDIR ? fsMissing : fsUnreadable, 0, CannotOpenText(FileName, Error)};
  }
  if (S_ISDIR(Status.st_mode)) return {fsUnreadable, 0, CannotOpenText(FileName, EISDIR)};
  return {fsSized, int64_t(Status.st_size), QString()};
}

}  // namespace

TListResults::TListResults(const std::vector<TListFile>& Files)
    : FCount(Files.size()),
      FStates(new std::atomic<uint8_t>[FCount]()),
      FSizes(new std::atomic<int64_t>[FCount]()),
      FCalculated(FCount, 0) {
  TChecksumSet Asked = 0;
  for (const TListFile& File : Files) Asked |= File.Checksums;
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(Asked, Kind.Checksum)) FDigests[Kind.Checksum].resize(FCount * size_t(ChecksumBytes(Kind.Checksum)));
}

QByteArrayView TListResults::Digest(size_t File, TChecksum Checksum) const {
  if (State(File) != fsDone || !Contains(FCalculated[File], Checksum)) return {};
  const size_t Bytes = size_t(ChecksumBytes(Checksum));
  return QByteArrayView(FDigests[Checksum].data() + File * Bytes, qsizetype(Bytes));
}

QString TListResults::Reason(size_t File) const {
  const std::lock_guard Lock(FReasonsLock);
  const auto Found = FReasons.find(File);
  return Found == FReasons.end() ? QString() : Found->second;
}

void TListResults::SetSized(size_t File, int64_t Size) {
  FSizes[File].store(Size, std::memory_order_relaxed);
  FStates[File].store(fsSized, std::memory_order_release);
}

void TListResults::SetDone(size_t File, int64_t Size, const TChecksumResults& Results) {
  TChecksumSet Calculated = 0;
  for (const TChecksumKind& Kind : Checksums) {
    const TDigestBytes& Digest = Results[Kind.Checksum];
    const size_t Bytes = size_t(ChecksumBytes(Kind.Checksum));
    std::vector<unsigned char>& Slots = FDigests[Kind.Checksum];
    if (Digest.Size != Bytes || Slots.empty()) continue;
    std::copy(Digest.Data(), Digest.Data() + Bytes, Slots.data() + File * Bytes);
    Calculated |= ChecksumBit(Kind.Checksum);
  }
  FCalculated[File] = Calculated;
  FSizes[File].store(Size, std::memory_order_relaxed);
  FStates[File].store(fsDone, std::memory_order_release);
}

void TListResults::SetFailed(size_t File, TFileState State, const QString& Reason) {
  {
    const std::lock_guard Lock(FReasonsLock);
    FReasons[File] = Reason;
  }
  FStates[File].store(State, std::memory_order_release);
}

namespace {

// Files read at once share the gate; a large file goes through it alone,
// once the files being read have been read, and none follows until it is.
class TGate {
 public:
  // False when the run was asked to stop while it waited.
  bool Enter(bool Alone, const std::atomic<bool>& Stop) {
    std::unique_lock Lock(FLock);
    if (Alone) ++FAloneWaiting;
    FChanged.wait(Lock, [&] {
      return Stop.load(std::memory_order_relaxed) || (!FAlone && (Alone ? FShared == 0 : FAloneWaiting == 0));
    });
    if (Alone) --FAloneWaiting;
    if (Stop.load(std::memory_order_relaxed)) {
      FChanged.notify_all();
      return false;
    }
    if (Alone)
      FAlone = true;
    else
      ++FShared;
    return true;
  }
  void Leave(bool Alone) {
    const std::lock_guard Lock(FLock);
    if (Alone)
      FAlone = false;
    else
      --FShared;
    FChanged.notify_all();
  }
  void Wake() {
    const std::lock_guard Lock(FLock);
    FChanged.notify_all();
  }

  // The readers size the files first, together; each counts itself out,
  // true for the last, and then waits for the others.
  void SetSizers(int Sizers) {
    const std::lock_guard Lock(FLock);
    FSizersLeft = Sizers;
  }
  bool SizerDone() {
    const std::lock_guard Lock(FLock);
    FChanged.notify_all();
    return --FSizersLeft == 0;
  }
  // False when the run was asked to stop meanwhile.
  bool WaitSized(const std::atomic<bool>& Stop) {
    std::unique_lock Lock(FLock);
    FChanged.wait(Lock, [&] { return Stop.load(std::memory_order_relaxed) || FSizersLeft == 0; });
    return FSizersLeft == 0;
  }

 private:
  std::mutex FLock;
  std::condition_variable FChanged;
  int FSizersLeft = 0;
  int FShared = 0;
  int FAloneWaiting = 0;
  bool FAlone = false;
};

}  // namespace

class TListRun::TCore {
 public:
  TCore(const TListRunOptions& Options, std::function<void()> OnPlanned, std::function<void()> OnEnded)
      : FOptions(Options),
        FOnPlanned(std::move(OnPlanned)),
        FOnEnded(std::move(OnEnded)),
        FClock(Options.Run.Clock),
        FStartTime(Milliseconds()),
        FLastMoved(FStartTime),
        FEndedFuture(FEndedPromise.get_future().share()) {}

  class TFileHost;

  void Execute(TListPlanner Plan, std::vector<std::shared_future<void>> Before);
  void RequestAbort();
  bool AbortRequested() const { return FAbortRequested.load(std::memory_order_relaxed); }
  bool Planned() const { return FPlanned.load(std::memory_order_acquire); }
  TProgress Progress() const;
  int64_t Milliseconds() const { return FClock ? FClock() : MonotonicMilliseconds(); }
  // The owner is gone: nobody is told of the plan or the end any more.
  void Disown();

  void SizeFiles();
  void ReadFiles(size_t Reader);
  void ReadFile(size_t File, const TPlacement& Placement, size_t Reader);
  // Whether File is read alone, and then with which placement.
  bool IsLarge(size_t File, TPlacement& Placement) const;
  void Fail(std::exception_ptr Error);
  void Tell(const std::function<void()>& Notice);

  const TListRunOptions FOptions;
  std::mutex FNoticeLock;
  std::function<void()> FOnPlanned;
  std::function<void()> FOnEnded;
  const std::function<int64_t()> FClock;
  const int64_t FStartTime;
  int64_t FEndTime = 0;
  std::atomic<bool> FAbortRequested = false;
  std::once_flag FAbortOnce;
  TReadingThread::TClock::time_point FAbortTime;
  std::atomic<bool> FWaiting = false;
  std::atomic<bool> FPlanned = false;
  // Written by the run's thread before FPlanned, read after it.
  std::vector<TListFile> FFiles;
  std::shared_ptr<TListResults> FResults;
  size_t FReaders = 0;
  // By reader: the file it reads now, or -1.
  std::unique_ptr<std::atomic<int64_t>[]> FReading;
  TGate FGate;
  std::atomic<size_t> FNextSized = 0;
  std::atomic<size_t> FNext = 0;
  std::atomic<int64_t> FFileCount = 0;
  std::atomic<int64_t> FTotal = 0;
  std::atomic<bool> FSized = false;
  std::atomic<int64_t> FTaken = 0;
  std::atomic<int64_t> FLastMoved;
  std::atomic<int64_t> FFilesDone = 0;
  std::mutex FErrorLock;
  // Written by the run's threads before FEnded, read after it.
  bool FStopped = false;
  std::exception_ptr FError;
  std::atomic<bool> FEnded = false;
  std::promise<void> FEndedPromise;
  std::shared_future<void> FEndedFuture;
};

// One file's run reports to the list's progress: what reached every digest
// is added as it comes.
class TListRun::TCore::TFileHost : public TCalculationHost {
 public:
  explicit TFileHost(TCore& Run) : FRun(Run) {}
  void SetStatusText(const QString&) override {}
  bool ShowsStatusText() const override { return false; }
  void SetProgress(int32_t, int64_t Taken, int64_t) override { Add(Taken - FReported); }
  bool AbortRequested() const override { return FRun.AbortRequested(); }
  int64_t Milliseconds() const override { return FRun.Milliseconds(); }
  // The file is done with: its bytes count whole, however far it got.
  void Complete(int64_t Size) {
    if (Size > FReported) Add(Size - FReported);
  }
  int64_t Reported() const { return FReported; }

 private:
  void Add(int64_t Bytes) {
    if (Bytes > 0) FRun.FLastMoved.store(FRun.Milliseconds(), std::memory_order_relaxed);
    FRun.FTaken.fetch_add(Bytes, std::memory_order_relaxed);
    FReported += Bytes;
  }
  TCore& FRun;
  int64_t FReported = 0;
};

TListRun::TListRun(TListPlanner Plan, const TListRunOptions& Options, std::function<void()> OnPlanned,
                   std::function<void()> OnEnded, const std::vector<std::shared_future<void>>& Before)
    : FCore(std::make_shared<TCore>(Options, std::move(OnPlanned), std::move(OnEnded))),
      FThread([Core = FCore, Plan = std::move(Plan), Before]() mutable { Core->Execute(std::move(Plan), Before); }) {}

TListRun::~TListRun() {
  RequestAbort();
  // A run that has ended is on its thread's last lines: joined, whatever the grace.
  if (!FThread.JoinOrLeave(Ended() ? TReadingThread::TClock::time_point::max() : FCore->FAbortTime + JoinGrace))
    FCore->Disown();
}

void TListRun::RequestAbort() { FCore->RequestAbort(); }
bool TListRun::AbortRequested() const { return FCore->AbortRequested(); }
bool TListRun::Waiting() const { return FCore->FWaiting.load(std::memory_order_relaxed); }
bool TListRun::Planned() const { return FCore->Planned(); }
std::shared_ptr<const TListResults> TListRun::Results() const { return FCore->FResults; }
TListRun::TProgress TListRun::Progress() const { return FCore->Progress(); }
int64_t TListRun::Milliseconds() const { return FCore->Milliseconds(); }
int64_t TListRun::StartTime() const { return FCore->FStartTime; }
int64_t TListRun::EndTime() const { return FCore->FEndTime; }
std::shared_future<void> TListRun::EndedFuture() const { return FCore->FEndedFuture; }
bool TListRun::Ended() const { return FCore->FEnded.load(std::memory_order_acquire); }
bool TListRun::Stopped() const { return FCore->FStopped; }
std::exception_ptr TListRun::Error() const { return FCore->FError; }

QString TListRun::CurrentFileName() const {
  const int64_t Current = Progress().Current;
  return Current >= 0 ? FCore->FFiles[size_t(Current)].FileName : QString();
}

void TListRun::TCore::RequestAbort() {
  std::call_once(FAbortOnce, [this] { FAbortTime = TReadingThread::TClock::now(); });
  FAbortRequested.store(true, std::memory_order_relaxed);
  FGate.Wake();
}

void TListRun::TCore::Disown() {
  const std::lock_guard Lock(FNoticeLock);
  FOnPlanned = nullptr;
  FOnEnded = nullptr;
}

void TListRun::TCore::Tell(const std::function<void()>& Notice) {
  const std::lock_guard Lock(FNoticeLock);
  if (Notice) Notice();
}

TListRun::TProgress TListRun::TCore::Progress() const {
  TProgress Progress;
  Progress.Files = FFileCount.load(std::memory_order_relaxed);
  Progress.FilesDone = FFilesDone.load(std::memory_order_relaxed);
  Progress.Taken = FTaken.load(std::memory_order_relaxed);
  Progress.LastMoved = FLastMoved.load(std::memory_order_relaxed);
  if (Planned()) {
    // Files start in their order: the lowest being read is the one that has
    // been read longest, and the one a stalled read holds.
    for (size_t Reader = 0; Reader < FReaders; ++Reader) {
      const int64_t File = FReading[Reader].load(std::memory_order_relaxed);
      if (File >= 0 && (Progress.Current < 0 || File < Progress.Current)) Progress.Current = File;
    }
  }
  if (FSized.load(std::memory_order_acquire)) {
    Progress.Total = FTotal.load(std::memory_order_relaxed);
    // Files that grew meanwhile may bring more than their sizes said.
    if (Progress.Total > 0)
      Progress.Value = int32_t(std::min<int64_t>(1000, Progress.Taken * 1000 / Progress.Total));
    else
      Progress.Value = Progress.Files > 0 ? int32_t(Progress.FilesDone * 1000 / Progress.Files) : 1000;
  }
  return Progress;
}

void TListRun::TCore::Execute(TListPlanner Plan, std::vector<std::shared_future<void>> Before) {
  try {
    // A run aborted while it waits here reads nothing.
    FWaiting.store(!Before.empty(), std::memory_order_relaxed);
    for (const std::shared_future<void>& Run : Before)
      while (Run.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (AbortRequested()) break;
    FWaiting.store(false, std::memory_order_relaxed);
    if (!AbortRequested()) {
      FFiles = Plan(FAbortRequested);
      FResults = std::make_shared<TListResults>(FFiles);
      FFileCount.store(int64_t(FFiles.size()), std::memory_order_relaxed);
      const int Readers = std::clamp(FOptions.Readers > 0 ? FOptions.Readers : UsableCPUs(), 1,
                                     std::max(1, int(std::min<size_t>(FFiles.size(), 1024))));
      FReaders = size_t(Readers);
      FReading.reset(new std::atomic<int64_t>[FReaders]);
      for (size_t Reader = 0; Reader < FReaders; ++Reader) FReading[Reader].store(-1, std::memory_order_relaxed);
      FPlanned.store(true, std::memory_order_release);
      Tell(FOnPlanned);
      // Each reader sizes files until all are sized, then reads them.
      const auto Work = [this](size_t Reader) {
        SizeFiles();
        if (FGate.WaitSized(FAbortRequested)) ReadFiles(Reader);
      };
      FGate.SetSizers(Readers);
      {
        // Joined however this block is left; a reader that could not be
        // started stops the others, which would wait for it.
        std::vector<std::jthread> Helpers;
        try {
          for (int Reader = 1; Reader < Readers; ++Reader) Helpers.emplace_back(Work, size_t(Reader));
        } catch (...) {
          Fail(std::current_exception());
        }
        Work(0);
      }
    }
  } catch (...) {
    Fail(std::current_exception());
  }
  FWaiting.store(false, std::memory_order_relaxed);
  FStopped = AbortRequested() && (!Planned() || FFilesDone.load() < int64_t(FFiles.size()));
  FEndTime = Milliseconds();
  FEnded.store(true, std::memory_order_release);
  FEndedPromise.set_value();
  Tell(FOnEnded);
}

void TListRun::TCore::Fail(std::exception_ptr Error) {
  {
    const std::lock_guard Lock(FErrorLock);
    if (!FError) FError = Error;
  }
  RequestAbort();
}

void TListRun::TCore::SizeFiles() {
  // In runs of files, so that readers seldom meet at the counter.
  constexpr size_t Run = 64;
  int64_t Total = 0;
  for (size_t First; !AbortRequested() && (First = FNextSized.fetch_add(Run)) < FFiles.size();) {
    for (size_t File = First; File < std::min(First + Run, FFiles.size()); ++File) {
      const TFound Found = Look(FFiles[File].FileName);
      if (Found.State == fsSized) {
        FResults->SetSized(File, Found.Size);
        Total += Found.Size;
      } else {
        FResults->SetFailed(File, Found.State, Found.Reason);
        FFilesDone.fetch_add(1, std::memory_order_relaxed);
      }
    }
  }
  FTotal.fetch_add(Total, std::memory_order_relaxed);
  if (FGate.SizerDone()) FSized.store(true, std::memory_order_release);
}

bool TListRun::TCore::IsLarge(size_t File, TPlacement& Placement) const {
  Placement = TPlacement{};
  if (FResults->Size(File) < FOptions.LargeFileSize) return false;
  const TChecksumSet Selected = FFiles[File].Checksums;
  const TPlacement Placed =
      FOptions.Run.Placement ? *FOptions.Run.Placement : ChoosePlacement(UsableCPUs(), Selected, HasSHAExtensions());
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(Selected, Kind.Checksum) && PlacedThread(Placed, Kind.Checksum) > 0) {
      Placement = Placed;
      return true;
    }
  return false;
}

void TListRun::TCore::ReadFiles(size_t Reader) {
  try {
    while (!AbortRequested()) {
      const size_t File = FNext.fetch_add(1, std::memory_order_relaxed);
      if (File >= FFiles.size()) return;
      if (FResults->State(File) != fsSized) continue;  // missing or unreadable: told while sized
      TPlacement Placement;
      const bool Alone = IsLarge(File, Placement);
      if (!FGate.Enter(Alone, FAbortRequested)) return;
      struct TLeave {
        TGate& Gate;
        bool Alone;
        ~TLeave() { Gate.Leave(Alone); }
      } Leave{FGate, Alone};
      ReadFile(File, Placement, Reader);
    }
  } catch (...) {
    Fail(std::current_exception());
  }
}

void TListRun::TCore::ReadFile(size_t File, const TPlacement& Placement, size_t Reader) {
  // Told for as long as its reader is on it, however the read ends.
  FReading[Reader].store(int64_t(File), std::memory_order_relaxed);
  struct TDone {
    std::atomic<int64_t>& Reading;
    ~TDone() { Reading.store(-1, std::memory_order_relaxed); }
  } Done{FReading[Reader]};
  TRunOptions Options = FOptions.Run;
  Options.Placement = Placement;
  TFileHost Host(*this);
  const int64_t Sized = FResults->Size(File);
  try {
    if (FOptions.BeforeFile) FOptions.BeforeFile(File);
    const std::optional<TChecksumResults> Results =
        CalculateChecksums(FFiles[File].FileName, FFiles[File].Checksums, Host, Options);
    if (!Results) return;  // aborted: the file stays as it was
    // A file of unknown size (of /proc, say) reports nothing on the way.
    const int64_t Size = Host.Reported() > 0 || Sized == 0 ? Host.Reported() : Sized;
    FResults->SetDone(File, Size, *Results);
  } catch (const Exception& Error) {
    // It may have gone since it was sized.
    const TFound Found = Look(FFiles[File].FileName);
    FResults->SetFailed(File, Found.State == fsMissing ? fsMissing : fsUnreadable, Error.Message());
  }
  Host.Complete(Sized);
  FFilesDone.fetch_add(1, std::memory_order_relaxed);
}
