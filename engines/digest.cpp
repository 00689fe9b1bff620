#include "digest.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace {

constexpr std::array<const char*, 4> HashAlgNames = {"MD2", "MD4", "MD5", "SHA1"};

// EVP_MD_fetch searches the provider store every time, so each algorithm is
// fetched once per process and every context takes a reference of its own.
using TFetchedDigests = std::array<EVP_MD*, 4>;

TFetchedDigests FetchDigests() {
  TFetchedDigests Digests{};
  for (size_t I = 0; I < Digests.size(); ++I) {
    // A missing algorithm is an expected answer, not an error for whoever
    // looks at the thread's OpenSSL error queue next.
    ERR_set_mark();
    Digests[I] = EVP_MD_fetch(nullptr, HashAlgNames[I], nullptr);
    ERR_pop_to_mark();
  }
  return Digests;
}

EVP_MD* FetchedDigest(THashAlg Alg) {
  static const TFetchedDigests Digests = FetchDigests();
  return Digests[Alg];
}

struct TDigestContextDeleter {
  void operator()(EVP_MD_CTX* Context) const { EVP_MD_CTX_free(Context); }
};
using TDigestContextPtr = std::unique_ptr<EVP_MD_CTX, TDigestContextDeleter>;

}  // namespace

void HashInit(THashContext& Ctx, THashAlg Alg) {
  // A context handed in again is released first rather than leaked.
  HashDone(Ctx);

  EVP_MD* Digest = FetchedDigest(Alg);
  if (Digest == nullptr || EVP_MD_up_ref(Digest) != 1) return;
  THashContext Started{Digest, EVP_MD_CTX_new()};
  if (Started.Hash == nullptr || EVP_DigestInit_ex2(Started.Hash, Digest, nullptr) != 1) {
    HashDone(Started);
    return;
  }
  Ctx = Started;
}

bool HashUpdate(THashContext& Ctx, const void* Data, uint32_t Len) {
  if (Ctx.Hash == nullptr) return false;
  return EVP_DigestUpdate(Ctx.Hash, Data, Len) == 1;
}

bool HashResult(THashContext& Ctx, void* Buffer, uint32_t Len) {
  if (Ctx.Hash == nullptr) return false;
  const int Size = EVP_MD_get_size(Ctx.MessageDigest);
  if (Size <= 0 || Len < static_cast<uint32_t>(Size)) return false;

  // OpenSSL 3.0 reports success for a second final on the same context with
  // a wrong digest; finishing a copy keeps every answer the true digest of
  // the bytes fed so far.
  TDigestContextPtr Finished(EVP_MD_CTX_new());
  if (!Finished || EVP_MD_CTX_copy_ex(Finished.get(), Ctx.Hash) != 1) return false;
  unsigned char Digest[EVP_MAX_MD_SIZE];
  unsigned int Written = 0;
  if (EVP_DigestFinal_ex(Finished.get(), Digest, &Written) != 1 || Written != static_cast<unsigned int>(Size))
    return false;
  std::memcpy(Buffer, Digest, Written);
  return true;
}

void HashDone(THashContext& Ctx) {
  EVP_MD_CTX_free(Ctx.Hash);
  EVP_MD_free(Ctx.MessageDigest);
  Ctx = THashContext{};
}
