/*
 * Checks OpenPGP signatures by running gpg through GPGME on a worker thread, one TGpgJob per
 * check. The caller and that thread share the job through a shared_ptr; its mutex guards the
 * fields both touch, and its condition variable wakes either side on each change. A checksum file
 * is checked in one call, either against a detached signature beside it or as a clear-signed text.
 * A download's detached signature is checked with Begin, then Update for each piece as the file is
 * read, then Finish; Abandon may come from any thread, and it kills gpg. The answer is ranked into
 * a TSignature, which is then turned into a sentence, a tool tip and a severity.
 */
#include "signature.h"

#include "gpgprocess.h"

#include <fcntl.h>
#include <gpgme.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "digest.h"
#include "gpgengine.h"

namespace {

// One signature as gpg reported it.
struct TSignatureFacts {
  // GPGME's status for this one signature; StateOf turns it, together with Validity, into a
  // TSignatureState.
  gpgme_err_code_t Status = GPG_ERR_NO_ERROR;
  gpgme_validity_t Validity = GPGME_VALIDITY_UNKNOWN;
  QString Fingerprint;         // as the signature names its key (a subkey's, or a key ID)
  QString PrimaryFingerprint;  // the primary key's, when the key is in the keyring
  QString UserID;
  qint64 Timestamp = 0;
};

// What gpg answered, or why it did not.
struct TGpgOutcome {
  bool Answered = false;
  gpgme_err_code_t Error = GPG_ERR_NO_ERROR;  // of the operation as a whole
  std::vector<TSignatureFacts> Signatures;
  QByteArray Plain;  // a clear-signed text's signed part
};

// At most this many pieces wait for gpg: enough to ride out its pauses, few
// enough that a slow gpg holds up the run instead of filling memory.
constexpr size_t MaxQueuedPieces = 16;
// How often a waiting side looks for abandonment again: the IO loop's poll timeout, and AwaitJob's
// wait when it has a cancel flag. A give-up is therefore seen within about 20 ms, even while gpg
// is silent.
constexpr std::chrono::milliseconds CancelPoll{20};

// The truncated count N picks the plural form, while the number shown keeps its fraction. For
// example, 1500 ms gives N = 1, but Seconds is not exactly 1, so the text is "1.5 seconds".
QString SecondsText(std::chrono::milliseconds Limit) {
  const double Seconds = Limit.count() / 1000.0;
  const int N = int(Seconds);
  return Seconds == 1 ? QCoreApplication::translate("Signature", "1 second", nullptr, N)
                      : QCoreApplication::translate("Signature", "%1 seconds", nullptr, N).arg(Seconds);
}

// Status lines escape with %XX what they cannot carry plainly.
QString StatusText(const char* Text) { return QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(Text))); }

// Guards GpgLauncherChosen, which UseGpgLauncher may set from any thread while gpg threads read it
// in GpgLauncher.
std::mutex GpgLauncherLock;
std::optional<QString> GpgLauncherChosen;  // by UseGpgLauncher

// A launcher chosen by UseGpgLauncher wins, even an empty one. An empty launcher makes GpgToStart
// keep GPGME's own gpg.
QString GpgLauncher() {
  {
    const std::lock_guard Lock(GpgLauncherLock);
    if (GpgLauncherChosen) return *GpgLauncherChosen;
  }
  // Beside the program as installed, whatever the prefix it was installed under.
  static const QString Installed = [] {
    // The running program's path, computed once. When the link cannot be read, the launcher is
    // empty and no launcher is used.
    const QString Program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return Program.isEmpty() ? QString()
                             : QDir::cleanPath(QFileInfo(Program).path() + QLatin1Char('/') +
                                               QStringLiteral(DULO_GPG_LAUNCHER_FROM_PROGRAM));
  }();
  return Installed;
}

// gpgme_check_version must run before any other GPGME call. call_once makes it run exactly once,
// however many gpg threads start together.
void EnsureGpgmeReady() {
  static std::once_flag Once;
  std::call_once(Once, [] { gpgme_check_version(nullptr); });
}

}  // namespace

// For example, a 5000 ms limit gives "gpg did not answer within 5 seconds".
QString TimeLimitProblem(std::chrono::milliseconds Limit) {
  return QCoreApplication::translate("Signature", "gpg did not answer within %1").arg(SecondsText(Limit));
}

// Uses GNUPGHOME when it is set and non-empty, else ~/.gnupg. Only whether that directory exists
// is tested, not whether it holds keys.
bool UserKeyringExists() {
  const QByteArray Home = qgetenv("GNUPGHOME");
  return QFileInfo(Home.isEmpty() ? QDir::homePath() + QStringLiteral("/.gnupg") : QFile::decodeName(Home)).isDir();
}

// The launcher replaces gpg only when GPGME found the very gpg that DULO_GPG_PROGRAM names,
// compared by canonical path so that symbolic links match. The launcher must also be an executable
// file. Any other gpg is started just as it was found.
QByteArray GpgToStart(const QByteArray& Found) {
  const QString Launcher = GpgLauncher();
  const QFileInfo LauncherFile(Launcher);
  if (Found.isEmpty() || Launcher.isEmpty() || !LauncherFile.isFile() || !LauncherFile.isExecutable()) return Found;
  const QString Gpg = QFileInfo(QStringLiteral(DULO_GPG_PROGRAM)).canonicalFilePath();
  if (Gpg.isEmpty() || QFileInfo(QFile::decodeName(Found)).canonicalFilePath() != Gpg) return Found;
  return QFile::encodeName(Launcher);
}

// gpgme_check_version(nullptr) returns the library's version string, once EnsureGpgmeReady has
// done the required first call.
QStringList CheckingLibraries() {
  EnsureGpgmeReady();
  return {QString::fromStdString(DigestLibraryVersion()),
          QStringLiteral("GPGME %1").arg(QLatin1String(gpgme_check_version(nullptr)))};
}

