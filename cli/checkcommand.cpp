#include "checkcommand.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>
#include <memory>

#include "checklist.h"
#include "console.h"
#include "expected.h"
#include "filereasons.h"
#include "listrows.h"
#include "listrun.h"
#include "runfollow.h"
#include "signature.h"

namespace {

const QString StandardInput = QStringLiteral("-");

struct TBytesRead {
  QByteArray Data;
  QString Error;  // the system's words; empty when read
  bool TooLarge = false;
};

// At most Limit bytes of a file (standard input for "-"); more is only noted.
TBytesRead ReadBytes(const QString& FileName, qint64 Limit) {
  TBytesRead Read;
  const bool Input = FileName == StandardInput;
  const int Handle =
      Input ? STDIN_FILENO : ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (Handle < 0) {
    Read.Error = QString::fromLocal8Bit(std::strerror(errno));
    return Read;
  }
  char Buffer[65536];
  for (;;) {
    const ssize_t Length = ::read(Handle, Buffer, sizeof Buffer);
    if (Length < 0 && errno == EINTR) continue;
    if (Length < 0) Read.Error = QString::fromLocal8Bit(std::strerror(errno));
    if (Length <= 0) break;
    if (Read.Data.size() + Length > Limit) {
      Read.TooLarge = true;
      break;
    }
    Read.Data.append(Buffer, Length);
  }
  if (!Input) ::close(Handle);
  return Read;
}

std::optional<QString> Utf8Text(const QByteArray& Data) {
  QStringDecoder Decoder(QStringDecoder::Utf8);
  QString Text = Decoder.decode(Data);
  if (Decoder.hasError() || Data.contains('\0')) return std::nullopt;
  return Text;
}

// Lines checked by one run: the command prints each line as its file is
// done and keeps nothing of it, so a long list costs the rows, paths and
// results of a batch at a time, not of every line.
constexpr size_t BatchEntries = 8192;

// One checksum file as the first run's planner found it; written on the
// run's thread before the run is planned, read on the command's after.
struct TCheckedFile {
  TChecklist List;  // its entries, moved out batch by batch
  TListPlan Plan;   // the batch being checked
  size_t BatchStart = 0, BatchEnd = 0;
  size_t BatchSize = BatchEntries;
  QString ReadError;  // it could not be read: the system's words
  QString Problem;    // it was read, but gives no list: why
  bool NoLines = false;
  bool Stream = false;  // standard input or a pipe: it has nothing beside it
  std::vector<TMalformedLine> Malformed;
};

// Whether two lines name one file: a plan gives a file one row for all its
// lines (and fails it on a conflict), which only a plan of every line can
// tell. By a hash of each path, so that the question costs little beside
// the entries; a hash that two paths share counts too, which only costs
// the batches.
bool NamesAFileTwice(const TChecklist& List) {
  QSet<size_t> Paths;
  Paths.reserve(qsizetype(List.Entries.size()));
  for (const TChecklistEntry& Entry : List.Entries) {
    const size_t Key = qHash(ListedFilePath(List.Folder, Entry.ListedName));
    if (Paths.contains(Key)) return true;
    Paths.insert(Key);
  }
  return false;
}

// The plan of the next batch of lines, from BatchStart on; the row of the
// lines not read comes with the last.
void PlanBatch(TCheckedFile& Checked, const std::atomic<bool>& AbortRequested) {
  TChecklist Batch;
  Batch.FileName = Checked.List.FileName;
  Batch.Folder = Checked.List.Folder;
  Batch.Signature = Checked.List.Signature;
  Batch.FirstLineNumber = Checked.List.FirstLineNumber;
  std::vector<TChecklistEntry>& Entries = Checked.List.Entries;
  Checked.BatchEnd = std::min(Entries.size(), Checked.BatchStart + Checked.BatchSize);
  Batch.Entries.assign(std::make_move_iterator(Entries.begin() + qsizetype(Checked.BatchStart)),
                       std::make_move_iterator(Entries.begin() + qsizetype(Checked.BatchEnd)));
  if (Checked.BatchEnd == Entries.size()) {
    Batch.UnreadLines = Checked.List.UnreadLines;
    Batch.UnreadLineCount = Checked.List.UnreadLineCount;
  }
  Checked.Plan = PlanCheck(Batch, &AbortRequested);
}

bool MoreBatches(const TCheckedFile& Checked) {
  return Checked.BatchEnd < Checked.List.Entries.size() && Checked.Plan.Rows.Count() > 0;
}

void PlanChecksumFile(const QString& Name, TCheckedFile& Checked, const std::atomic<bool>& AbortRequested) {
  const QFileInfo Info(Name);
  Checked.Stream = Name == StandardInput || !Info.isFile();
  TChecklist& List = Checked.List;
  TBytesRead Read = ReadBytes(Name, MaxChecklistSize);
  if (!Read.Error.isEmpty()) {
    Checked.ReadError = Read.Error;
    return;
  }
  if (Name != StandardInput && !Read.TooLarge && Info.isDir()) {
    Checked.ReadError = QString::fromLocal8Bit(std::strerror(EISDIR));
    return;
  }
  std::optional<QString> Text = Utf8Text(Read.Data);
  List.FileName = Name;
  if (Checked.Stream || (Text && !Read.TooLarge)) {
    // Read once, here, as the list reader would read it (standard input
    // and pipes, as dulosum -c <(...) gives, only so).
    if (Text) {
      // The lines a good signature covers; those of a file are still
      // counted for the malformed ones as the file stands, as sha256sum
      // counts them.
      std::optional<QString> Covered;
      {
        const TChecksumFileSignature Signed = CheckChecksumFile(Name, Read.Data, &AbortRequested);
        List.Signature = Signed.Signature;
        if (List.Signature.State != ssBad && Signed.Text != Read.Data) Covered = Utf8Text(Signed.Text);
      }
      Read.Data = QByteArray();  // not held beside the entries
      ReadChecklistText(Covered ? *Covered : *Text, List, &AbortRequested);
      if (Checked.Stream && Covered) Text = Covered;  // as standard input always was
    }
  } else {
    // The list reader's own words for what it does not take.
    Read.Data = QByteArray();
    List = ReadChecklist(Name, &AbortRequested);
  }
  Read.Data = QByteArray();
  // Listed names are found from the current folder, as sha256sum -c finds them.
  List.Folder = QDir::currentPath();
  if (Read.TooLarge || !Text) {
    Checked.Problem =
        List.Error.isEmpty() ? QCoreApplication::translate("dulosum", "it is not a checksum file") : List.Error;
  } else {
    Checked.Malformed = MalformedLines(*Text, Name, List.Entries.size());
    Text.reset();
    Checked.NoLines = List.Entries.empty();
    if (Checked.NoLines && List.Signature.State != ssBad) return;
    if (!List.Error.isEmpty() && List.Entries.empty()) Checked.Problem = List.Error;
  }
  if (NamesAFileTwice(List)) Checked.BatchSize = List.Entries.size();
  PlanBatch(Checked, AbortRequested);
}

// The number stays a plain %1, as sha256sum prints it; the count picks the plural form.
QString Counted(size_t Count, const char* One, const char* Many) {
  const int N = int(std::min<size_t>(Count, INT_MAX));
  return Count == 1 ? QCoreApplication::translate("dulosum", One, nullptr, N)
                    : QCoreApplication::translate("dulosum", Many, nullptr, N).arg(Count);
}

class TChecksumFileCheck {
 public:
  TChecksumFileCheck(const TCommandRequest& Request, TConsole& Console, const QString& Name)
      : FRequest(Request),
        FConsole(Console),
        FName(Name),
        FShownName(
            QuotedName(Name == StandardInput ? QCoreApplication::translate("dulosum", "standard input") : Name)) {}

