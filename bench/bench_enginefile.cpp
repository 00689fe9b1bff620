// One of the new engines alone over a file, read in the run's 64 KiB
// pieces: what a peer tool does for the same checksum, for timing them side
// by side (bench/run.sh). Prints "<hex>  <file>" as the peers do.
//   bench_enginefile blake3|xxh3|xxh128|sha384|sha3-256|sha3-512 FILE

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "blake3engine.h"
#include "digest.h"
#include "xxhashengine.h"

namespace {

constexpr size_t PieceSize = 65536;

void PrintHex(const uint8_t* Bytes, size_t Len, const char* FileName) {
  for (size_t I = 0; I < Len; ++I) std::printf("%02x", Bytes[I]);
  std::printf("  %s\n", FileName);
}

// Calls Feed with every piece of the file; false, with the reason told, when
// it cannot be read.
template <class TFeed>
bool ReadPieces(const char* FileName, TFeed Feed) {
  const int File = open(FileName, O_RDONLY | O_CLOEXEC);
  if (File < 0) {
    std::fprintf(stderr, "bench_enginefile: %s: %s\n", FileName, std::strerror(errno));
    return false;
  }
  std::vector<uint8_t> Piece(PieceSize);
  ssize_t Read;
  while ((Read = read(File, Piece.data(), Piece.size())) > 0) Feed(Piece.data(), static_cast<size_t>(Read));
  const int ReadError = errno;
  close(File);
  if (Read < 0) std::fprintf(stderr, "bench_enginefile: %s: %s\n", FileName, std::strerror(ReadError));
  return Read == 0;
}

template <class TEngine>
int Run(const char* FileName) {
  TEngine Engine;
  if (!ReadPieces(FileName, [&](const uint8_t* Data, size_t Len) { Engine.Update(Data, Len); })) return 1;
  const typename TEngine::TBytes Bytes = Engine.Final();
  PrintHex(Bytes.data(), Bytes.size(), FileName);
  return 0;
}

int RunDigest(THashAlg Alg, const char* FileName) {
  TDigest Digest(Alg);
  bool Fed = Digest.Started();
  if (Fed && !ReadPieces(FileName, [&](const uint8_t* Data, size_t Len) {
        Fed = Fed && Digest.Update(Data, static_cast<uint32_t>(Len));
      }))
    return 1;
  uint8_t Bytes[MaxHashSize];
  if (!Fed || !Digest.Result(Bytes, sizeof Bytes)) {
    std::fprintf(stderr, "bench_enginefile: OpenSSL failed: %s\n", HashErrorText().c_str());
    return 1;
  }
  PrintHex(Bytes, HashSizes[Alg], FileName);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_enginefile blake3|xxh3|xxh128|sha384|sha3-256|sha3-512 FILE\n");
    return 2;
  }
  const std::string Engine = argv[1];
  const char* FileName = argv[2];
  if (Engine == "blake3") return Run<TBlake3>(FileName);
  if (Engine == "xxh3") return Run<TXXH3>(FileName);
  if (Engine == "xxh128") return Run<TXXH128>(FileName);
  if (Engine == "sha384") return RunDigest(haSHA384, FileName);
  if (Engine == "sha3-256") return RunDigest(haSHA3_256, FileName);
  if (Engine == "sha3-512") return RunDigest(haSHA3_512, FileName);
  std::fprintf(stderr, "bench_enginefile: no engine %s\n", argv[1]);
  return 2;
}
