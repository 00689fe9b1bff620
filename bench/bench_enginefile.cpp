// One checksum's engine alone over a file, fed in the run's 64 KiB pieces
// (or pieces of the size given): what a peer tool does for the same
// checksum, for timing them side by side (bench/run.sh). Prints
// "<hex>  <file>" as the peers do.
//   bench_enginefile [--piece BYTES] NAME FILE
// NAME is the table's, as shown or as stored, in any case: "BLAKE3",
// "xxh128", "SHA3-256", "sha384".

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "checksumengine.h"

namespace {

std::string Squeezed(std::string_view Name) {
  std::string Text;
  for (const char C : Name)
    if (C != '-') Text += char(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
  return Text;
}

std::optional<TChecksum> ChecksumNamed(std::string_view Name) {
  for (const TChecksumKind& Kind : Checksums)
    if (Squeezed(Name) == Squeezed(Kind.Name) || Squeezed(Name) == Squeezed(Kind.OptionName)) return Kind.Checksum;
  return std::nullopt;
}

int Usage() {
  std::fprintf(stderr, "usage: bench_enginefile [--piece BYTES] NAME FILE\nnames:");
  for (const TChecksumKind& Kind : Checksums) std::fprintf(stderr, " %s", Kind.Name);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  size_t PieceSize = 65536;
  int First = 1;
  if (argc == 5 && std::strcmp(argv[1], "--piece") == 0) {
    PieceSize = size_t(std::strtoull(argv[2], nullptr, 10));
    First = 3;
  }
  if (argc - First != 2 || PieceSize == 0) return Usage();
  const std::optional<TChecksum> Checksum = ChecksumNamed(argv[First]);
  if (!Checksum) return Usage();
  const char* FileName = argv[First + 1];

  try {
    const std::unique_ptr<TChecksumEngine> Engine = MakeChecksumEngine(*Checksum);
    const int File = open(FileName, O_RDONLY | O_CLOEXEC);
    if (File < 0) {
      std::fprintf(stderr, "bench_enginefile: %s: %s\n", FileName, std::strerror(errno));
      return 1;
    }
    std::vector<uint8_t> Piece(PieceSize);
    ssize_t Read;
    while ((Read = read(File, Piece.data(), Piece.size())) > 0) Engine->Update(Piece.data(), size_t(Read));
    const int ReadError = errno;
    close(File);
    if (Read < 0) {
      std::fprintf(stderr, "bench_enginefile: %s: %s\n", FileName, std::strerror(ReadError));
      return 1;
    }
    std::printf("%s  %s\n", HexOf(Engine->Final(), false).c_str(), FileName);
  } catch (const EEngineError& Error) {
    std::fprintf(stderr, "bench_enginefile: %s\n", Error.what());
    return 1;
  }
  return 0;
}