  // 0, 1 or InterruptedStatus.
  int Check() {
    auto Checked = std::make_shared<TCheckedFile>();
    TListPlanner Planner = [Checked, Name = FName](const std::atomic<bool>& AbortRequested) {
      PlanChecksumFile(Name, *Checked, AbortRequested);
      return Checked->Plan.Files;
    };
    auto Follow = [&](TListRun& Run) {
      if (!Run.Planned()) return;
      if (!FHeaded) Head(*Checked);
      PrintReady(*Checked, Run.Results().get());
      ShowProgress(Run);
    };
    for (;;) {
      std::exception_ptr Error;
      const bool Interrupted = RunList(Planner, Follow, [&](TListRun& Run) {
        Error = Run.Error();
        Follow(Run);
        FBytesBefore += Run.Progress().Taken;
      });
      if (Interrupted) {
        FConsole.EndProgress();
        return InterruptedStatus;
      }
      if (Error) {
        FConsole.EndProgress();
        FConsole.Error(ErrorText(Error));
        return 1;
      }
      if (!MoreBatches(*Checked)) break;
      Checked->BatchStart = Checked->BatchEnd;
      FNext = 0;
      // Planned on the run's thread, as the first batch is.
      Planner = [Checked](const std::atomic<bool>& AbortRequested) {
        PlanBatch(*Checked, AbortRequested);
        return Checked->Plan.Files;
      };
    }
    FConsole.EndProgress();
    return Summary(*Checked);
  }

