// One calculation run over FILE with a host that handles no events: the
// run's own cost, for bench/run.sh to compare with other checksum tools.
// Prints "<name> <hex>" for each checksum in the table's order, then one
// line of figures.
//
// Usage: bench_run [--checksums all|NAME,NAME,...] [--workers auto|none|NAME,NAME+NAME,...] FILE
//        bench_run [--checksums ...] --split CPUS
// Names are the table's, as shown or as stored, in any case, "-" optional:
// "SHA-256", "sha256", "BLAKE3", "xxh128". By default the checksums a first
// start calculates, placed as this machine's CPUs allow; "all" names every
// one. In --workers each comma-separated group has a worker of its own;
// names joined by "+" share one ("md5+blake2b,sha512").
// --split prints the checksums each thread of the run feeds on CPUS CPUs,
// one group per thread, "CRC32,MD5 SHA-1,SHA-256": the split that
// bench/run.sh runs as processes side by side for the limit of those CPUs.

#include <sys/resource.h>

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "calculation.h"
#include "cpustate.h"
#include "exceptions.h"
#include "quiethost.h"

namespace {

long PeakResidentKiB() {
  rusage Usage{};
  return getrusage(RUSAGE_SELF, &Usage) == 0 ? Usage.ru_maxrss : -1;
}

QString Squeezed(QString Name) { return Name.remove(QLatin1Char('-')).toLower(); }

// The checksum of the table Name names; nothing for a name it does not have.
std::optional<TChecksum> ChecksumNamed(const QString& Name) {
  for (const TChecksumKind& Kind : Checksums)
    if (Squeezed(Name) == Squeezed(QLatin1String(Kind.Name)) ||
        Squeezed(Name) == Squeezed(QLatin1String(Kind.OptionName)))
      return Kind.Checksum;
  return std::nullopt;
}

bool ParseChecksums(const QString& List, TChecksumSet& Selected) {
  Selected = List == QLatin1String("all") ? AllChecksums : 0;
  if (Selected) return true;
  for (const QString& Name : List.split(QLatin1Char(','))) {
    const std::optional<TChecksum> Checksum = ChecksumNamed(Name);
    if (!Checksum) return false;
    Selected |= ChecksumBit(*Checksum);
  }
  return true;
}

// "md5,sha512+blake2b": one worker per comma-separated group, each feeding
// the checksums its group names.
bool ParseWorkers(const QString& List, TRunOptions& Options) {
  if (List == QLatin1String("auto")) return true;
  TPlacement Placement;
  if (List != QLatin1String("none")) {
    const QStringList Groups = List.split(QLatin1Char(','));
    for (int Worker = 1; Worker <= Groups.size(); ++Worker)
      for (const QString& Name : Groups[Worker - 1].split(QLatin1Char('+'))) {
        const std::optional<TChecksum> Checksum = ChecksumNamed(Name);
        if (!Checksum) return false;
        Placement.Threads[*Checksum] = Worker;
      }
  }
  Options.Placement = Placement;
  return true;
}

QString TableNames() {
  QStringList Names;
  for (const TChecksumKind& Kind : Checksums) Names << QLatin1String(Kind.Name);
  return Names.join(QLatin1Char(','));
}

// The selected checksums by the thread ChoosePlacement gives them, the
// reading thread's first; a group per thread, space between.
QString SplitText(int CPUs, TChecksumSet Selected) {
  const TPlacement Placement = ChoosePlacement(CPUs, Selected, HasSHAExtensions());
  std::vector<QStringList> Groups;
  for (const TChecksumKind& Kind : Checksums) {
    if (!Contains(Selected, Kind.Checksum)) continue;
    const size_t Thread = static_cast<size_t>(PlacedThread(Placement, Kind.Checksum));
    if (Groups.size() <= Thread) Groups.resize(Thread + 1);
    Groups[Thread] << QLatin1String(Kind.Name);
  }
  QStringList Text;
  for (const QStringList& Group : Groups)
    if (!Group.isEmpty()) Text << Group.join(QLatin1Char(','));
  return Text.join(QLatin1Char(' '));
}

int Usage(const char* Program) {
  std::fprintf(stderr,
               "usage: %s [--checksums all|NAME,...] [--workers auto|none|NAME,...; '+' joins] FILE\n"
               "       %s [--checksums all|NAME,...] --split CPUS\n"
               "names: %s\n",
               Program, Program, qPrintable(TableNames()));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  TChecksumSet Selected = FirstStartChecksums();
  TRunOptions Options;
  QString FileName;
  int SplitCPUs = 0;
  for (int I = 1; I < argc; ++I) {
    const QString Argument = QString::fromLocal8Bit(argv[I]);
    if (Argument == QLatin1String("--checksums") && I + 1 < argc) {
      if (!ParseChecksums(QString::fromLocal8Bit(argv[++I]), Selected)) return Usage(argv[0]);
    } else if (Argument == QLatin1String("--workers") && I + 1 < argc) {
      if (!ParseWorkers(QString::fromLocal8Bit(argv[++I]), Options)) return Usage(argv[0]);
    } else if (Argument == QLatin1String("--split") && I + 1 < argc) {
      SplitCPUs = QString::fromLocal8Bit(argv[++I]).toInt();
      if (SplitCPUs < 1) return Usage(argv[0]);
    } else if (FileName.isEmpty() && !Argument.startsWith(QLatin1Char('-'))) {
      FileName = Argument;
    } else {
      return Usage(argv[0]);
    }
  }
  if (SplitCPUs > 0) {
    std::printf("%s\n", qPrintable(SplitText(SplitCPUs, Selected)));
    return 0;
  }
  if (FileName.isEmpty()) return Usage(argv[0]);

  TQuietHost Host;
  try {
    const auto Start = std::chrono::steady_clock::now();
    const auto Results = CalculateChecksums(FileName, Selected, Host, Options);
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    if (!Results) return 1;
    const long long Bytes = static_cast<long long>(QFileInfo(FileName).size());
    for (const TChecksumKind& Kind : Checksums)
      if (!(*Results)[Kind.Checksum].Empty())
        std::printf("%s %s\n", Kind.Name, HexOf((*Results)[Kind.Checksum], false).c_str());
    std::printf("bytes %lld seconds %.3f MB/s %.1f peak_rss_kib %ld\n", Bytes, Seconds,
                Seconds > 0 ? Bytes / Seconds / 1e6 : 0.0, PeakResidentKiB());
  } catch (const Exception& Error) {
    std::fprintf(stderr, "%s\n", qPrintable(Error.Message()));
    return 1;
  }
  return 0;
}
