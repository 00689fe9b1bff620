#pragma once

#include <openssl/types.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

// The message digests computed by OpenSSL's EVP interface: BLAKE2b-512 is
// what b2sum prints. Tables are indexed by these.
enum THashAlg { haMD5, haSHA1, haSHA256, haSHA512, haBLAKE2b512, haSHA384, haSHA3_256, haSHA3_512 };

// Digest lengths in bytes, by THashAlg.
constexpr std::array<uint32_t, 8> HashSizes = {16, 20, 32, 64, 64, 48, 32, 64};

constexpr uint32_t MaxHashSize = *std::max_element(HashSizes.begin(), HashSizes.end());

// OpenSSL's name of Alg, as it is fetched: "SHA256".
const char* HashAlgName(THashAlg Alg);

// One digest in progress, owned by the caller. Both fields are null when the
// algorithm is not available; HashDone releases whatever is there.
struct THashContext {
  EVP_MD* MessageDigest = nullptr;  // the fetched algorithm
  EVP_MD_CTX* Hash = nullptr;
};

// Starts a digest of Alg. On failure the context stays empty, so that
// HashUpdate and HashResult return false; HashDone is still safe.
void HashInit(THashContext& Ctx, THashAlg Alg);
// The same for an algorithm by OpenSSL's name ("SHA256"), fetched anew.
void HashInitNamed(THashContext& Ctx, const char* Name);

// Feeds Len bytes. False when the context is empty or the digest failed.
bool HashUpdate(THashContext& Ctx, const void* Data, uint32_t Len);

// Writes the digest of everything fed so far to the first HashSizes[Alg]
// bytes of Buffer and leaves the rest of it untouched. False, with nothing
// written, when Len is too small for the digest or the context is empty.
bool HashResult(THashContext& Ctx, void* Buffer, uint32_t Len);

// Releases the context and empties it; safe on an empty context and twice.
void HashDone(THashContext& Ctx);

// Why the latest HashInit, HashUpdate or HashResult that failed on this
// thread failed, in OpenSSL's words (library, reason and its detail), e.g.
// "digital envelope routines: unsupported (... Algorithm (MD5 : 100) ...)".
// Empty while none has failed. The calls leave the thread's OpenSSL error
// queue as they found it.
std::string HashErrorText();

// "OpenSSL 3.0.15": the libcrypto this process runs with.
std::string DigestLibraryVersion();

// A digest context owned for the object's life: started on construction,
// released by the destructor however its user's work ends.
class TDigest {
 public:
  explicit TDigest(THashAlg Alg) : FAlg(Alg) { HashInit(FContext, Alg); }
  ~TDigest() { HashDone(FContext); }
  TDigest(const TDigest&) = delete;
  TDigest& operator=(const TDigest&) = delete;

  THashAlg Alg() const { return FAlg; }
  bool Started() const { return FContext.Hash != nullptr; }
  bool Update(const void* Data, uint32_t Len) { return HashUpdate(FContext, Data, Len); }
  bool Result(void* Buffer, uint32_t Len) { return HashResult(FContext, Buffer, Len); }
  // Everything fed so far, for a caller to copy (null when not started).
  const EVP_MD_CTX* Context() const { return FContext.Hash; }

 private:
  THashAlg FAlg;
  THashContext FContext;
};