 private:
  // Before the lines: the signature.
  void Head(const TCheckedFile& Checked) {
    FHeaded = true;
    FBadSignature = Checked.Plan.Signature.State == ssBad;
    const TSignatureState State = Checked.Plan.Signature.State;
    if (State != ssNone && !(Checked.Stream && State == ssNotSigned) && !FRequest.Status)
      FConsole.Note(SignatureText(Checked.Plan.Signature));
  }

  // --warn: the malformed lines among the rows, where sha256sum -c meets them.
  void WarnUpTo(const TCheckedFile& Checked, size_t Row) {
    for (; FWarned < Checked.Malformed.size() && Checked.Malformed[FWarned].EntriesBefore <= Row; ++FWarned)
      if (FRequest.Warn)
        FConsole.Error(QCoreApplication::translate("dulosum", "%1: %2: improperly formatted %3 checksum line")
                           .arg(FShownName)
                           .arg(Checked.Malformed[FWarned].Number)
                           .arg(QLatin1String(KindOf(FRequest.Algorithms.value(0, ckSHA256)).WrittenTag)));
  }

  void PrintReady(const TCheckedFile& Checked, const TListResults* Results) {
    const TListPlan& Plan = Checked.Plan;
    const TListRows& Rows = Plan.Rows;
    for (; FNext < Rows.Count(); ++FNext) {
      const TCheckResult Result = CheckResult(Rows, FNext, Results);
      if (Result == crPending) return;
      WarnUpTo(Checked, Checked.BatchStart + FNext);
      // The list's own row of its unreadable lines: --warn and the summary tell them.
      if (Result == crLinesUnread) continue;
      const QString& Name = Rows.Names[FNext];
      if (Result == crMissing && FRequest.IgnoreMissing) continue;
      if (Result == crNotChecked) {
        // Only checksums not offered: neither a pass nor a mismatch, and said why.
        ++FNotChecked;
        if (!FRequest.Status) FConsole.Error(QStringLiteral("%1: %2").arg(QuotedName(Name), Rows.Note(FNext)));
      }
      if (Result == crOK || (Result == crFailed && !Rows.Failed[FNext])) ++FComputed;
      if (Result == crFailed) {
        ++FMismatched;
        // A line that fails whatever is read says why; a bad signature has
        // been told once for all of them.
        if (Rows.Failed[FNext] && !FBadSignature && !FRequest.Status)
          FConsole.Error(QStringLiteral("%1: %2").arg(QuotedName(Name), Rows.Note(FNext)));
      }
      if (Result == crMissing || Result == crUnreadable) {
        ++FReadFailures;
        const size_t File = size_t(Rows.Files[FNext]);
        FConsole.Error(QStringLiteral("%1: %2").arg(
            QuotedName(Name), ReadFailureReason(Plan.Files[File].FileName, Results->Reason(File))));
      }
      if (FRequest.Status || (Result == crOK && FRequest.Quiet)) continue;
      FConsole.Out(CheckOutputLine(Name, Result).toUtf8() + '\n');
    }
  }

  // Over every batch so far: the bytes of those done count in both the
  // bytes taken and the total, the time from the first batch's start.
  void ShowProgress(const TListRun& Run) {
    if (FStartTime < 0) FStartTime = Run.StartTime();
    if (!FConsole.ShowsProgress() || Run.Ended()) return;
    const TListRun::TProgress Progress = Run.Progress();
    const int64_t Elapsed = Run.Milliseconds() - FStartTime;
    if (Elapsed < ProgressTextDelay || Progress.Value < 0) return;
    const bool Stalled = Run.Milliseconds() - Progress.LastMoved > StalledDelay;
    FConsole.Progress(ProgressLineText(FBytesBefore + Progress.Taken, FBytesBefore + Progress.Total, Elapsed, Stalled,
                                       Run.CurrentFileName()));
  }

