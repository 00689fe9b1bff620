#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

// Who signed a checksum file or a download: OpenPGP signatures checked
// through GPGME with the user's keyring (GNUPGHOME, else ~/.gnupg), offline.
// Nothing here fetches a key or changes the keyring: gpg runs without its
// network helper (dirmngr) and is never asked to import. Each check runs gpg
// on a thread of its own with a time limit, so a gpg that never answers
// costs the caller at most that limit, and a cancelled or abandoned check
// returns at once. gpg itself is ended then, and at the program's exit, so
// that none goes on working for a check no one waits for (see gpgprocess.h).

enum TSignatureState {
  ssNone,              // no checksum file or signature is involved: the row is empty
  ssValid,             // good, by a key valid in the keyring (certified by the user or ultimately trusted)
  ssNotCertified,      // good, by a key in the keyring whose validity is not full
  ssUnknownKey,        // the key is not in the keyring; Fingerprint is what the signature names
  ssBad,               // does not fit the data (also a signature over another file), or is damaged
  ssKeyRevoked,        // good, but the key is revoked
  ssKeyExpired,        // good, but the key has expired
  ssSignatureExpired,  // good, but the signature has expired
  ssNotSigned,         // no signature lies beside it, and it is not clear-signed
  ssUnchecked,         // could not be checked (time limit, no gpg, not a signature): Problem says why
};

// How the row is coloured: green tick, amber warning, red cross, nothing.
enum TSignatureSeverity { svNone, svGood, svWarning, svBad };

// One more signature on the same data, beside the one a row names (a
// release signed by each of its builders).
struct TOtherSignature {
  TSignatureState State = ssNone;
  QString UserID;
  QString Fingerprint;  // as in TSignature

  bool operator==(const TOtherSignature&) const = default;
};

struct TSignature {
  TSignatureState State = ssNone;
  QString SignedName;     // the base name of what is signed, as the row names it: "SHA256SUMS", "disk.iso"
  QString SignatureFile;  // the file the signature was read from (the checksum file itself when clear-signed)
  QString UserID;         // the signer's primary user ID as the keyring holds it; empty for an unknown key
  // Upper-case hex without blanks: the primary key's fingerprint when the key
  // is in the keyring, else what the signature gives (40 digits, or a 16-digit
  // key ID when that is all it gives).
  QString Fingerprint;
  QDateTime Date;   // when it was signed (UTC); invalid when the signature does not say
  QString Problem;  // ssUnchecked: what went wrong, as a phrase ("gpg did not answer within 10 seconds")
  // The data's other signatures, in their order; gpg stops at a bad one, so
  // none after it is known.
  QList<TOtherSignature> Others;

  bool operator==(const TSignature&) const = default;
};

// The row's text, exactly: "SHA256SUMS is signed by Test Publisher
// <pub@example.org>", "..., a key you have not certified", "... is signed by
// an unknown key, fingerprint 0123 4567 ..." (or "key ID 0123 4567 89AB CDEF"),
// "SHA256SUMS has a bad signature", "..., whose key is revoked", "..., whose
// key has expired", "..., whose signature has expired", "SHA256SUMS is not
// signed", "The signature of SHA256SUMS could not be checked: <problem>";
// empty for ssNone. Other signatures are counted after it: "SHA256SUMS is
// signed by Test Publisher <pub@example.org> and 18 other signatures", "...,
// a key you have not certified, and 1 other signature".
QString SignatureText(const TSignature& Signature);

// The libraries the checksums and their checks run on, with the versions
// this process runs with: "OpenSSL 3.0.15", "GPGME 1.18.0".
QStringList CheckingLibraries();
// Green only for ssValid; red for a bad signature (the signed file then
// decides against the download) or a revoked key; amber for every signature
// that cannot vouch for its signer; none for ssNone and ssNotSigned.
TSignatureSeverity SignatureSeverity(const TSignature& Signature);
// The row's tool tip, one fact a line: the full fingerprint in groups of
// four, the signature's date (local time), the file it was read from; for an
// unknown key also how to import the publisher's key; then the other
// signatures by kind (good by keys you have certified, good by keys you have
// not, unknown keys with their fingerprints, bad, ...). Empty for ssNone.
QString SignatureToolTip(const TSignature& Signature);
// Hex in groups of four separated by blanks: "0123 4567 89AB ...".
QString GroupedFingerprint(const QString& Hex);

