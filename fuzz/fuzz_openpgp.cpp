// The in-process signature check on damaged signatures and keys. The input
// is one byte of mode, two bytes of the signature's length, the signature
// file, then the key as gpg exports it (scripts/fuzz.sh makes genuine ones
// over FuzzFile). The keyring is taken to list the key the signature names,
// able to sign, as the primary key or (mode bit 1) a subkey. With mode bit 0
// set the file has one byte changed: no one signed that, so no verdict may
// be good. It must not crash or hang either.
#include <openssl/evp.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "openpgp.h"

namespace {

// The file the seeds sign: "the signed file\n" over and over, 4096 bytes.
QByteArray FuzzFile() {
  QByteArray File;
  while (File.size() < 4096) File += "the signed file\n";
  return File.left(4096);
}

bool IsGood(TSignatureState State) {
  return State == ssValid || State == ssNotCertified || State == ssKeyRevoked || State == ssKeyExpired ||
         State == ssSignatureExpired;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 3) return 0;
  const uint8_t Mode = Data[0];
  const size_t SignatureSize = std::min<size_t>(size_t(Data[1]) << 8 | Data[2], Size - 3);
  const QByteArrayView Signature(reinterpret_cast<const char*>(Data) + 3, qsizetype(SignatureSize));
  const std::optional<TOpenPgpSignature> Parsed = ParseOpenPgpSignature(Signature);
  if (!Parsed) return 0;
  const char* Name = OpenPgpDigestName(Parsed->HashAlgorithm);
  if (!Name) std::abort();  // the parser takes only digests it can name

  TSignerKey Key;
  Key.Exported =
      QByteArray(reinterpret_cast<const char*>(Data) + 3 + SignatureSize, qsizetype(Size - 3 - SignatureSize));
  if (Mode & 2) Key.Subkeys.push_back({QStringLiteral("0000000000000000000000000000000000000000"), false});
  Key.Subkeys.push_back({Parsed->IssuerFingerprint, true});
  Key.Certified = true;
  Key.UserID = QStringLiteral("Fuzz <fuzz@example.org>");

  static const QByteArray Signed = FuzzFile();
  QByteArray File = Signed;
  if (Mode & 1) File[int(Mode >> 2) % File.size()] ^= 0x01;
  EVP_MD* Algorithm = EVP_MD_fetch(nullptr, Name, nullptr);
  EVP_MD_CTX* Digest = EVP_MD_CTX_new();
  if (!Algorithm || !Digest || !EVP_DigestInit_ex(Digest, Algorithm, nullptr) ||
      !EVP_DigestUpdate(Digest, File.constData(), size_t(File.size())))
    std::abort();
  const std::optional<TSignature> Verdict = VerifyOpenPgpSignature(*Parsed, &Key, Digest, 1900000000);
  EVP_MD_CTX_free(Digest);
  EVP_MD_free(Algorithm);
  if (Verdict && (Mode & 1) && IsGood(Verdict->State)) {
    std::fprintf(stderr, "a signature is good over a file no one signed\n");
    std::abort();
  }
  return 0;
}
