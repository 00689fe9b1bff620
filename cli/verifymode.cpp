#include "verifymode.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <memory>

#include "backgroundrun.h"
#include "console.h"
#include "cpustate.h"
#include "downloadsignature.h"
#include "exceptions.h"
#include "expected.h"
#include "runfollow.h"

namespace {

void Complain(QTextStream& Err, const QString& Message) { Err << QStringLiteral("dulosum: ") << Message << Qt::endl; }

double CostOf(const TChecksumKind& Kind) {
  static const bool SHAExtensions = HasSHAExtensions();
  return SHAExtensions ? Kind.CostWithSHA : Kind.CostWithoutSHA;
}

// What the first read calculates: the checksum each labelled line gives;
// for digits several checksums share, the table's first of that length (as
// the window turns it on) and those of the others that cost no more, so
// that they come at no cost in time: SHA-256 with BLAKE3, but not the
// slower SHA3-256 for digits that are nearly always SHA-256's.
// SHA-256 when nothing is listed, for the line printed then.
TChecksumSet FirstChecksums(const TExpectation& Expectation) {
  TChecksumSet Set = 0;
  for (const TClaim& Claim : Expectation.Claims) {
    const TExpectedChecksum& Given = Claim.Checksum;
    if (!Given.NotOffered.isEmpty()) continue;
    if (!Given.Unlabelled) {
      Set |= ChecksumBit(Given.Kind);
      continue;
    }
    const TChecksumKind* First = nullptr;
    for (const TChecksumKind& Kind : Checksums)
      if (Kind.Digits == Given.Hex.size() && (!First || CostOf(Kind) <= CostOf(*First))) {
        if (!First) First = &Kind;
        Set |= ChecksumBit(Kind.Checksum);
      }
  }
  return Set != 0 ? Set : ChecksumBit(ckSHA256);
}

struct TRead {
  std::optional<TChecksumResults> Results;
  std::optional<TSignature> Signature;  // the file's own, when one lies beside it
  QString Error;
  bool Stopped = false;  // by the user
};

QString ErrorText(const std::exception_ptr& Error) {
  try {
    std::rethrow_exception(Error);
  } catch (const Exception& E) {
    return E.Message();
  } catch (const std::exception& E) {
    return QString::fromUtf8(E.what());
  } catch (...) {
  }
  return QCoreApplication::translate("VerifyDownload", "the file could not be read");
}

// The progress line of a read that takes longer than a second.
void ShowProgress(const TBackgroundRun& Run, TConsole& Console) {
  if (!Console.ShowsProgress() || Run.Waiting() || Run.Ended()) return;
  const TBackgroundRun::TProgress Progress = Run.Progress();
  const int64_t Now = Run.Milliseconds();
  const int64_t Elapsed = Now - Run.StartTime();
  if (Elapsed < ProgressTextDelay || Progress.Value < 0) return;
  Console.Progress(Run.Ending() ? Run.StatusText().trimmed()
                                : ProgressLineText(Progress.Taken, Progress.Total, Elapsed,
                                                   Now - Run.LastMoved() >= StalledDelay, Run.FileName()));
}

// Reads the file once for Selected, and its own signature along when asked to.
TRead ReadFile(const TVerifyRequest& Request, TChecksumSet Selected, bool WithSignature) {
  const auto Signature = WithSignature ? std::make_shared<TDownloadSignatureReader>() : nullptr;
  TRead Read;
  Read.Stopped = RunThroughKeeper<TBackgroundRun>(
      [&](const std::vector<std::shared_future<void>>& Before, const TRunNotices& Notices) {
        return std::make_unique<TBackgroundRun>(Request.FileName, Selected, TRunOptions{}, Notices.Ended, Before,
                                                Signature);
      },
      [&](TBackgroundRun& Run) {
        if (Request.Console) ShowProgress(Run, *Request.Console);
      },
      [&](TBackgroundRun& Run) {
        Read.Results = Run.Results();
        if (!Read.Results)
          Read.Error = Run.Error()
                           ? ErrorText(Run.Error())
                           : QCoreApplication::translate("VerifyDownload", "%1 was not read").arg(Request.FileName);
      });
  if (Request.Console) Request.Console->EndProgress();
  if (Read.Stopped) return Read;
  if (Signature) Read.Signature = Signature->Signature();
  return Read;
}

// The signature row as the checksum window composes it: the download's own
// signature, then the gravest of the checksum files the verdict comes from.
QList<TSignature> SignatureRow(const TVerdict& Verdict, const std::optional<TSignature>& DownloadSignature,
                               const TExpectation& Expectation) {
  QList<TSignature> Row;
  if (DownloadSignature && DownloadSignature->State != ssNone) Row << *DownloadSignature;
  const TSignature* Gravest = nullptr;
  for (const TSignature& Signature : Expectation.Signatures)
    if (Signature.State != ssNone && Verdict.Sources.contains(Signature.SignedName) &&
        (!Gravest || SignatureSeverity(Signature) > SignatureSeverity(*Gravest)))
      Gravest = &Signature;
  if (Gravest) Row << *Gravest;
  return Row;
}

int ExitStatus(const TVerdict& Verdict, const QList<TSignature>& Row,
               const std::optional<TSignature>& DownloadSignature) {
  const bool BadlySigned = std::any_of(
      Row.begin(), Row.end(), [](const TSignature& Signature) { return SignatureSeverity(Signature) == svBad; });
  if (IsMismatch(Verdict) || BadlySigned) return 1;
  if (IsMatch(Verdict)) return 0;
  // With no checksum to compare with, the download's own signature by a key
  // the user trusts still vouches for every byte.
  if (Verdict.State == vsNone && DownloadSignature && DownloadSignature->State == ssValid) return 0;
  return 2;
}

}  // namespace