// The signature files looked for, in this order; the first that is a regular
// file counts. Beside a checksum file: "<sums>.sign" (Debian), ".gpg" (Ubuntu,
// Kali, Mint), ".asc", ".sig". Beside a download: "<file>.sig", ".asc",
// ".sign". Empty when there is none.
QString SignatureBesideChecksumFile(const QString& ChecksumFileName);
QString SignatureBesideDownload(const QString& FileName);

// gpg runs through dulo-gpg, a launcher installed with the program that
// keeps gpg from writing the user's keyring folder. It is looked for where
// it is installed beside the running program; a program run from elsewhere
// (a test) names it here before its first check. Where it is missing, or
// GPGME runs another gpg than the one it starts, gpg runs as it is.
void UseGpgLauncher(const QString& FileName);

// The longest a check waits for gpg, and the largest signature file read.
constexpr std::chrono::milliseconds SignatureTimeLimit{10000};
constexpr qint64 MaxSignatureFileSize = 1 << 20;

struct TChecksumFileSignature {
  TSignature Signature;
  // The bytes whose checksum lines count: of a clear-signed file only the
  // text its signature covers (dash escapes undone; nothing outside the
  // armour), otherwise Content as given. A clear-signed file that gpg could
  // not read keeps Content, to be read through its armour. Under a bad
  // signature nothing of it counts, whatever Text holds.
  QByteArray Text;
};

// Checks the checksum file ChecksumFileName, whose bytes (as they were read
// for its checksum lines, so that exactly these are checked) are Content:
// against its detached signature beside it (SignatureBesideChecksumFile), else
// its own clear signature, else ssNotSigned without running gpg. Blocks the
// calling thread (never the window's: call it where the checksum file is
// read) for at most Limit; returns ssNone at once when Cancelled is set.
TChecksumFileSignature CheckChecksumFile(const QString& ChecksumFileName, const QByteArray& Content,
                                         const std::atomic<bool>* Cancelled = nullptr,
                                         std::chrono::milliseconds Limit = SignatureTimeLimit);

// A download checked against its own detached signature in the same read as
// its checksums: the run hands each piece it feeds the digests to Update as
// well, so the file is not read a second time. gpg hashes the pieces on a
// thread of its own; a few pieces are queued, so a gpg that keeps up never
// holds up the run. Begin, Update and Finish (once) are called from one
// thread, in that order; Abandon from any thread. Begin only reads the
// signature file (at most MaxSignatureFileSize, never a FIFO); gpg starts on
// the check's own thread.
//
//   TDownloadSignatureCheck Check;
//   Check.Begin(FileName, SignatureBesideDownload(FileName));  // when not empty
//   while (reading) { ...; Check.Update(Piece); }
//   TSignature Signature = Check.Finish();                     // or Check.Abandon() on abort
struct TGpgJob;  // one run of gpg on a thread of its own

class TDownloadSignatureCheck {
 public:
  TDownloadSignatureCheck();
  // Abandons a check still running: never waits for gpg.
  ~TDownloadSignatureCheck();
  TDownloadSignatureCheck(const TDownloadSignatureCheck&) = delete;
  TDownloadSignatureCheck& operator=(const TDownloadSignatureCheck&) = delete;

  // Starts gpg for the download FileName and its signature SignatureFile.
  // A signature that cannot be read ends the check here (Finish says why).
  void Begin(const QString& FileName, const QString& SignatureFile,
             std::chrono::milliseconds Limit = SignatureTimeLimit);
  // The next piece of the download, in order; copied, so the caller may
  // reuse its buffer at once. Waits only while gpg is a few pieces behind,
  // and at most Limit without progress: then the check has failed
  // (ssUnchecked) and later pieces are dropped. Returns at once after Abandon,
  // after a failure, and once gpg has stopped reading.
  void Update(QByteArrayView Piece);
  // The end of the download: waits for gpg's answer, at most Limit.
  TSignature Finish();
  // The run was aborted or the file changed: Update and Finish return at
  // once from now on, and Finish gives ssNone.
  void Abandon();

 private:
  // Begin replaces it on the calling thread; Abandon reads it from any.
  std::mutex FJobLock;
  std::shared_ptr<TGpgJob> FJob;
  TSignature FFailed;  // a check that ended in Begin
  std::chrono::milliseconds FLimit = SignatureTimeLimit;
};