// Shared through a shared_ptr by the caller and the gpg thread. Mutex guards the queue, EndOfData,
// Abandoned, Failure, Done, Outcome and Thread, and Changed is notified whenever one of them
// changes.
struct TGpgJob {
  std::mutex Mutex;
  std::condition_variable Changed;
  // What gpg reads; not touched once the thread runs, except the queue.
  QByteArray SignatureBytes;
  QByteArray Data;
  bool Streamed = false;
  bool WantPlain = false;
  // Download bytes waiting for gpg. FrontOffset counts how much of the front piece ReadQueued has
  // already handed over.
  std::deque<QByteArray> Pieces;
  qsizetype FrontOffset = 0;
  // Set by Finish. Once the queue drains, ReadQueued returns 0, which gpg reads as end of file.
  bool EndOfData = false;
  bool Abandoned = false;
  QString Failure;  // why the check was given up by the caller's side
  // The gpg this job runs, ended from the caller's side when it gives up.
  TGpgProcesses Processes;
  // Set by the thread, together with Outcome, once RunGpg has returned.
  bool Done = false;
  TGpgOutcome Outcome;
  std::thread Thread;
  // For the status callback: the signatures seen so far, by NEWSIG.
  std::vector<TSignatureFacts> Seen;

  // The last owner may be the thread itself, after it was given up.
  ~TGpgJob() {
    // Destroying a std::thread that is still joinable would call std::terminate. Detaching lets
    // the thread drop the last reference to its own job.
    if (Thread.joinable()) Thread.detach();
  }
};

namespace {

using TJob = TGpgJob;

// GPGME's read callback for a streamed download; it blocks until a piece arrives, the data ends or
// the job is given up. At most Size bytes are copied from the front piece. For example, with a
// 65536-byte buffer and a 100000-byte piece, the first call gives 65536 bytes and the next gives
// 34464, after which the piece is popped.
ssize_t ReadQueued(void* Handle, void* Buffer, size_t Size) {
  TJob& Job = *static_cast<TJob*>(Handle);
  std::unique_lock Lock(Job.Mutex);
  Job.Changed.wait(Lock, [&] { return !Job.Pieces.empty() || Job.EndOfData || Job.Abandoned; });
  if (Job.Abandoned) {
    errno = ECANCELED;
    return -1;
  }
  // The queue is empty here only after EndOfData, so 0 reports end of file.
  if (Job.Pieces.empty()) return 0;
  const QByteArray& Front = Job.Pieces.front();
  const size_t Length = std::min(Size, size_t(Front.size() - Job.FrontOffset));
  std::memcpy(Buffer, Front.constData() + Job.FrontOffset, Length);
  Job.FrontOffset += qsizetype(Length);
  if (Job.FrontOffset == Front.size()) {
    Job.Pieces.pop_front();
    Job.FrontOffset = 0;
    // Wakes an Update that is blocked on a full queue.
    Job.Changed.notify_all();
  }
  return ssize_t(Length);
}

// The user ID and primary fingerprint come from gpg's status lines: GPGME's
// result names only the key, and asking for the key would run gpg again.
gpgme_error_t ReadStatus(void* Handle, const char* Keyword, const char* Arguments) {
  // NEWSIG opens an entry for each signature, so Seen's order matches GPGME's signature list,
  // which RunGpg pairs with Seen by position. In the signature lines the user ID follows the first
  // blank. In VALIDSIG, the tenth field is the primary key's fingerprint.
  auto& Seen = static_cast<TJob*>(Handle)->Seen;  // only the gpg thread touches it
  const QByteArray Word(Keyword ? Keyword : "");
  const QByteArray Line(Arguments ? Arguments : "");
  if (Word == "NEWSIG") {
    Seen.emplace_back();
  } else if (!Seen.empty() && (Word == "GOODSIG" || Word == "EXPSIG" || Word == "EXPKEYSIG" || Word == "REVKEYSIG" ||
                               Word == "BADSIG")) {
    const qsizetype Blank = Line.indexOf(' ');
    if (Blank > 0) Seen.back().UserID = StatusText(Line.constData() + Blank + 1);
  } else if (!Seen.empty() && Word == "VALIDSIG") {
    const QList<QByteArray> Fields = Line.split(' ');
    if (Fields.size() >= 10) Seen.back().PrimaryFingerprint = QString::fromLatin1(Fields[9]).toUpper();
  }
  return 0;
}

// Owns one gpgme_data_t and releases it at scope end, so that every early error path in RunGpg
// frees what it made. Copying is deleted so that the release happens only once.
struct TData {
  gpgme_data_t Handle = nullptr;
  TData() = default;
  TData(const TData&) = delete;
  TData& operator=(const TData&) = delete;
  ~TData() {
    if (Handle) gpgme_data_release(Handle);
  }
};

// GPGME's own loop for a started operation: the context's descriptors are
// polled here, so that a given-up check is noticed between two events, on
// the context's own thread, where gpgme_cancel is safe.
struct TIoLoop {
  // One descriptor GPGME asked to watch. It is marked Removed instead of being erased, so that
  // tags and the Polled list of a pass in progress stay valid. unique_ptr keeps each watch's
  // address fixed while Watches grows.
  struct TWatch {
    int Fd;
    bool ForRead;
    gpgme_io_cb_t Handler;
    void* HandlerData;
    bool Removed = false;
  };
  std::vector<std::unique_ptr<TWatch>> Watches;
  bool Done = false;
  gpgme_error_t Error = 0;

