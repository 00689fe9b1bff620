// Engine throughput on the calculation run's 64 KiB pieces, each engine next
// to the reference it has to match or beat.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "checksumengine.h"
#include "crc32.h"
#include "crc32_impl.h"
#include "digest.h"

namespace {

constexpr size_t PieceSize = 65536;

const std::vector<uint8_t>& Piece() {
  static const std::vector<uint8_t> Bytes = [] {
    std::mt19937 Generator(42);
    std::vector<uint8_t> Random(PieceSize);
    for (auto& Byte : Random) Byte = static_cast<uint8_t>(Generator());
    return Random;
  }();
  return Bytes;
}

void CountBytes(benchmark::State& State) {
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(PieceSize));
}

void BM_UpdateCRC32(benchmark::State& State) {
  uint32_t Crc = 0xFFFFFFFF;
  for (auto _ : State) benchmark::DoNotOptimize(Crc = UpdateCRC32(Crc, Piece().data(), PieceSize));
  CountBytes(State);
}

void BM_CRC32Slicing(benchmark::State& State) {
  uint32_t Crc = 0xFFFFFFFF;
  for (auto _ : State) benchmark::DoNotOptimize(Crc = crc32_impl::UpdateSlicing(Crc, Piece().data(), PieceSize));
  CountBytes(State);
}

// The one-table byte loop, as the Windows original computes it.
void BM_CRC32Bytewise(benchmark::State& State) {
  uint32_t Crc = 0xFFFFFFFF;
  for (auto _ : State) {
    for (uint8_t Byte : Piece()) Crc = (Crc >> 8) ^ CRC32Table[(Crc ^ Byte) & 0xFF];
    benchmark::DoNotOptimize(Crc);
  }
  CountBytes(State);
}

void BM_ZlibCRC32(benchmark::State& State) {
  uLong Crc = crc32(0, nullptr, 0);
  for (auto _ : State) benchmark::DoNotOptimize(Crc = crc32(Crc, Piece().data(), PieceSize));
  CountBytes(State);
}

// Every checksum of the table, through the engine a run makes of it.
void BM_Checksum(benchmark::State& State, TChecksum Checksum) {
  const std::unique_ptr<TChecksumEngine> Engine = MakeChecksumEngine(Checksum);
  for (auto _ : State) Engine->Update(Piece().data(), PieceSize);
  benchmark::DoNotOptimize(Engine->Final());
  CountBytes(State);
}

void BM_EVPDigest(benchmark::State& State, const char* Name) {
  EVP_MD* Digest = EVP_MD_fetch(nullptr, Name, nullptr);
  EVP_MD_CTX* Ctx = EVP_MD_CTX_new();
  if (Digest == nullptr || Ctx == nullptr || EVP_DigestInit_ex2(Ctx, Digest, nullptr) != 1) {
    State.SkipWithError("EVP set-up failed");
  } else {
    for (auto _ : State)
      if (EVP_DigestUpdate(Ctx, Piece().data(), PieceSize) != 1) State.SkipWithError("EVP_DigestUpdate failed");
  }
  EVP_MD_CTX_free(Ctx);
  EVP_MD_free(Digest);
  CountBytes(State);
}

// Set-up and release of one digest with nothing fed: what caching the
// fetched algorithm saves against fetching it for every context.
void BM_AdapterInitDone(benchmark::State& State) {
  for (auto _ : State) {
    THashContext Ctx;
    HashInit(Ctx, haSHA1);
    benchmark::DoNotOptimize(Ctx.Hash);
    HashDone(Ctx);
  }
}

void BM_EVPFetchInitFree(benchmark::State& State) {
  for (auto _ : State) {
    EVP_MD* Digest = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    EVP_MD_CTX* Ctx = EVP_MD_CTX_new();
    if (Digest == nullptr || Ctx == nullptr || EVP_DigestInit_ex2(Ctx, Digest, nullptr) != 1)
      State.SkipWithError("EVP set-up failed");
    benchmark::DoNotOptimize(Ctx);
    EVP_MD_CTX_free(Ctx);
    EVP_MD_free(Digest);
  }
}

}  // namespace

BENCHMARK(BM_UpdateCRC32);
BENCHMARK(BM_ZlibCRC32);
BENCHMARK(BM_CRC32Slicing);
BENCHMARK(BM_CRC32Bytewise);
BENCHMARK_CAPTURE(BM_EVPDigest, MD5, "MD5");
BENCHMARK_CAPTURE(BM_EVPDigest, SHA1, "SHA1");
BENCHMARK_CAPTURE(BM_EVPDigest, SHA256, "SHA256");
BENCHMARK_CAPTURE(BM_EVPDigest, SHA512, "SHA512");
BENCHMARK_CAPTURE(BM_EVPDigest, BLAKE2b, "BLAKE2B-512");
BENCHMARK_CAPTURE(BM_EVPDigest, SHA384, "SHA384");
BENCHMARK_CAPTURE(BM_EVPDigest, SHA3_256, "SHA3-256");
BENCHMARK_CAPTURE(BM_EVPDigest, SHA3_512, "SHA3-512");
BENCHMARK(BM_AdapterInitDone);
BENCHMARK(BM_EVPFetchInitFree);

// BM_Checksum/<option name> for every row of the table: bench/run.sh turns
// them into the table's costs.
int main(int argc, char** argv) {
  for (const TChecksumKind& Kind : Checksums)
    benchmark::RegisterBenchmark((std::string("BM_Checksum/") + Kind.OptionName).c_str(), BM_Checksum, Kind.Checksum);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
