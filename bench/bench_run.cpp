// One calculation run over FILE, all four checksums, with a host that
// handles no events: the run's own cost, for bench/run.sh to compare with
// other checksum tools. Prints the checksums, then one line of figures.

#include <sys/resource.h>

#include <QFileInfo>
#include <QString>
#include <chrono>
#include <cstdio>

#include "calculation.h"
#include "exceptions.h"
#include "quiethost.h"

namespace {

long PeakResidentKiB() {
  rusage Usage{};
  return getrusage(RUSAGE_SELF, &Usage) == 0 ? Usage.ru_maxrss : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const QString FileName = QString::fromLocal8Bit(argv[1]);
  TQuietHost Host;
  try {
    const auto Start = std::chrono::steady_clock::now();
    const auto Texts = CalculateChecksums(FileName, TAlgorithms{}, Host);
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    if (!Texts) return 1;
    const long long Bytes = static_cast<long long>(QFileInfo(FileName).size());
    std::printf("crc32 %s\nmd5 %s\nsha1 %s\nsha256 %s\n", qPrintable(Texts->CRC32), qPrintable(Texts->MD5),
                qPrintable(Texts->SHA1), qPrintable(Texts->SHA256));
    std::printf("bytes %lld seconds %.3f MB/s %.1f peak_rss_kib %ld\n", Bytes, Seconds,
                Seconds > 0 ? Bytes / Seconds / 1e6 : 0.0, PeakResidentKiB());
  } catch (const Exception& Error) {
    std::fprintf(stderr, "%s\n", qPrintable(Error.Message()));
    return 1;
  }
  return 0;
}