  // A nonzero Direction means GPGME reads from Fd. The tag handed back is how Remove later finds
  // this watch.
  static gpgme_error_t Add(void* Loop, int Fd, int Direction, gpgme_io_cb_t Handler, void* HandlerData, void** Tag) {
    auto& Watches = static_cast<TIoLoop*>(Loop)->Watches;
    Watches.push_back(std::make_unique<TWatch>(TWatch{Fd, Direction != 0, Handler, HandlerData}));
    *Tag = Watches.back().get();
    return 0;
  }
  static void Remove(void* Tag) { static_cast<TWatch*>(Tag)->Removed = true; }
  // Only DONE matters. An error of the I/O itself is preferred over the operation's error, and a
  // null Result counts as success.
  static void Event(void* Loop, gpgme_event_io_t Type, void* TypeData) {
    if (Type != GPGME_EVENT_DONE) return;
    auto& This = *static_cast<TIoLoop*>(Loop);
    This.Done = true;
    const auto* Result = static_cast<gpgme_io_event_done_data_t>(TypeData);
    This.Error = Result ? (Result->err ? Result->err : Result->op_err) : 0;
  }

  // Until the operation is done; a job given up cancels it (its gpg was
  // ended by the side that gave up, which closes the pipes anyway).
  void Run(gpgme_ctx_t Context, TJob& Job) {
    // Once Cancelled is true, Job.Mutex is no longer taken. The poll list is rebuilt on every
    // pass, because handlers add and remove watches.
    bool Cancelled = false;
    while (!Done) {
      std::vector<pollfd> Waits;
      std::vector<TWatch*> Polled;
      for (const auto& Watch : Watches)
        if (!Watch->Removed) {
          Waits.push_back({Watch->Fd, short(Watch->ForRead ? POLLIN : POLLOUT), 0});
          Polled.push_back(Watch.get());
        }
      if (!Cancelled) {
        std::lock_guard Lock(Job.Mutex);
        Cancelled = Job.Abandoned;
      }
      // With no watch left and no DONE event, nothing more can arrive, so this is treated as a
      // cancel too.
      if (Cancelled || Polled.empty()) {
        gpgme_cancel(Context);
        Cancelled = true;
        if (!Done) Done = true, Error = gpgme_error(GPG_ERR_CANCELED);
        break;
      }
      // Waits at most CancelPoll, so Abandoned is looked at again at least every 20 ms. On EINTR
      // the loop simply runs again.
      const int Ready = ::poll(Waits.data(), nfds_t(Waits.size()), int(CancelPoll.count()));
      if (Ready < 0 && errno != EINTR) {
        gpgme_cancel(Context);
        Done = true;
        Error = gpgme_error_from_syserror();
        break;
      }
      // A handler may remove other watches or end the operation, so Removed and Done are checked
      // for each entry. Any revents, including hang-up or error, goes to the handler so that it
      // sees the pipe's end.
      for (size_t Index = 0; Ready > 0 && Index < Waits.size() && !Done; ++Index)
        if (Waits[Index].revents && !Polled[Index]->Removed)
          Polled[Index]->Handler(Polled[Index]->HandlerData, Waits[Index].fd);
    }
    Watches.clear();
  }
};

// Builds a context for one verification, starts it, drives it with TIoLoop, and then collects the
// facts for each signature. The outcome can hold Error 0 with no signatures at all, which
// Interpret reports as no signature found.
TGpgOutcome RunGpg(TJob& Job) {
  TGpgOutcome Outcome;
  Outcome.Answered = true;
  EnsureGpgmeReady();
  gpgme_ctx_t Context = nullptr;
  if (const gpgme_error_t Error = gpgme_new(&Context)) {
    Outcome.Error = gpgme_err_code(Error);
    return Outcome;
  }
  gpgme_set_protocol(Context, GPGME_PROTOCOL_OpenPGP);
  // gpg makes a keyring where there is none: a user without one gets an
  // empty home of the check's own, which goes with it.
  std::optional<QTemporaryDir> EmptyHome;
  // The temporary home is removed when the optional goes out of scope at return, after gpg has
  // been finished.
  if (!UserKeyringExists()) EmptyHome.emplace();
  // The gpg GPGME found, or the launcher in front of it.
  gpgme_engine_info_t Engine = gpgme_ctx_get_engine_info(Context);
  while (Engine && Engine->protocol != GPGME_PROTOCOL_OpenPGP) Engine = Engine->next;
  // An empty path, or a null path passed on, lets GPGME keep its own choice of gpg.
  const QByteArray Found = Engine && Engine->file_name ? QByteArray(Engine->file_name) : QByteArray();
  const QByteArray Program = GpgToStart(Found);
  const QByteArray Home = EmptyHome                    ? QFile::encodeName(EmptyHome->path())
                          : Engine && Engine->home_dir ? QByteArray(Engine->home_dir)
                                                       : QByteArray();
  // The engine info is changed only when the home or the program differs from GPGME's own choice.
  if (EmptyHome || Program != Found)
    gpgme_ctx_set_engine_info(Context, GPGME_PROTOCOL_OpenPGP, Program.isEmpty() ? nullptr : Program.constData(),
                              Home.isEmpty() ? nullptr : Home.constData());
  // Offline: gpg then never starts dirmngr, so nothing is fetched.
  gpgme_set_offline(Context, 1);
  // With full-status, GPGME passes every status line to ReadStatus, including NEWSIG and VALIDSIG.
  gpgme_set_ctx_flag(Context, "auto-key-retrieve", "0");
  gpgme_set_ctx_flag(Context, "full-status", "1");
  gpgme_set_status_cb(Context, ReadStatus, &Job);
  TIoLoop Loop;
  // In order: add, its data, remove, event, its data. Every callback works on this Loop.
  gpgme_io_cbs LoopCallbacks{TIoLoop::Add, &Loop, TIoLoop::Remove, TIoLoop::Event, &Loop};
  gpgme_set_io_cbs(Context, &LoopCallbacks);

  // Text stays null for a clear-signed check, where Plain receives the signed part instead. The
  // memory data are made without copying, so SignatureBytes and Data must stay untouched while gpg
  // runs.
  TData Signature, Text, Plain;
  gpgme_data_cbs Callbacks{};
  Callbacks.read = ReadQueued;
  gpgme_error_t Error =
      gpgme_data_new_from_mem(&Signature.Handle, Job.SignatureBytes.constData(), size_t(Job.SignatureBytes.size()), 0);
  // There are three cases. A streamed download is read through ReadQueued. A checksum file with a
  // detached signature is handed over from memory. A clear-signed file (WantPlain) has no Text,
  // and Plain receives its signed part.
  if (!Error && Job.Streamed) {
    Error = gpgme_data_new_from_cbs(&Text.Handle, &Callbacks, &Job);
    // GPGME hands gpg 4 KiB at a time unless told otherwise: the pieces' size is much cheaper.
    if (!Error) gpgme_data_set_flag(Text.Handle, "io-buffer-size", "65536");
  } else if (!Error && !Job.WantPlain) {
    Error = gpgme_data_new_from_mem(&Text.Handle, Job.Data.constData(), size_t(Job.Data.size()), 0);
  }
  if (!Error && Job.WantPlain) Error = gpgme_data_new(&Plain.Handle);
  // When BeginSpawn refuses, verification is never started and the check is reported as cancelled.
  // EndSpawn closes the bracket around the start.
  if (!Error && !Job.Processes.BeginSpawn()) Error = gpgme_error(GPG_ERR_CANCELED);
  if (!Error) {
    Error = gpgme_op_verify_start(Context, Signature.Handle, Text.Handle, Plain.Handle);
    Job.Processes.EndSpawn();
    if (!Error) {
      Loop.Run(Context, Job);
      Error = Loop.Error;
    }
  }
  // gpg has said all it will; it is given a moment to leave on its own (it
  // may still be writing its trust database).
  Job.Processes.Finish(std::chrono::milliseconds(1000));
  // Only the error code is kept; its source is dropped.
  Outcome.Error = gpgme_err_code(Error);
  if (!Error) {
    size_t Index = 0;
    // Pairs GPGME's signatures with Seen by index. A signature with no entry in Seen gets an empty
    // user ID and primary fingerprint.
    for (gpgme_signature_t Item = gpgme_op_verify_result(Context)->signatures; Item; Item = Item->next, ++Index) {
      TSignatureFacts Facts = Index < Job.Seen.size() ? Job.Seen[Index] : TSignatureFacts();
      Facts.Status = gpgme_err_code(Item->status);
      Facts.Validity = Item->validity;
      Facts.Fingerprint = QString::fromLatin1(Item->fpr ? Item->fpr : "").toUpper();
      Facts.Timestamp = qint64(Item->timestamp);
      Outcome.Signatures.push_back(std::move(Facts));
    }
  }
  // release_and_get_mem releases the data object and hands over its buffer. Handle is set to null
  // so that TData does not release it a second time, and the buffer is freed with gpgme_free.
  if (!Error && Plain.Handle) {
    size_t Length = 0;
    char* Bytes = gpgme_data_release_and_get_mem(Plain.Handle, &Length);
    Plain.Handle = nullptr;
    Outcome.Plain = QByteArray(Bytes, qsizetype(Length));
    gpgme_free(Bytes);
  }
  gpgme_release(Context);
  return Outcome;
}

// The thread holds its own reference, so the job outlives a caller that gave up. The outcome is
// published under the mutex, and Done wakes AwaitJob.
std::shared_ptr<TJob> StartGpg(std::shared_ptr<TJob> Job) {
  Job->Thread = std::thread([Job] {
    TGpgOutcome Outcome = RunGpg(*Job);
    std::lock_guard Lock(Job->Mutex);
    Job->Outcome = std::move(Outcome);
    Job->Done = true;
    Job->Changed.notify_all();
  });
  return Job;
}

// From here on nothing waits for the job: its gpg is ended, and its thread
// ends soon after, on its own.
void AbandonJob(TJob& Job, const QString& Failure) {
  // Only the first give-up that comes before an answer sets Failure. A later Abandon with empty
  // text cannot overwrite a time-limit phrase. The thread is moved out under the lock so that
  // AwaitJob cannot also join it; gpg is killed outside the lock.
  std::thread Thread;
  {
    std::lock_guard Lock(Job.Mutex);
    if (!Job.Abandoned && !Job.Done) Job.Failure = Failure;
    Job.Abandoned = true;
    Thread = std::move(Job.Thread);
    Job.Changed.notify_all();
  }
  Job.Processes.Kill();
  if (Thread.joinable()) Thread.detach();
}

// Waits for gpg's answer until Deadline or Cancelled; the outcome when it came.
std::optional<TGpgOutcome> AwaitJob(TJob& Job, std::chrono::steady_clock::time_point Deadline,
                                    const std::atomic<bool>* Cancelled, std::chrono::milliseconds Limit) {
  // Abandoned is tested first: once the job is given up, even a late answer is ignored. Example:
  // with a 5 s limit and gpg answering after 2 s, Done is seen, the thread is joined and the
  // outcome is returned.
  std::unique_lock Lock(Job.Mutex);
  for (;;) {
    if (Job.Abandoned) return std::nullopt;
    if (Job.Done) {
      std::thread Thread = std::move(Job.Thread);
      TGpgOutcome Outcome = std::move(Job.Outcome);
      Lock.unlock();
      if (Thread.joinable()) Thread.join();  // it only returns from here
      return Outcome;
    }
    const bool IsCancelled = Cancelled && *Cancelled;
    const auto Now = std::chrono::steady_clock::now();
    if (IsCancelled || Now >= Deadline) {
      Lock.unlock();
      // A cancel leaves Failure empty, which Interpret turns into ssNone. A timeout gives
      // ssUnchecked with the time-limit phrase.
      AbandonJob(Job, IsCancelled ? QString() : TimeLimitProblem(Limit));
      return std::nullopt;
    }
    // No one notifies when the atomic Cancelled flag changes, so it is polled every CancelPoll.
    // Without the flag, the wait lasts until the deadline or a change.
    Job.Changed.wait_until(Lock, Cancelled ? std::min(Deadline, Now + CancelPoll) : Deadline);
  }
}

}  // namespace

