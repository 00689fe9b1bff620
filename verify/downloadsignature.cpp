#include "downloadsignature.h"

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
  // One that cannot be read goes to gpg's path, which says why.
  const TFileBytes Bytes = ReadSignatureFile(FSignatureFile);
  if (Bytes.Bytes) FInProcess.Prepare(*Bytes.Bytes);
  if (FAbandoned) return;
  if (!FInProcess.Problem().isEmpty()) {
    FPath = cpGaveUp;
    return;
  }
  if (const char* Name = Bytes.Bytes ? FInProcess.DigestName() : nullptr) {
    FPath = cpInProcess;
    for (const TChecksumKind& Kind : Checksums)
      if (Kind.Engine == ekDigest && std::strcmp(HashAlgName(Kind.Digest), Name) == 0)
        FWanted = ChecksumBit(Kind.Checksum);
    if (FWanted == 0) HashInitNamed(FOwnDigest, Name);
    if (FWanted != 0 || FOwnDigest.Hash) return;
  }
  FPath = cpGpg;
  FCheck.Begin(FileName, FSignatureFile);
  // An Abandon while gpg started may have met the check before it had a job.
  if (FAbandoned) FCheck.Abandon();
}

TChecksumSet TDownloadSignatureReader::Wanted() const { return FWanted; }

void TDownloadSignatureReader::Piece(const unsigned char* Data, uint32_t Len) {
  if (FPath == cpGpg)
    FCheck.Update(QByteArrayView(Data, Len));
  else if (FPath == cpInProcess && FOwnDigest.Hash)
    HashUpdate(FOwnDigest, Data, Len);
}

void TDownloadSignatureReader::DigestsFed(const TDigestContexts& Contexts) {
  if (FPath != cpInProcess) return;
  const EVP_MD_CTX* Digest = nullptr;
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(FWanted, Kind.Checksum)) Digest = Contexts[Kind.Checksum];
  if (FOwnDigest.Hash) Digest = FOwnDigest.Hash;
  if (Digest) FVerified = FInProcess.Verify(Digest, QFileInfo(FFileName).fileName(), FSignatureFile);
}

TSignature TDownloadSignatureReader::CheckReadingAgain() {
  FCheck.Begin(FFileName, FSignatureFile);
  QFile File(FFileName);
  if (!File.open(QIODevice::ReadOnly)) {
    FCheck.Abandon();
    TSignature Failed;
    Failed.State = ssUnchecked;
    Failed.SignedName = QFileInfo(FFileName).fileName();
    Failed.SignatureFile = FSignatureFile;
    Failed.Problem = QStringLiteral("%1: %2").arg(Failed.SignedName, File.errorString());
    return Failed;
  }
  QByteArray Piece(65536, Qt::Uninitialized);
  for (qint64 Length; !FAbandoned && (Length = File.read(Piece.data(), Piece.size())) > 0;)
    FCheck.Update(QByteArrayView(Piece.constData(), Length));
  if (FAbandoned) FCheck.Abandon();
  return FCheck.Finish();
}

void TDownloadSignatureReader::End() {
  std::optional<TSignature> Checked;
  switch (FPath) {
    case cpNone: return;
    case cpGpg: Checked = FCheck.Finish(); break;
    case cpInProcess: Checked = FVerified ? *FVerified : CheckReadingAgain(); break;
    case cpGaveUp:
      Checked.emplace();
      Checked->State = ssUnchecked;
      Checked->SignedName = QFileInfo(FFileName).fileName();
      Checked->SignatureFile = FSignatureFile;
      Checked->Problem = FInProcess.Problem();
      break;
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
