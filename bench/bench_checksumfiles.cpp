// The search for checksum files beside a file, as the window runs it after
// a run (off its thread): twelve checksum files of 1 MiB each beside the
// file, each a SHA256SUMS of some 13,000 lines with the file's line last,
// and a folder of 10,000 other files. Prints the median of the rounds.
// Usage: bench_checksumfiles [ROUNDS]
// The files go to a temporary folder under TMPDIR.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "expected.h"

namespace {

const QByteArray SHA256 = "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225";

void Write(const QString& FileName, const QByteArray& Data) {
  QFile File(FileName);
  if (!File.open(QIODevice::WriteOnly) || File.write(Data) != Data.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(FileName));
    std::exit(1);
  }
}

// A SHA256SUMS of just under MaxChecksumFileSize whose last line lists file.iso.
QByteArray ChecksumFile(int Seed) {
  const QByteArray Last = SHA256 + "  file.iso\n";
  QByteArray Data;
  for (int Line = 0; Data.size() + 100 + Last.size() < MaxChecksumFileSize; ++Line)
    Data += QByteArray::number(qHash(Line + Seed * 100000), 16).rightJustified(64, '0') + "  release-" +
            QByteArray::number(Line) + ".tar.xz\n";
  return Data + Last;
}

double Measure(const QString& FileName, int Rounds) {
  std::vector<double> Times;
  TChecksumResults Results;
  Results[ckSHA256] = DigestOfHex(SHA256.toStdString());
  for (int Round = 0; Round < Rounds; ++Round) {
    const auto Start = std::chrono::steady_clock::now();
    const TVerdict Verdict = Judge(ExpectationBeside(FileName), QStringLiteral("file.iso"), Results);
    Times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    if (Verdict.State != vsMatch) {
      std::fprintf(stderr, "unexpected verdict: %s\n", qPrintable(Verdict.Text));
      std::exit(1);
    }
  }
  std::sort(Times.begin(), Times.end());
  return Times[Times.size() / 2];
}

}  // namespace

int main(int Count, char** Arguments) {
  const int Rounds = Count > 1 ? std::max(1, std::atoi(Arguments[1])) : 11;
  QTemporaryDir Folder;
  if (!Folder.isValid()) return 1;

  QDir().mkpath(Folder.filePath("twelve"));
  Write(Folder.filePath("twelve/file.iso"), "123456789");
  for (int I = 0; I < 12; ++I)
    Write(Folder.filePath(QStringLiteral("twelve/set%1-SHA256SUMS").arg(I)), ChecksumFile(I));
  std::printf("twelve 1 MiB checksum files: %.1f ms (median of %d)\n",
              Measure(Folder.filePath("twelve/file.iso"), Rounds) * 1000, Rounds);

  QDir().mkpath(Folder.filePath("many"));
  Write(Folder.filePath("many/file.iso"), "123456789");
  Write(Folder.filePath("many/SHA256SUMS"), SHA256 + "  file.iso\n");
  for (int I = 0; I < 10000; ++I) Write(Folder.filePath(QStringLiteral("many/part%1.iso.sha256").arg(I)), "x\n");
  std::printf("a folder of 10,000 other files: %.1f ms (median of %d)\n",
              Measure(Folder.filePath("many/file.iso"), Rounds) * 1000, Rounds);
  return 0;
}