// O_NONBLOCK: a FIFO of that name must not wait for a writer.
TFileBytes ReadSignatureFile(const QString& FileName) {
  // Reads into a buffer one byte larger than fstat's size, so that growth is noticed. For example,
  // for an 800-byte file the buffer holds 801 bytes; filling it means the file grew. An earlier
  // end of file truncates to what was read.
  const int Handle = ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (Handle < 0) return {std::nullopt, QString::fromLocal8Bit(std::strerror(errno))};
  struct stat Status;
  TFileBytes Result;
  if (::fstat(Handle, &Status) != 0) {
    Result.Error = QString::fromLocal8Bit(std::strerror(errno));
  } else if (!S_ISREG(Status.st_mode)) {
    Result.Error = QCoreApplication::translate("FileReasons", "not a regular file");
  } else if (Status.st_size > MaxSignatureFileSize) {
    Result.Error = QCoreApplication::translate("FileReasons", "larger than %1 MiB").arg(MaxSignatureFileSize >> 20);
  } else {
    QByteArray Bytes(qsizetype(Status.st_size) + 1, Qt::Uninitialized);
    qsizetype Got = 0;
    for (;;) {
      const ssize_t Length = ::read(Handle, Bytes.data() + Got, size_t(Bytes.size() - Got));
      if (Length < 0 && errno == EINTR) continue;
      if (Length < 0) {
        Result.Error = QString::fromLocal8Bit(std::strerror(errno));
        break;
      }
      if (Length == 0) {
        Bytes.truncate(Got);
        Result.Bytes = std::move(Bytes);
        break;
      }
      Got += Length;
      if (Got == Bytes.size()) {
        Result.Error = QCoreApplication::translate("FileReasons", "changed while it was read");
        break;
      }
    }
  }
  ::close(Handle);
  return Result;
}