int VerifyDownload(const TVerifyRequest& Request, QTextStream& Out, QTextStream& Err) {
  if (Request.FileName == QLatin1String("-")) {
    Complain(Err,
             QCoreApplication::translate("VerifyDownload",
                                         "--verify needs a file: standard input cannot be read again for its checksum "
                                         "and signature files"));
    return 2;
  }
  const QString Base = QFileInfo(Request.FileName).fileName();
  // The signature checks wait for gpg, up to its time limit: Ctrl+C stops them.
  const TExpectation Expectation = Request.Expected ? ExpectationOfText(*Request.Expected, Base)
                                                    : ExpectationBeside(Request.FileName, &InterruptFlag());
  if (InterruptFlag()) return InterruptedStatus;
  if (Request.Expected && Expectation.Claims.isEmpty()) {
    // Reading a large file first would only delay what the text alone tells.
    const QString Text = Judge(Expectation, Base, std::nullopt).Text;
    Complain(Err, Text.isEmpty() ? QCoreApplication::translate("VerifyDownload", "--expect gives no checksum")
                                 : QCoreApplication::translate("VerifyDownload", "--expect: %1").arg(Text));
    return 2;
  }

  const TChecksumSet Calculated = FirstChecksums(Expectation);
  TRead Read = ReadFile(Request, Calculated, true);
  if (Read.Stopped) return InterruptedStatus;
  if (!Read.Results) {
    Complain(Err, Read.Error);
    return 2;
  }
  TChecksumResults& Results = *Read.Results;
  TVerdict Judged = Judge(Expectation, Base, Results);
  // Digits that match none of the checksums of their length calculated may
  // be another's: only then is the file read again, for all of them, so that
  // the verdict comes from one read of the same contents.
  const TChecksumSet Others = Judged.Wanted & ~Calculated;
  if (Others != 0 && (Judged.State == vsMismatch || Judged.State == vsNotCalculated) &&
      !(Read.Signature && Read.Signature->State == ssBad)) {
    const TRead Again = ReadFile(Request, Calculated | Others, false);
    if (Again.Stopped) return InterruptedStatus;
    if (!Again.Results) {
      Complain(Err, Again.Error);
      return 2;
    }
    Results = *Again.Results;
    Judged = Judge(Expectation, Base, Results);
  }
  const std::optional<TSignature>& OwnSignature = Read.Signature;
  const TVerdict Verdict = WithDownloadSignature(Judged, OwnSignature);
  const QList<TSignature> Row = SignatureRow(Verdict, OwnSignature, Expectation);

  if (!Verdict.Text.isEmpty()) Out << Verdict.Text << '\n';
  // Nothing listed it: its checksum, for the user to compare by eye.
  if (Verdict.State == vsNone && !Results[ckSHA256].Empty())
    Out << ChecksumLine(ckSHA256, Results[ckSHA256], Request.FileName) << '\n';
  for (const TSignature& Signature : Row) Out << SignatureText(Signature) << '\n';
  Out.flush();
  const int Status = ExitStatus(Verdict, Row, OwnSignature);
  if (Verdict.State == vsNone && Status == 2)
    Complain(Err, QCoreApplication::translate(
                      "VerifyDownload", "no checksum file beside %1 lists it; give the expected checksum with --expect")
                      .arg(Request.FileName));
  return Status;
}
