/*
 * Picks the names to read as streams and hashes them here rather than through a planned run.
 * IsStream marks "-" and any pipe, character device or socket. HashStream opens the name, or uses
 * standard input without closing it. It then polls that handle together with the interrupt pipe
 * and feeds each chunk to the engines until end of file.
 */
#include "streamhash.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "runfollow.h"

namespace {

struct TEngines {
  explicit TEngines(TChecksumSet Set) {
    for (const TChecksumKind& Kind : Checksums)
      if (Contains(Set, Kind.Checksum)) Engines.push_back({Kind.Checksum, MakeChecksumEngine(Kind.Checksum)});
  }
  void Update(const uint8_t* Data, size_t Length) {
    for (auto& [Checksum, Engine] : Engines) Engine->Update(Data, Length);
  }
  TChecksumResults Results() {
    TChecksumResults Results{};
    for (auto& [Checksum, Engine] : Engines) Results[Checksum] = Engine->Final();
    return Results;
  }
  std::vector<std::pair<TChecksum, std::unique_ptr<TChecksumEngine>>> Engines;
};

}  // namespace

bool IsStream(const QString& Name) {
  struct stat Status;
  if (Name == QLatin1String("-")) return true;
  // A name stat cannot find is not a stream, so it goes the ordinary file way, where its error is
  // reported.
  if (::stat(QFile::encodeName(Name).constData(), &Status) != 0) return false;
  return S_ISFIFO(Status.st_mode) || S_ISCHR(Status.st_mode) || S_ISSOCK(Status.st_mode);
}

std::optional<TChecksumResults> HashStream(const QString& Name, TChecksumSet Set) {
  const bool Input = Name == QLatin1String("-");
  // Not blocking, so that a Ctrl+C is heard while a pipe has no writer yet.
  const int Handle =
      Input ? STDIN_FILENO : ::open(QFile::encodeName(Name).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (Handle < 0) throw std::runtime_error(std::strerror(errno));
  // Closes the opened handle on every way out, whether a throw or an interrupt, but never standard
  // input.
  struct TClose {
    int Handle;
    bool Own;
    ~TClose() {
      if (Own) ::close(Handle);
    }
  } Close{Handle, !Input};
  TEngines Engines(Set);
  // A 256 KiB read buffer (1 << 18 bytes).
  std::vector<uint8_t> Buffer(1 << 18);
  pollfd Handles[2] = {{Handle, POLLIN, 0}, {InterruptHandle(), POLLIN, 0}};
  for (;;) {
    if (::poll(Handles, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::strerror(errno));
    }
    // Ctrl+C gives no results, and HashFiles then exits with InterruptedStatus.
    if (Handles[1].revents & POLLIN) return std::nullopt;
    if (!Handles[0].revents) continue;
    const ssize_t Length = ::read(Handle, Buffer.data(), Buffer.size());
    if (Length < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (Length < 0) throw std::runtime_error(std::strerror(errno));
    // A read of 0 bytes is end of file.
    if (Length == 0) break;
    Engines.Update(Buffer.data(), size_t(Length));
  }
  return Engines.Results();
}

// Fresh engines, finalised at once, give what an empty stream would.
TChecksumResults EmptyInputResults(TChecksumSet Set) { return TEngines(Set).Results(); }