namespace {

// Status 0 with full or ultimate validity is ssValid; any lower validity, unknown included, is
// ssNotCertified. Codes not listed become ssUnchecked.
TSignatureState StateOf(const TSignatureFacts& Facts) {
  switch (Facts.Status) {
    case GPG_ERR_NO_ERROR:
      return Facts.Validity == GPGME_VALIDITY_FULL || Facts.Validity == GPGME_VALIDITY_ULTIMATE ? ssValid
                                                                                                : ssNotCertified;
    case GPG_ERR_BAD_SIGNATURE: return ssBad;
    case GPG_ERR_NO_PUBKEY: return ssUnknownKey;
    case GPG_ERR_CERT_REVOKED: return ssKeyRevoked;
    case GPG_ERR_KEY_EXPIRED: return ssKeyExpired;
    case GPG_ERR_SIG_EXPIRED: return ssSignatureExpired;
    default: return ssUnchecked;
  }
}

// How much a signature vouches for its data, most first.
int Strength(TSignatureState State) {
  // The index in Order: 0 for ssValid up to 7 for ssBad. A state missing from Order would get 8,
  // but StateOf never returns one.
  static constexpr TSignatureState Order[] = {ssValid,      ssNotCertified, ssKeyExpired, ssSignatureExpired,
                                              ssUnknownKey, ssUnchecked,    ssKeyRevoked, ssBad};
  return int(std::find(std::begin(Order), std::end(Order), State) - std::begin(Order));
}

// ENOENT and INV_ENGINE are what GPGME gives when it cannot find gpg to run.
QString UnusableProblem(gpgme_err_code_t Error, const QString& SignatureName) {
  switch (Error) {
    case GPG_ERR_NO_DATA:
      return QCoreApplication::translate("Signature", "%1 holds no OpenPGP signature").arg(SignatureName);
    case GPG_ERR_INV_ENGINE:
    case GPG_ERR_ENOENT: return QCoreApplication::translate("Signature", "GnuPG (gpg) is not installed");
    default: return QString::fromLocal8Bit(gpgme_strerror(gpgme_error(Error)));
  }
}

// Without a VALIDSIG line, this is whatever the signature names. For an unknown key that may be a
// 16-digit key ID, which the texts show as a key ID.
QString KeyFingerprint(const TSignatureFacts& Facts) {
  return Facts.PrimaryFingerprint.isEmpty() ? Facts.Fingerprint : Facts.PrimaryFingerprint;
}

// A detached signature covers all its data, so the strongest of several
// decides (a file signed by two publishers, one of them known). The blocks
// of a clear-signed file each cover their own part: the weakest decides, or
// a block signed by anyone could ride along with a good one.
TSignature Interpret(const std::optional<TGpgOutcome>& Outcome, const QString& Failure, const QString& SignedName,
                     const QString& SignatureFile, bool WeakestDecides) {
  TSignature Signature;
  Signature.SignedName = SignedName;
  Signature.SignatureFile = SignatureFile;
  // No outcome means the job was given up. A cancel gives ssNone with no problem; a time limit
  // gives ssUnchecked with its phrase.
  if (!Outcome) {
    Signature.State = Failure.isEmpty() ? ssNone : ssUnchecked;
    Signature.Problem = Failure;
    return Signature;
  }
  // Damaged, or a clear-signed file of more than one signed text (gpg
  // refuses those): not what a publisher signed.
  if (Outcome->Error == GPG_ERR_BAD_DATA) {
    Signature.State = ssBad;
    return Signature;
  }
  // No error but no signatures is reported as "holds no OpenPGP signature".
  if (Outcome->Error != GPG_ERR_NO_ERROR || Outcome->Signatures.empty()) {
    Signature.State = ssUnchecked;
    Signature.Problem = UnusableProblem(Outcome->Error == GPG_ERR_NO_ERROR ? GPG_ERR_NO_DATA : Outcome->Error,
                                        QFileInfo(SignatureFile).fileName());
    return Signature;
  }
  // Example: a detached signature's list [NotCertified, Valid], ranked 1 and 0, chooses Valid. The
  // same list from clear-signed blocks chooses NotCertified. A Bad signature is chosen as soon as
  // it is met, and it stays chosen.
  const TSignatureFacts* Chosen = nullptr;
  for (const TSignatureFacts& Facts : Outcome->Signatures) {
    const int Rank = Strength(StateOf(Facts));
    if (!Chosen) {
      Chosen = &Facts;
      continue;
    }
    const int ChosenRank = Strength(StateOf(*Chosen));
    // A bad signature always decides: the data is not what was signed.
    if (StateOf(*Chosen) == ssBad) continue;
    if (StateOf(Facts) == ssBad || (WeakestDecides ? Rank > ChosenRank : Rank < ChosenRank)) Chosen = &Facts;
  }
  Signature.State = StateOf(*Chosen);
  if (Signature.State == ssUnchecked)
    Signature.Problem = QString::fromLocal8Bit(gpgme_strerror(gpgme_error(Chosen->Status)));
  Signature.UserID = Chosen->UserID;
  Signature.Fingerprint = KeyFingerprint(*Chosen);
  // A timestamp of 0 is unknown, so Date stays invalid and the tool tip leaves out the date.
  if (Chosen->Timestamp > 0) Signature.Date = QDateTime::fromSecsSinceEpoch(Chosen->Timestamp, Qt::UTC);
  // Others holds every signature except the chosen one, in gpg's order.
  for (const TSignatureFacts& Facts : Outcome->Signatures)
    if (&Facts != Chosen) Signature.Others.append({StateOf(Facts), Facts.UserID, KeyFingerprint(Facts)});
  return Signature;
}

// The armour line counts at the start of the content or at the start of any line.
bool IsClearSigned(const QByteArray& Content) {
  static const QByteArray Armour("-----BEGIN PGP SIGNED MESSAGE-----");
  return Content.startsWith(Armour) || Content.contains("\n" + Armour);
}

// Tries the extensions in the order given and stops at the first that exists as a regular file;
// stat follows symbolic links. For example, for SHA256SUMS it tries SHA256SUMS.sign, then .gpg,
// then .asc, then .sig.
QString FirstRegularFile(const QString& FileName, std::initializer_list<const char*> Extensions) {
  for (const char* Extension : Extensions) {
    const QString Candidate = FileName + QLatin1Char('.') + QLatin1String(Extension);
    struct stat Status;
    if (::stat(QFile::encodeName(Candidate).constData(), &Status) == 0 && S_ISREG(Status.st_mode)) return Candidate;
  }
  return QString();
}

}  // namespace

