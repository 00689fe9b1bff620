#pragma once

#include <openssl/types.h>

#include <array>
#include <cstdint>

// The digests the adapter knows. The program selects only MD5 and SHA-1;
// MD2 and MD4 are not offered by OpenSSL's default provider.
enum THashAlg { haMD2, haMD4, haMD5, haSHA1 };

// CryptoAPI algorithm identifiers (CALG_MD2 ... CALG_SHA1), by THashAlg.
constexpr std::array<uint32_t, 4> HashAlgIds = {0x8001, 0x8002, 0x8003, 0x8004};

// Digest lengths in bytes, by THashAlg.
constexpr std::array<uint32_t, 4> HashSizes = {16, 16, 16, 20};

// One digest in progress, owned by the caller. Both fields are null when the
// algorithm is not available; HashDone releases whatever is there.
struct THashContext {
  EVP_MD* Provider = nullptr;
  EVP_MD_CTX* Hash = nullptr;
};

// Starts a digest of Alg. On failure the context stays empty, so that
// HashUpdate and HashResult return false; HashDone is still safe.
void HashInit(THashContext& Ctx, THashAlg Alg);

// Feeds Len bytes. False when the context is empty or the digest failed.
bool HashUpdate(THashContext& Ctx, const void* Data, uint32_t Len);

// Writes the digest of everything fed so far to the first HashSizes[Alg]
// bytes of Buffer and leaves the rest of it untouched. False, with nothing
// written, when Len is too small for the digest or the context is empty.
bool HashResult(THashContext& Ctx, void* Buffer, uint32_t Len);

// Releases the context and empties it; safe on an empty context and twice.
void HashDone(THashContext& Ctx);
