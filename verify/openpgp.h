#pragma once

#include <openssl/types.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "signature.h"

// A download's detached OpenPGP signature checked in this process, over the
// digest the run already computes, so that gpg need not hash the file a
// second time. Only the plain case is taken: one v4 signature of a binary
// document (armoured or not), RSA PKCS#1 v1.5, ECDSA P-256/P-384 or Ed25519,
// SHA-1/224/256/384/512, by a v4 key of the user's keyring that gpg lists as
// able to sign. Everything else is "not understood" (std::nullopt), and the
// caller hands the signature to gpg as before: the check must never say
// good where gpg would not. The public-key operation is libgcrypt's, as gpg's.
//
//   TInProcessSignature Check;
//   Check.Prepare(SignatureBytes);           // runs gpg to read the key: off the window's thread;
//                                            // Check.Abandon() from any thread ends it
//   if (const char* Name = Check.DigestName()) { ...the run's digest of Name, fed the file... }
//   std::optional<TSignature> Signature = Check.Verify(Digest, "disk.iso", "/dl/disk.iso.sig");
//   if (!Signature) ...TDownloadSignatureCheck as before...

// What GPGME lists of the signer's key, and the key as gpg exports it.
struct TListedSubkey {
  QString Fingerprint;  // upper-case hex
  bool CanSign = false;
  bool Revoked = false;
  bool Expired = false;
  bool Invalid = false;  // also disabled
  int64_t Expires = 0;   // seconds since the epoch; 0: never
};

struct TSignerKey {
  QByteArray Exported;                 // binary transferable public key
  std::vector<TListedSubkey> Subkeys;  // the primary key first
  bool Revoked = false;
  bool Expired = false;
  bool Invalid = false;    // also disabled
  bool Certified = false;  // a user ID's validity is full or ultimate
  QString UserID;          // the primary user ID
};

// One parsed signature: what the check needs of it.
struct TOpenPgpSignature {
  uint8_t PublicKeyAlgorithm = 0;
  uint8_t HashAlgorithm = 0;
  QByteArray HashedPart;  // version up to the end of the hashed subpackets
  uint8_t Left16[2] = {};
  std::vector<QByteArray> Values;  // the algorithm's numbers (RSA s; ECDSA, EdDSA r and s), without leading zeros
  int64_t Created = 0;
  int64_t ExpiresAfter = 0;   // seconds after Created; 0: never
  QString IssuerFingerprint;  // upper-case hex, empty when not given
  QString IssuerKeyID;        // 16 digits, empty when not given
};

// The signature file's one v4 binary-document signature, or nullopt.
std::optional<TOpenPgpSignature> ParseOpenPgpSignature(QByteArrayView SignatureFile);
// OpenSSL's name of an OpenPGP hash algorithm ("SHA256"), or null.
const char* OpenPgpDigestName(uint8_t HashAlgorithm);

// The verdict on Signature with its signer's key: Key null means the keyring
// does not hold it. FileDigest (not finalised) is copied, never changed. Now
// is the time the key's and the signature's life are judged at. nullopt:
// hand to gpg.
std::optional<TSignature> VerifyOpenPgpSignature(const TOpenPgpSignature& Signature, const TSignerKey* Key,
                                                 const EVP_MD_CTX* FileDigest, int64_t Now);

struct TKeyLookup;  // one read of the signer's key by gpg, on a thread of its own

class TInProcessSignature {
 public:
  TInProcessSignature();
  ~TInProcessSignature();
  TInProcessSignature(const TInProcessSignature&) = delete;
  TInProcessSignature& operator=(const TInProcessSignature&) = delete;

  // Parses the signature and reads its signer's key through GPGME, waiting
  // at most Limit for gpg (then Problem says so); returns at once after
  // Abandon. Whatever the verdict will need of the key and the signature is
  // tried here, so that only the digest is left for Verify. The same as
  // Start, then Finish.
  void Prepare(QByteArrayView SignatureFile, std::chrono::milliseconds Limit = SignatureTimeLimit);
  // Parses the signature and, when it is one taken here, starts reading the
  // key on a thread of its own: the file may be read meanwhile.
  void Start(QByteArrayView SignatureFile, std::chrono::milliseconds Limit = SignatureTimeLimit);
  // After Start: the digest the file is to be hashed with for Verify, by
  // OpenSSL's name; null: the signature is not one taken here.
  const char* WantedDigest() const;
  // Waits for the key Start reads, until Limit from Start, and tries it.
  void Finish();
  // Any thread: a Prepare or Finish under way ends its gpg and returns at
  // once, and one to come reads nothing. The key's thread is joined by
  // Finish (and by the destructor, when Finish never came).
  void Abandon();
  // The digest to hand to Verify, by OpenSSL's name; null: hand to gpg
  // (unless Problem says why the check cannot be made at all).
  const char* DigestName() const;
  // Prepare gave up on gpg after its time limit: the phrase for
  // TSignature::Problem. Empty otherwise.
  const QString& Problem() const { return FProblem; }
  // SignedName and SignatureFile as TSignature names them.
  std::optional<TSignature> Verify(const EVP_MD_CTX* FileDigest, const QString& SignedName,
                                   const QString& SignatureFile) const;

 private:
  std::optional<TOpenPgpSignature> FSignature;
  bool FKeyRead = false;  // the keyring answered: FKey holds the key, or there is none
  std::optional<TSignerKey> FKey;
  QString FProblem;
  std::mutex FLock;  // FAbandoned and FLookup, which Abandon reads from any thread
  bool FAbandoned = false;
  std::shared_ptr<TKeyLookup> FLookup;
  // Start's, for Finish: the thread reading the key, and its time limit.
  std::thread FReader;
  std::chrono::steady_clock::time_point FDeadline;
  std::chrono::milliseconds FLimit{0};
};