// Example: "ABCD1234EF" becomes "ABCD 1234 EF".
QString GroupedFingerprint(const QString& Hex) {
  QString Grouped;
  for (qsizetype Index = 0; Index < Hex.size(); Index += 4) {
    if (Index > 0) Grouped += QLatin1Char(' ');
    Grouped += Hex.mid(Index, 4);
  }
  return Grouped;
}

namespace {

// English has these two forms of a counted text; a translation has its own.
QString Counted(qsizetype Count, const char* One, const char* Many) {
  // Count is clamped to INT_MAX for translate's int. Translations choose their own plural form
  // from it.
  return QCoreApplication::translate("Signature", Count == 1 ? One : Many, nullptr,
                                     int(std::min<qsizetype>(Count, INT_MAX)));
}

// By translates at run time the texts that QT_TRANSLATE_NOOP only marks, filling in the file's
// name and the user ID. For an unknown key, 16 characters means a key ID, and any other length is
// shown as a fingerprint.
QString NamedSignatureText(const TSignature& Signature) {
  const QString& Name = Signature.SignedName;
  const auto By = [&](const char* Text) {
    return QCoreApplication::translate("Signature", Text).arg(Name, Signature.UserID);
  };
  switch (Signature.State) {
    case ssNone: return QString();
    //: %1 is the signed file's name, %2 the signer (name and e-mail)
    case ssValid: return By(QT_TRANSLATE_NOOP("Signature", "%1 is signed by %2"));
    case ssNotCertified: return By(QT_TRANSLATE_NOOP("Signature", "%1 is signed by %2, a key you have not certified"));
    case ssUnknownKey:
      //: %1 is the signed file's name, %2 the key's grouped hex
      return (Signature.Fingerprint.size() == 16
                  ? QCoreApplication::translate("Signature", "%1 is signed by an unknown key, key ID %2")
                  : QCoreApplication::translate("Signature", "%1 is signed by an unknown key, fingerprint %2"))
          .arg(Name, GroupedFingerprint(Signature.Fingerprint));
    case ssBad: return QCoreApplication::translate("Signature", "%1 has a bad signature").arg(Name);
    case ssKeyRevoked: return By(QT_TRANSLATE_NOOP("Signature", "%1 is signed by %2, whose key is revoked"));
    case ssKeyExpired: return By(QT_TRANSLATE_NOOP("Signature", "%1 is signed by %2, whose key has expired"));
    case ssSignatureExpired:
      return By(QT_TRANSLATE_NOOP("Signature", "%1 is signed by %2, whose signature has expired"));
    case ssNotSigned: return QCoreApplication::translate("Signature", "%1 is not signed").arg(Name);
    case ssUnchecked:
      return QCoreApplication::translate("Signature", "The signature of %1 could not be checked: %2")
          .arg(Name, Signature.Problem);
  }
  return QString();
}

// The tool tip's lines for the other signatures, by kind, gravest last.
QStringList OtherSignatureLines(const QList<TOtherSignature>& Others) {
  // Lines come in a fixed order, good first. Unknown keys are followed by a line for each key, so
  // that the user can look them up.
  const auto CountOf = [&](TSignatureState State) {
    return std::count_if(Others.begin(), Others.end(),
                         [State](const TOtherSignature& Other) { return Other.State == State; });
  };
  QStringList Lines;
  if (const qsizetype Count = CountOf(ssValid))
    Lines << Counted(Count, QT_TRANSLATE_N_NOOP("Signature", "%n good, by a key you have certified"),
                     QT_TRANSLATE_N_NOOP("Signature", "%n good, by keys you have certified"));
  if (const qsizetype Count = CountOf(ssNotCertified))
    Lines << Counted(Count, QT_TRANSLATE_N_NOOP("Signature", "%n good, by a key you have not certified"),
                     QT_TRANSLATE_N_NOOP("Signature", "%n good, by keys you have not certified"));
  if (const qsizetype Count = CountOf(ssUnknownKey)) {
    Lines << Counted(Count, QT_TRANSLATE_N_NOOP("Signature", "%n by an unknown key:"),
                     QT_TRANSLATE_N_NOOP("Signature", "%n by unknown keys:"));
    for (const TOtherSignature& Other : Others)
      if (Other.State == ssUnknownKey)
        Lines << (Other.Fingerprint.size() == 16 ? QCoreApplication::translate("Signature", "    key ID %1")
                                                 : QStringLiteral("    %1"))
                     .arg(GroupedFingerprint(Other.Fingerprint));
  }
  if (const qsizetype Count = CountOf(ssKeyExpired))
    Lines << Counted(Count, QT_TRANSLATE_N_NOOP("Signature", "%n by a key that has expired"),
                     QT_TRANSLATE_N_NOOP("Signature", "%n by keys that have expired"));
  if (const qsizetype Count = CountOf(ssSignatureExpired))
    Lines << Counted(Count, QT_TRANSLATE_N_NOOP("Signature", "%n that has expired"),
                     QT_TRANSLATE_N_NOOP("Signature", "%n that have expired"));
  if (const qsizetype Count = CountOf(ssUnchecked))
    Lines << Counted(Count, QT_TRANSLATE_N_NOOP("Signature", "%n that could not be checked"),
                     QT_TRANSLATE_N_NOOP("Signature", "%n that could not be checked"));
  if (const qsizetype Count = CountOf(ssKeyRevoked))
    Lines << Counted(Count, QT_TRANSLATE_N_NOOP("Signature", "%n by a revoked key"),
                     QT_TRANSLATE_N_NOOP("Signature", "%n by revoked keys"));
  if (const qsizetype Count = CountOf(ssBad))
    Lines << Counted(Count, QT_TRANSLATE_N_NOOP("Signature", "%n bad"), QT_TRANSLATE_N_NOOP("Signature", "%n bad"));
  return Lines;
}

}  // namespace

