// One calculation run over FILE with a host that handles no events: the
// run's own cost, for bench/run.sh to compare with other checksum tools.
// Prints the checksums, then one line of figures.
//
// Usage: bench_run [--checksums crc32,md5,sha1,sha256,sha512,blake2b]
//                  [--workers auto|none|md5,sha1,sha256,sha512,blake2b] FILE
// In --workers each comma-separated name has a worker of its own; names
// joined by "+" share one ("md5+blake2b,sha512").
// By default the four a first start calculates (CRC-32, MD5, SHA-1, SHA-256),
// placed as this machine's CPUs allow; "all" names all six.

#include <sys/resource.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "calculation.h"
#include "exceptions.h"
#include "quiethost.h"

namespace {

long PeakResidentKiB() {
  rusage Usage{};
  return getrusage(RUSAGE_SELF, &Usage) == 0 ? Usage.ru_maxrss : -1;
}

// Sets the flag of each name in the comma-separated List; false for a name
// that has none.
bool ParseNames(const QString& List, std::initializer_list<std::pair<const char*, bool*>> Flags) {
  for (const QString& Name : List.split(QLatin1Char(','))) {
    const auto Flag = std::find_if(Flags.begin(), Flags.end(), [&](const auto& F) { return Name == F.first; });
    if (Flag == Flags.end()) return false;
    *Flag->second = true;
  }
  return true;
}

bool ParseChecksums(const QString& List, TAlgorithms& Algorithms) {
  if (List == QLatin1String("all")) {
    Algorithms = TAlgorithms{true, true, true, true, true, true};
    return true;
  }
  Algorithms = TAlgorithms{false, false, false, false, false, false};
  return ParseNames(List, {{"crc32", &Algorithms.CRC32},
                           {"md5", &Algorithms.MD5},
                           {"sha1", &Algorithms.SHA1},
                           {"sha256", &Algorithms.SHA256},
                           {"sha512", &Algorithms.SHA512},
                           {"blake2b", &Algorithms.BLAKE2b}});
}

// "md5,sha512+blake2b": one worker per comma-separated group, each feeding
// the digests its group names.
bool ParseWorkers(const QString& List, TRunOptions& Options) {
  if (List == QLatin1String("auto")) return true;
  TPlacement Placement;
  if (List != QLatin1String("none")) {
    const QStringList Groups = List.split(QLatin1Char(','));
    for (int Worker = 1; Worker <= Groups.size(); ++Worker)
      for (const QString& Name : Groups[Worker - 1].split(QLatin1Char('+'))) {
        int* Thread = Name == QLatin1String("md5")       ? &Placement.MD5
                      : Name == QLatin1String("sha1")    ? &Placement.SHA1
                      : Name == QLatin1String("sha256")  ? &Placement.SHA256
                      : Name == QLatin1String("sha512")  ? &Placement.SHA512
                      : Name == QLatin1String("blake2b") ? &Placement.BLAKE2b
                                                         : nullptr;
        if (Thread == nullptr) return false;
        *Thread = Worker;
      }
  }
  Options.Placement = Placement;
  return true;
}

int Usage(const char* Program) {
  std::fprintf(stderr,
               "usage: %s [--checksums all|crc32,md5,sha1,sha256,sha512,blake2b]\n"
               "          [--workers auto|none|md5,sha1,sha256,sha512,blake2b, '+' joins] FILE\n",
               Program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  TAlgorithms Algorithms;
  TRunOptions Options;
  QString FileName;
  for (int I = 1; I < argc; ++I) {
    const QString Argument = QString::fromLocal8Bit(argv[I]);
    if (Argument == QLatin1String("--checksums") && I + 1 < argc) {
      if (!ParseChecksums(QString::fromLocal8Bit(argv[++I]), Algorithms)) return Usage(argv[0]);
    } else if (Argument == QLatin1String("--workers") && I + 1 < argc) {
      if (!ParseWorkers(QString::fromLocal8Bit(argv[++I]), Options)) return Usage(argv[0]);
    } else if (FileName.isEmpty() && !Argument.startsWith(QLatin1Char('-'))) {
      FileName = Argument;
    } else {
      return Usage(argv[0]);
    }
  }
  if (FileName.isEmpty()) return Usage(argv[0]);

  TQuietHost Host;
  try {
    const auto Start = std::chrono::steady_clock::now();
    const auto Texts = CalculateChecksums(FileName, Algorithms, Host, Options);
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    if (!Texts) return 1;
    const long long Bytes = static_cast<long long>(QFileInfo(FileName).size());
    for (const auto& [Name, Text] :
         {std::pair{"crc32", Texts->CRC32}, std::pair{"md5", Texts->MD5}, std::pair{"sha1", Texts->SHA1},
          std::pair{"sha256", Texts->SHA256}, std::pair{"sha512", Texts->SHA512}, std::pair{"blake2b", Texts->BLAKE2b}})
      if (!Text.isEmpty()) std::printf("%s %s\n", Name, qPrintable(Text));
    std::printf("bytes %lld seconds %.3f MB/s %.1f peak_rss_kib %ld\n", Bytes, Seconds,
                Seconds > 0 ? Bytes / Seconds / 1e6 : 0.0, PeakResidentKiB());
  } catch (const Exception& Error) {
    std::fprintf(stderr, "%s\n", qPrintable(Error.Message()));
    return 1;
  }
  return 0;
}
