#include "digest.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace {

constexpr std::array<const char*, HashSizes.size()> HashAlgNames = {"MD5",         "SHA1",   "SHA256",   "SHA512",
                                                                    "BLAKE2B-512", "SHA384", "SHA3-256", "SHA3-512"};

thread_local std::string LastError;

// The newest entry of the thread's OpenSSL error queue as one line.
std::string NewestErrorText() {
  const char* Data = nullptr;
  int Flags = 0;
  const unsigned long Code = ERR_peek_last_error_data(&Data, &Flags);
  if (Code == 0) return "OpenSSL gave no reason";
  const char* Library = ERR_lib_error_string(Code);
  const char* Reason = ERR_reason_error_string(Code);
  std::string Text = Library ? std::string(Library) + ": " : std::string();
  Text += Reason ? Reason : "error " + std::to_string(ERR_GET_REASON(Code));
  if ((Flags & ERR_TXT_STRING) != 0 && Data != nullptr && *Data != '\0') Text += std::string(" (") + Data + ")";
  return Text;
}

// Runs one OpenSSL step. A failure keeps OpenSSL's reason for HashErrorText
// and is then dropped from the queue: it is an answer to our caller, not an
// error for whoever looks at the thread's queue next.
template <class TStep>
bool Checked(TStep Step) {
  ERR_set_mark();
  const bool Succeeded = Step();
  if (!Succeeded) LastError = NewestErrorText();
  ERR_pop_to_mark();
  return Succeeded;
}

bool Failed(const char* Reason) {
  LastError = Reason;
  return false;
}

// EVP_MD_fetch searches the provider store every time, so each algorithm is
// fetched once per process and every context takes a reference of its own.
// A missing one keeps the reason it is missing.
struct TFetchedDigest {
  EVP_MD* Digest = nullptr;
  std::string Reason;
};
using TFetchedDigests = std::array<TFetchedDigest, HashSizes.size()>;

TFetchedDigests FetchDigests() {
  TFetchedDigests Digests{};
  for (size_t I = 0; I < Digests.size(); ++I)
    if (!Checked([&] { return (Digests[I].Digest = EVP_MD_fetch(nullptr, HashAlgNames[I], nullptr)) != nullptr; }))
      Digests[I].Reason = LastError;
  return Digests;
}

const TFetchedDigest& FetchedDigest(THashAlg Alg) {
  static const TFetchedDigests Digests = FetchDigests();
  return Digests[Alg];
}

struct TDigestContextDeleter {
  void operator()(EVP_MD_CTX* Context) const { EVP_MD_CTX_free(Context); }
};
using TDigestContextPtr = std::unique_ptr<EVP_MD_CTX, TDigestContextDeleter>;

}  // namespace

// Takes a reference of Digest for a context of its own.
static void StartContext(THashContext& Ctx, EVP_MD* Digest) {
  THashContext Started;
  if (!Checked([&] { return EVP_MD_up_ref(Digest) == 1; })) return;
  Started.MessageDigest = Digest;
  if (!Checked([&] {
        Started.Hash = EVP_MD_CTX_new();
        return Started.Hash != nullptr && EVP_DigestInit_ex2(Started.Hash, Digest, nullptr) == 1;
      })) {
    HashDone(Started);
    return;
  }
  Ctx = Started;
}

void HashInit(THashContext& Ctx, THashAlg Alg) {
  // A context handed in again is released first rather than leaked.
  HashDone(Ctx);
  const TFetchedDigest& Fetched = FetchedDigest(Alg);
  if (Fetched.Digest == nullptr) {
    Failed(Fetched.Reason.c_str());
    return;
  }
  StartContext(Ctx, Fetched.Digest);
}

const char* HashAlgName(THashAlg Alg) { return HashAlgNames[Alg]; }

void HashInitNamed(THashContext& Ctx, const char* Name) {
  HashDone(Ctx);
  EVP_MD* Digest = nullptr;
  if (!Checked([&] { return (Digest = EVP_MD_fetch(nullptr, Name, nullptr)) != nullptr; })) return;
  StartContext(Ctx, Digest);
  EVP_MD_free(Digest);
}

bool HashUpdate(THashContext& Ctx, const void* Data, uint32_t Len) {
  if (Ctx.Hash == nullptr) return Failed("the digest was not started");
  return Checked([&] { return EVP_DigestUpdate(Ctx.Hash, Data, Len) == 1; });
}

bool HashResult(THashContext& Ctx, void* Buffer, uint32_t Len) {
  if (Ctx.Hash == nullptr) return Failed("the digest was not started");
  const int Size = EVP_MD_get_size(Ctx.MessageDigest);
  if (Size <= 0) return Failed("the digest has no size");
  if (Len < static_cast<uint32_t>(Size)) return Failed("the buffer is too small for the digest");

  // OpenSSL 3.0 reports success for a second final on the same context with
  // a wrong digest; finishing a copy keeps every answer the true digest of
  // the bytes fed so far.
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Written = 0;
  const bool Finished = Checked([&] {
    TDigestContextPtr Copy(EVP_MD_CTX_new());
    return Copy && EVP_MD_CTX_copy_ex(Copy.get(), Ctx.Hash) == 1 &&
           EVP_DigestFinal_ex(Copy.get(), Digest, &Written) == 1;
  });
  if (!Finished) return false;
  if (Written != static_cast<unsigned int>(Size)) return Failed("the digest came out of the wrong length");
  std::memcpy(Buffer, Digest, Written);
  return true;
}

std::string HashErrorText() { return LastError; }

void HashDone(THashContext& Ctx) {
  EVP_MD_CTX_free(Ctx.Hash);
  EVP_MD_free(Ctx.MessageDigest);
  Ctx = THashContext{};
}

std::string DigestLibraryVersion() { return std::string("OpenSSL ") + OpenSSL_version(OPENSSL_VERSION_STRING); }