// Example: "disk.iso is signed by A and 2 other signatures". A state whose sentence ends in a
// clause about the key takes a comma before "and".
QString SignatureText(const TSignature& Signature) {
  const QString Named = NamedSignatureText(Signature);
  if (Signature.Others.isEmpty() || Named.isEmpty()) return Named;
  // A clause after the signer ends with a comma before the count.
  const bool Plain = Signature.State == ssValid || Signature.State == ssBad;
  //: %1 is the sentence about the first signature
  return (Plain ? Counted(Signature.Others.size(), QT_TRANSLATE_N_NOOP("Signature", "%1 and %n other signature"),
                          QT_TRANSLATE_N_NOOP("Signature", "%1 and %n other signatures"))
                : Counted(Signature.Others.size(), QT_TRANSLATE_N_NOOP("Signature", "%1, and %n other signature"),
                          QT_TRANSLATE_N_NOOP("Signature", "%1, and %n other signatures")))
      .arg(Named);
}

// A revoked key counts as bad. Lesser doubts (uncertified, unknown or expired keys, expired
// signatures, failed checks) are warnings.
TSignatureSeverity SignatureSeverity(const TSignature& Signature) {
  switch (Signature.State) {
    case ssValid: return svGood;
    case ssBad:
    case ssKeyRevoked: return svBad;
    case ssNotCertified:
    case ssUnknownKey:
    case ssKeyExpired:
    case ssSignatureExpired:
    case ssUnchecked: return svWarning;
    case ssNone:
    case ssNotSigned: return svNone;
  }
  return svNone;
}

