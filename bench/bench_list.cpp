// The list window's work without the window: a checksum file checked, or
// files and folders hashed, by the run over many files on its threads, for
// bench/list.sh to compare with sha256sum -c and rhash. Prints what the
// rows say, then one line of figures; exits 1 when a check does not come
// out all OK (the figures of a run that disagrees mean nothing).
//
// Usage: bench_list [--readers N] [--checksums crc32,md5,sha1,sha256,sha512,blake2b]
//                   [--lines] (--check CHECKSUM-FILE | --hash NAME...)
// --lines prints each hashed file's line of the strongest checksum first, as
// the window copies it, for a comparison with the peers' output.

#include <malloc.h>
#include <sys/resource.h>

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <future>

#include "exceptions.h"
#include "expected.h"
#include "listrows.h"
#include "listrun.h"

namespace {

long PeakResidentKiB() {
  rusage Usage{};
  return getrusage(RUSAGE_SELF, &Usage) == 0 ? Usage.ru_maxrss : -1;
}

bool ParseChecksums(const QString& List, TChecksumSet& Wanted) {
  Wanted = 0;
  for (const QString& Name : List.split(QLatin1Char(','))) {
    bool Known = false;
    for (int Checksum = ckCRC32; Checksum < ChecksumCount; ++Checksum) {
      QString Own = QString::fromLatin1(ChecksumName(TChecksum(Checksum))).toLower();
      Own.remove(QLatin1Char('-'));
      if (Name == Own) {
        Wanted |= ChecksumBit(TChecksum(Checksum));
        Known = true;
      }
    }
    if (!Known) return false;
  }
  return Wanted != 0;
}

int Usage(const char* Program) {
  std::fprintf(stderr,
               "usage: %s [--readers N] [--checksums crc32,md5,sha1,sha256,sha512,blake2b]\n"
               "          [--lines] (--check CHECKSUM-FILE | --hash NAME...)\n",
               Program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  TListRunOptions Options;
  TChecksumSet Wanted = ChecksumBit(ckSHA256);
  QString ChecksumFile;
  QStringList Names;
  bool Hash = false;
  bool Lines = false;
  for (int I = 1; I < argc; ++I) {
    const QString Argument = QString::fromLocal8Bit(argv[I]);
    if (Argument == QLatin1String("--readers") && I + 1 < argc) {
      Options.Readers = QString::fromLocal8Bit(argv[++I]).toInt();
    } else if (Argument == QLatin1String("--checksums") && I + 1 < argc) {
      if (!ParseChecksums(QString::fromLocal8Bit(argv[++I]), Wanted)) return Usage(argv[0]);
    } else if (Argument == QLatin1String("--check") && I + 1 < argc) {
      ChecksumFile = QString::fromLocal8Bit(argv[++I]);
    } else if (Argument == QLatin1String("--lines")) {
      Lines = true;
    } else if (Argument == QLatin1String("--hash")) {
      Hash = true;
    } else if (Hash && !Argument.startsWith(QLatin1Char('-'))) {
      Names << Argument;
    } else {
      return Usage(argv[0]);
    }
  }
  if (ChecksumFile.isEmpty() == Names.isEmpty()) return Usage(argv[0]);

  const auto Start = std::chrono::steady_clock::now();
  TListPlan Planned;
  std::atomic<double> PlannedAt = 0;
  const auto Since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(); };
  // As the window plans: on the run's thread, before anything is read.
  TListRun Run(
      [&](const std::atomic<bool>& Abort) {
        if (!ChecksumFile.isEmpty()) {
          const TChecklist List = ReadChecklist(ChecksumFile, &Abort);
          if (!List.Error.isEmpty()) throw Exception(List.Error);
          Planned = PlanCheck(List);
        } else {
          Planned = PlanHash(Names, Wanted, &Abort);
        }
        return Planned.Files;
      },
      Options, [&] { PlannedAt = Since(); }, nullptr);
  // When the sizes were known: planning and sizing are the run's serial part.
  double SizedAt = 0;
  while (Run.EndedFuture().wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
    if (SizedAt == 0 && Run.Progress().Value >= 0) SizedAt = Since();
  if (SizedAt == 0) SizedAt = Since();
  const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  if (const std::exception_ptr Error = Run.Error()) {
    try {
      std::rethrow_exception(Error);
    } catch (const std::exception& E) {
      std::fprintf(stderr, "%s\n", E.what());
      return 1;
    }
  }
  const TListCounts Counts = CountRows(Planned.Rows, Run.Results().get());
  const std::optional<TChecksum> Strongest = StrongestChecksum(Planned.Rows.Columns);
  for (size_t Row = 0; Lines && Strongest && Row < Planned.Rows.Count(); ++Row) {
    const int32_t File = Planned.Rows.Files[Row];
    if (File < 0) continue;
    const QByteArrayView Bytes = Run.Results()->Digest(size_t(File), *Strongest);
    if (Bytes.isEmpty()) continue;
    TDigestBytes Digest;
    std::copy(Bytes.begin(), Bytes.end(), Digest.Bytes.begin());
    Digest.Size = uint8_t(Bytes.size());
    std::printf("%s\n", qPrintable(ChecksumLine(*Strongest, Digest, Planned.Rows.Names[Row])));
  }
  int64_t Bytes = 0;
  for (size_t File = 0; File < Run.Results()->Count(); ++File)
    if (Run.Results()->State(File) == fsDone) Bytes += Run.Results()->Size(File);
  std::printf("%s\n", qPrintable(FinalStatusText(Planned.Rows, Counts, false, int64_t(Seconds * 1000)).trimmed()));
  // What the window keeps once the run has ended: the rows and the results.
  const long LiveKiB = long(mallinfo2().uordblks / 1024);
  std::printf(
      "rows %zu files %zu bytes %lld seconds %.3f planned_s %.3f sized_s %.3f peak_rss_kib %ld live_heap_kib %ld\n",
      Planned.Rows.Count(), Run.Results()->Count(), static_cast<long long>(Bytes), Seconds, PlannedAt.load(), SizedAt,
      PeakResidentKiB(), LiveKiB);
  const bool Agrees = ChecksumFile.isEmpty() || Counts.OK == Counts.Rows;
  return Agrees ? 0 : 1;
}
