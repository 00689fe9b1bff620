#include "downloadsignature.h"

void TDownloadSignatureReader::Begin(const QString& FileName) {
  const QString SignatureFile = SignatureBesideDownload(FileName);
  FChecking = !SignatureFile.isEmpty();
  if (FChecking) FCheck.Begin(FileName, SignatureFile);
}

void TDownloadSignatureReader::Piece(const unsigned char* Data, uint32_t Len) {
  if (FChecking) FCheck.Update(QByteArrayView(Data, Len));
}

void TDownloadSignatureReader::End() {
  if (!FChecking) return;
  TSignature Checked = FCheck.Finish();
  const std::lock_guard Lock(FLock);
  FSignature = std::move(Checked);
}

void TDownloadSignatureReader::Abandon() { FCheck.Abandon(); }

std::optional<TSignature> TDownloadSignatureReader::Signature() const {
  const std::lock_guard Lock(FLock);
  return FSignature;
}