// Lines in order: key, date, source file, advice for an unknown key, then the other signatures.
QString SignatureToolTip(const TSignature& Signature) {
  if (Signature.State == ssNone) return QString();
  QStringList Lines;
  if (!Signature.Fingerprint.isEmpty())
    Lines << (Signature.Fingerprint.size() == 16 ? QCoreApplication::translate("Signature", "Key ID: %1")
                                                 : QCoreApplication::translate("Signature", "Fingerprint: %1"))
                 .arg(GroupedFingerprint(Signature.Fingerprint));
  // The date is stored in UTC and shown in local time, with its time zone.
  if (Signature.Date.isValid())
    Lines << QCoreApplication::translate("Signature", "Signed on %1")
                 .arg(Signature.Date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm t")));
  if (!Signature.SignatureFile.isEmpty())
    Lines << QCoreApplication::translate("Signature", "Read from %1").arg(Signature.SignatureFile);
  if (Signature.State == ssUnknownKey)
    Lines << QCoreApplication::translate(
        "Signature",
        "To check it, import the publisher's key once (gpg --import, or the distribution's keyring package) and "
        "compare its fingerprint with the one on the publisher's site.");
  if (!Signature.Others.isEmpty()) {
    Lines << Counted(Signature.Others.size(), QT_TRANSLATE_N_NOOP("Signature", "%n other signature:"),
                     QT_TRANSLATE_N_NOOP("Signature", "%n other signatures:"));
    Lines << OtherSignatureLines(Signature.Others);
  }
  return Lines.join(QLatin1Char('\n'));
}

// A checksum file's signature is looked for under four extensions, in this order.
QString SignatureBesideChecksumFile(const QString& ChecksumFileName) {
  return FirstRegularFile(ChecksumFileName, {"sign", "gpg", "asc", "sig"});
}

QString SignatureBesideDownload(const QString& FileName) { return FirstRegularFile(FileName, {"sig", "asc", "sign"}); }

// The detached signature beside the file wins over a clear-signed content. The deadline is fixed
// first, so reading the signature file also counts against Limit.
TChecksumFileSignature CheckChecksumFile(const QString& ChecksumFileName, const QByteArray& Content,
                                         const std::atomic<bool>* Cancelled, std::chrono::milliseconds Limit) {
  const auto Deadline = std::chrono::steady_clock::now() + Limit;
  const QString Name = QFileInfo(ChecksumFileName).fileName();
  TChecksumFileSignature Result;
  Result.Text = Content;
  Result.Signature.SignedName = Name;
  auto Job = std::make_shared<TJob>();
  const QString Detached = SignatureBesideChecksumFile(ChecksumFileName);
  if (!Detached.isEmpty()) {
    Result.Signature.SignatureFile = Detached;
    TFileBytes Bytes = ReadSignatureFile(Detached);
    if (!Bytes.Bytes) {
      Result.Signature.State = ssUnchecked;
      Result.Signature.Problem = QStringLiteral("%1: %2").arg(QFileInfo(Detached).fileName(), Bytes.Error);
      return Result;
    }
    Job->SignatureBytes = std::move(*Bytes.Bytes);
    Job->Data = Content;
  } else if (IsClearSigned(Content)) {
    Result.Signature.SignatureFile = ChecksumFileName;
    Job->SignatureBytes = Content;
    Job->WantPlain = true;
  } else {
    Result.Signature.State = ssNotSigned;
    return Result;
  }
  StartGpg(Job);
  const std::optional<TGpgOutcome> Outcome = AwaitJob(*Job, Deadline, Cancelled, Limit);
  QString Failure;
  {
    std::lock_guard Lock(Job->Mutex);
    Failure = Job->Failure;
  }
  // WantPlain also picks the ranking: the blocks of a clear-signed file are judged by the weakest.
  Result.Signature = Interpret(Outcome, Failure, Name, Result.Signature.SignatureFile, Job->WantPlain);
  // Result.Text becomes gpg's signed part only when the clear-signed file was answered with at
  // least one signature; otherwise the whole content stays.
  if (Job->WantPlain && Outcome && Outcome->Error == GPG_ERR_NO_ERROR && !Outcome->Signatures.empty())
    Result.Text = Outcome->Plain;
  return Result;
}

TDownloadSignatureCheck::TDownloadSignatureCheck() = default;

TDownloadSignatureCheck::~TDownloadSignatureCheck() { Abandon(); }

void TDownloadSignatureCheck::Begin(const QString& FileName, const QString& SignatureFile,
                                    std::chrono::milliseconds Limit) {
  // Any earlier job is killed first. When the signature cannot be read, FJob stays null, and
  // Finish returns FFailed.
  Abandon();
  {
    const std::lock_guard Lock(FJobLock);
    // FJobLock guards FJob against an Abandon running on another thread.
    FJob.reset();
  }
  FLimit = Limit;
  FFailed = TSignature();
  FFailed.SignedName = QFileInfo(FileName).fileName();
  FFailed.SignatureFile = SignatureFile;
  TFileBytes Bytes = ReadSignatureFile(SignatureFile);
  if (!Bytes.Bytes) {
    FFailed.State = ssUnchecked;
    FFailed.Problem = QStringLiteral("%1: %2").arg(QFileInfo(SignatureFile).fileName(), Bytes.Error);
    return;
  }
  auto Job = std::make_shared<TJob>();
  Job->SignatureBytes = std::move(*Bytes.Bytes);
  Job->Streamed = true;
  StartGpg(Job);
  const std::lock_guard Lock(FJobLock);
  FJob = std::move(Job);
}

// Back-pressure: waits while MaxQueuedPieces pieces are queued. The deadline counts from this
// call, so Limit bounds a pause of gpg, not the whole download. A timeout gives the check up.
void TDownloadSignatureCheck::Update(QByteArrayView Piece) {
  if (!FJob || Piece.isEmpty()) return;
  TJob& Job = *FJob;
  std::unique_lock Lock(Job.Mutex);
  const auto Deadline = std::chrono::steady_clock::now() + FLimit;
  while (!Job.Done && !Job.Abandoned && Job.Pieces.size() >= MaxQueuedPieces) {
    if (Job.Changed.wait_until(Lock, Deadline) == std::cv_status::timeout && Job.Pieces.size() >= MaxQueuedPieces &&
        !Job.Done && !Job.Abandoned) {
      Lock.unlock();
      AbandonJob(Job, TimeLimitProblem(FLimit));
      return;
    }
  }
  // After an answer or a give-up, further pieces are dropped.
  if (Job.Done || Job.Abandoned) return;
  Job.Pieces.emplace_back(Piece.data(), Piece.size());
  Job.Changed.notify_all();
}

// EndOfData lets ReadQueued report end of file once the queue drains, and gpg gets a new full
// Limit to answer.
TSignature TDownloadSignatureCheck::Finish() {
  if (!FJob) return FFailed;
  TJob& Job = *FJob;
  {
    std::lock_guard Lock(Job.Mutex);
    Job.EndOfData = true;
    Job.Changed.notify_all();
  }
  const std::optional<TGpgOutcome> Outcome = AwaitJob(Job, std::chrono::steady_clock::now() + FLimit, nullptr, FLimit);
  QString Failure;
  {
    std::lock_guard Lock(Job.Mutex);
    Failure = Job.Failure;
  }
  // false: a detached signature covers all its data, so the strongest signature decides.
  return Interpret(Outcome, Failure, FFailed.SignedName, FFailed.SignatureFile, false);
}

// FJob is copied under FJobLock so that AbandonJob runs without holding it. FJob is kept, so a
// later Finish sees the give-up: ssNone after a plain Abandon.
void TDownloadSignatureCheck::Abandon() {
  std::shared_ptr<TGpgJob> Job;
  {
    const std::lock_guard Lock(FJobLock);
    Job = FJob;
  }
  if (Job) AbandonJob(*Job, QString());
}

// Overrides the installed launcher for every later start of gpg; an empty name turns the launcher
// off.
void UseGpgLauncher(const QString& FileName) {
  const std::lock_guard Lock(GpgLauncherLock);
  GpgLauncherChosen = FileName;
}
