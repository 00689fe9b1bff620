#include "downloadsignature.h"

#include <openssl/evp.h>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "gpgengine.h"

TDownloadSignatureReader::~TDownloadSignatureReader() { HashDone(FOwnDigest); }

void TDownloadSignatureReader::Begin(const QString& FileName) {
  FFileName = FileName;
  FSignatureFile = SignatureBesideDownload(FileName);
  FPath = cpNone;
  if (FSignatureFile.isEmpty() || FAbandoned) return;
  // One that cannot be read goes to gpg's path, which says why. The key is
  // read while the run reads the file.
  const TFileBytes Bytes = ReadSignatureFile(FSignatureFile);
  if (Bytes.Bytes) FInProcess.Start(*Bytes.Bytes);
  if (FAbandoned) return;
  if (const char* Name = Bytes.Bytes ? FInProcess.WantedDigest() : nullptr) {
    FPath = cpInProcess;
    for (const TChecksumKind& Kind : Checksums)
      if (Kind.Engine == ekDigest && std::strcmp(HashAlgName(Kind.Digest), Name) == 0)
        FWanted = ChecksumBit(Kind.Checksum);
    if (FWanted == 0) HashInitNamed(FOwnDigest, Name);
    if (FWanted != 0 || FOwnDigest.Hash) return;
  }
  FInProcess.Abandon();
  FPath = cpGpg;
  FCheck.Begin(FileName, FSignatureFile);
  // An Abandon while gpg started may have met the check before it had a job.
  if (FAbandoned) FCheck.Abandon();
}

TChecksumSet TDownloadSignatureReader::Wanted() const { return FWanted; }

void TDownloadSignatureReader::Piece(const unsigned char* Data, uint32_t Len) {
  if (FPath == cpGpg) FCheck.Update(QByteArrayView(Data, Len));
  // A digest that failed must not say "bad": without it gpg decides.
  else if (FPath == cpInProcess && FOwnDigest.Hash && !HashUpdate(FOwnDigest, Data, Len))
    HashDone(FOwnDigest);
}

void TDownloadSignatureReader::DigestsFed(const TDigestContexts& Contexts) {
  if (FPath != cpInProcess || FOwnDigest.Hash) return;
  // A copy for End, which may wait for the key: the run's own goes on to its result.
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(FWanted, Kind.Checksum) && Contexts[Kind.Checksum]) {
      FOwnDigest.Hash = EVP_MD_CTX_new();
      if (FOwnDigest.Hash && !EVP_MD_CTX_copy_ex(FOwnDigest.Hash, Contexts[Kind.Checksum])) HashDone(FOwnDigest);
    }
}

TSignature TDownloadSignatureReader::Unchecked(const QString& Problem) const {
  TSignature Failed;
  Failed.State = ssUnchecked;
  Failed.SignedName = QFileInfo(FFileName).fileName();
  Failed.SignatureFile = FSignatureFile;
  Failed.Problem = Problem;
  return Failed;
}

TSignature TDownloadSignatureReader::CheckReadingAgain() {
  FCheck.Begin(FFileName, FSignatureFile);
  QFile File(FFileName);
  if (!File.open(QIODevice::ReadOnly)) {
    FCheck.Abandon();
    return Unchecked(QStringLiteral("%1: %2").arg(QFileInfo(FFileName).fileName(), File.errorString()));
  }
  QByteArray Piece(65536, Qt::Uninitialized);
  for (qint64 Length; !FAbandoned && (Length = File.read(Piece.data(), Piece.size())) > 0;)
    FCheck.Update(QByteArrayView(Piece.constData(), Length));
  if (FAbandoned) FCheck.Abandon();
  return FCheck.Finish();
}

void TDownloadSignatureReader::End() {
  std::optional<TSignature> Checked;
  if (FPath == cpGpg) {
    Checked = FCheck.Finish();
  } else if (FPath == cpInProcess) {
    FInProcess.Finish();
    if (!FInProcess.Problem().isEmpty())
      Checked = Unchecked(FInProcess.Problem());
    else if (FOwnDigest.Hash)
      Checked = FInProcess.Verify(FOwnDigest.Hash, QFileInfo(FFileName).fileName(), FSignatureFile);
    if (!Checked && !FAbandoned) Checked = CheckReadingAgain();
  } else {
    return;
  }
  // Abandoned meanwhile: nothing is said, as on gpg's path.
  if (FAbandoned) {
    Checked.emplace();
    Checked->SignedName = QFileInfo(FFileName).fileName();
    Checked->SignatureFile = FSignatureFile;
  }
  const std::lock_guard Lock(FLock);
  FSignature = std::move(Checked);
}

void TDownloadSignatureReader::Abandon() {
  FAbandoned = true;
  FInProcess.Abandon();
  FCheck.Abandon();
}

std::optional<TSignature> TDownloadSignatureReader::Signature() const {
  const std::lock_guard Lock(FLock);
  return FSignature;
}
