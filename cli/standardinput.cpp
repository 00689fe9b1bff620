/*
 * Reads standard input on the calling thread and feeds each chunk to one engine for each checksum
 * in Set. It polls the interrupt pipe alongside, so a Ctrl+C ends a wait for input.
 */
#include "standardinput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "runfollow.h"

namespace {

struct TEngines {
  // Engines follow the order of the Checksums table, and only those in Set are made.
  explicit TEngines(TChecksumSet Set) {
    for (const TChecksumKind& Kind : Checksums)
      if (Contains(Set, Kind.Checksum)) Engines.push_back({Kind.Checksum, MakeChecksumEngine(Kind.Checksum)});
  }
  void Update(const uint8_t* Data, size_t Length) {
    for (auto& [Checksum, Engine] : Engines) Engine->Update(Data, Length);
  }
  TChecksumResults Results() {
    // Value-initialised, so checksums outside Set stay at their default.
    TChecksumResults Results{};
    for (auto& [Checksum, Engine] : Engines) Results[Checksum] = Engine->Final();
    return Results;
  }
  std::vector<std::pair<TChecksum, std::unique_ptr<TChecksumEngine>>> Engines;
};

}  // namespace

std::optional<TChecksumResults> HashStandardInput(TChecksumSet Set) {
  TEngines Engines(Set);
  std::vector<uint8_t> Buffer(1 << 18);
  pollfd Handles[2] = {{STDIN_FILENO, POLLIN, 0}, {InterruptHandle(), POLLIN, 0}};
  for (;;) {
    if (::poll(Handles, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::strerror(errno));
    }
    // The interrupt is checked before the data, so Ctrl+C wins even when input is ready.
    if (Handles[1].revents & POLLIN) return std::nullopt;
    if (!Handles[0].revents) continue;
    const ssize_t Length = ::read(STDIN_FILENO, Buffer.data(), Buffer.size());
    if (Length < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (Length < 0) throw std::runtime_error(std::strerror(errno));
    if (Length == 0) break;
    Engines.Update(Buffer.data(), size_t(Length));
  }
  return Engines.Results();
}

// Engines finalised without any data give the checksums of empty input.
TChecksumResults EmptyInputResults(TChecksumSet Set) { return TEngines(Set).Results(); }