  int Summary(const TCheckedFile& Checked) {
    WarnUpTo(Checked, Checked.List.Entries.size());
    if (!Checked.ReadError.isEmpty()) {
      FConsole.Error(QStringLiteral("%1: %2").arg(FShownName, Checked.ReadError));
      return 1;
    }
    if (!Checked.Problem.isEmpty()) {
      FConsole.Error(Checked.Problem);
      return 1;
    }
    if (Checked.NoLines) {
      FConsole.Error(
          QCoreApplication::translate("dulosum", "%1: no properly formatted checksum lines found").arg(FShownName));
      return 1;
    }
    const size_t Malformed = Checked.Malformed.size();
    if (!FRequest.Status) {
      if (Malformed)
        FConsole.Error(Counted(Malformed, QT_TRANSLATE_N_NOOP("dulosum", "WARNING: 1 line is improperly formatted"),
                               QT_TRANSLATE_N_NOOP("dulosum", "WARNING: %1 lines are improperly formatted")));
      if (FReadFailures)
        FConsole.Error(Counted(FReadFailures,
                               QT_TRANSLATE_N_NOOP("dulosum", "WARNING: 1 listed file could not be read"),
                               QT_TRANSLATE_N_NOOP("dulosum", "WARNING: %1 listed files could not be read")));
      if (FMismatched)
        FConsole.Error(Counted(FMismatched,
                               QT_TRANSLATE_N_NOOP("dulosum", "WARNING: 1 computed checksum did NOT match"),
                               QT_TRANSLATE_N_NOOP("dulosum", "WARNING: %1 computed checksums did NOT match")));
      if (FNotChecked)
        FConsole.Error(Counted(FNotChecked, QT_TRANSLATE_N_NOOP("dulosum", "WARNING: 1 listed file was not checked"),
                               QT_TRANSLATE_N_NOOP("dulosum", "WARNING: %1 listed files were not checked")));
      if (FRequest.IgnoreMissing && FComputed == 0)
        FConsole.Error(QCoreApplication::translate("dulosum", "%1: no file was verified").arg(FShownName));
    }
    const bool Passed = FComputed > 0 && FMismatched == 0 && FReadFailures == 0 && !FBadSignature &&
                        (!FRequest.Strict || Malformed == 0);
    return Passed ? 0 : 1;
  }

  const TCommandRequest& FRequest;
  TConsole& FConsole;
  const QString FName;
  const QString FShownName;
  bool FHeaded = false;
  bool FBadSignature = false;
  size_t FNext = 0;
  size_t FWarned = 0;
  int64_t FStartTime = -1;
  int64_t FBytesBefore = 0;
  size_t FComputed = 0, FMismatched = 0, FReadFailures = 0, FNotChecked = 0;
};

}  // namespace

std::vector<TMalformedLine> MalformedLines(QStringView Text, const QString& ChecksumFileName, size_t Entries) {
  struct TCandidate {
    qsizetype Number;
    QStringView Line;
  };
  std::vector<TCandidate> Candidates;
  bool InHeader = false, InSignature = false;
  qsizetype Number = 0;
  for (QStringView Line : Text.split(u'\n')) {
    ++Number;
    const QStringView Trimmed = Line.trimmed();
    if (Trimmed == QLatin1String("-----BEGIN PGP SIGNED MESSAGE-----")) {
      InHeader = true;
      continue;
    }
    if (InHeader) {
      InHeader = !Trimmed.isEmpty();
      continue;
    }
    if (Trimmed == QLatin1String("-----BEGIN PGP SIGNATURE-----")) InSignature = true;
    if (InSignature) {
      InSignature = Trimmed != QLatin1String("-----END PGP SIGNATURE-----");
      continue;
    }
    if (Trimmed.isEmpty() || Trimmed.startsWith(u'#') || Trimmed.startsWith(u';')) continue;
    if (Line.startsWith(QLatin1String("- "))) Line = Line.mid(2);  // a clear-signed text's dash escape
    Candidates.push_back({Number, Line});
  }
  // The last line of a text that ends in a line feed is no line.
  std::vector<TMalformedLine> Malformed;
  if (Candidates.size() <= Entries) return Malformed;
  size_t Before = 0;
  for (const TCandidate& Candidate : Candidates) {
    const QList<TExpectedChecksum> Found = ParseChecksumLines(Candidate.Line, ChecksumFileName);
    if (std::none_of(Found.begin(), Found.end(), [](const TExpectedChecksum& C) { return !C.ListedName.isEmpty(); }))
      Malformed.push_back({Candidate.Number, Before});
    else
      ++Before;
  }
  return Malformed;
}

int CheckFiles(const TCommandRequest& Request, TConsole& Console) {
  const QStringList Names = Request.Names.isEmpty() ? QStringList{StandardInput} : Request.Names;
  int Status = 0;
  for (const QString& Name : Names) {
    const int FileStatus = TChecksumFileCheck(Request, Console, Name).Check();
    if (FileStatus == InterruptedStatus) return FileStatus;
    Status = std::max(Status, FileStatus);
  }
  return Status;
}
