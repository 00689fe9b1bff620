#pragma once

#include <mutex>
#include <optional>

#include <QCoreApplication>

#include "backgroundrun.h"
#include "signature.h"

// A download's own signature (<file>.sig, .asc, .sign beside it), checked in
// the same read as its checksums: the run hands it every piece it reads.
class TDownloadSignatureReader : public TRunCompanion {
 public:
  void Begin(const QString& FileName) override;
  void Piece(const unsigned char* Data, uint32_t Len) override;
  void End() override;
  void Abandon() override;
  QString EndingText() const override { return QCoreApplication::translate("Signature", " Checking the signature"); }

  // Once the run has ended with its results: the signature, or nothing when
  // none lies beside the file.
  std::optional<TSignature> Signature() const;

 private:
  TDownloadSignatureCheck FCheck;
  bool FChecking = false;  // the run's thread only
  mutable std::mutex FLock;
  std::optional<TSignature> FSignature;
};
