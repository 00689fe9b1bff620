#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include <QCoreApplication>

#include "backgroundrun.h"
#include "digest.h"
#include "openpgp.h"
#include "signature.h"

// A download's own signature (<file>.sig, .asc, .sign beside it), checked in
// the same read as its checksums. A signature the in-process check takes
// (openpgp.h) is checked with the run's own digest of its algorithm, which
// the run then calculates even when the user has it off (Wanted), while
// gpg reads the signer's key; any other goes to gpg, which the run hands
// every piece it reads. Whatever the in-process check cannot decide once the
// file is read (its key, as gpg lists it, is of a kind it leaves to gpg) goes
// to gpg then, which reads the file again. The verdict is the same either way.
class TDownloadSignatureReader : public TRunCompanion {
 public:
  ~TDownloadSignatureReader() override;

  // Reads the signature and its signer's key (gpg, up to its time limit).
  void Begin(const QString& FileName) override;
  TChecksumSet Wanted() const override;
  void Piece(const unsigned char* Data, uint32_t Len) override;
  void DigestsFed(const TDigestContexts& Contexts) override;
  void End() override;
  void Abandon() override;
  QString EndingText() const override { return QCoreApplication::translate("Signature", " Checking the signature"); }

  // Once the run has ended with its results: the signature, or nothing when
  // none lies beside the file.
  std::optional<TSignature> Signature() const;

 private:
  enum TPath { cpNone, cpInProcess, cpGpg };
  // gpg reads the file itself, after the run: the in-process check could not decide.
  TSignature CheckReadingAgain();
  TSignature Unchecked(const QString& Problem) const;

  // The run's thread only.
  TPath FPath = cpNone;
  QString FFileName;
  QString FSignatureFile;
  TChecksumSet FWanted = 0;  // the run's engine of the signature's digest
  // The digest for the signature: fed here when the table has none
  // (SHA-224), else a copy of the run's.
  THashContext FOwnDigest;

  TInProcessSignature FInProcess;
  TDownloadSignatureCheck FCheck;
  std::atomic<bool> FAbandoned = false;
  mutable std::mutex FLock;
  std::optional<TSignature> FSignature;
};
