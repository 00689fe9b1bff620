// The cost of signatures, on a keyring the benchmark makes:
// - checking a signed checksum file as a run's end does, the first check of
//   a process (GPGME then finds its engine) and later ones;
// - a download checked against its own signature in the same read as its
//   checksum (64 KiB pieces, SHA-256 as the run's slowest stream), beside the
//   same read without it and `gpg --verify` of the file alone; and the
//   program's own run of all four checksums without and with it.
// Usage: bench_signature <file> [rounds]; prints "name seconds..." lines,
// one value per round, for bench/run.sh to take medians of.
// bench_signature --first <checksum file> prints one first check's seconds.

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <map>
#include <vector>

#include "backgroundrun.h"
#include "digest.h"
#include "downloadsignature.h"
#include "signature.h"
#include "testkeyring.h"

namespace {

constexpr size_t PieceSize = 65536;

double Seconds(const QElapsedTimer& Timer) { return double(Timer.nsecsElapsed()) / 1e9; }

// The file read in the run's pieces, each given to SHA-256 and to Check when there is one.
bool ReadFile(const QString& FileName, TDownloadSignatureCheck* Check) {
  const int Handle = ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC);
  if (Handle < 0) return false;
  std::vector<char> Buffer(PieceSize);
  TDigest Digest(haSHA256);
  for (;;) {
    const ssize_t Length = ::read(Handle, Buffer.data(), Buffer.size());
    if (Length <= 0) break;
    Digest.Update(Buffer.data(), uint32_t(Length));
    if (Check) Check->Update(QByteArrayView(Buffer.data(), Length));
  }
  ::close(Handle);
  unsigned char Result[MaxHashSize];
  return Digest.Result(Result, HashSizes[haSHA256]);
}

// gpg's exit code; its output is not shown.
int Gpg(const QStringList& Arguments) {
  QProcess Process;
  Process.start(QStringLiteral("gpg"), Arguments);
  return Process.waitForFinished(600000) && Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
}

int First(const QString& ChecksumFile) {
  QFile File(ChecksumFile);
  if (!File.open(QIODevice::ReadOnly)) return 1;
  const QByteArray Content = File.readAll();
  QElapsedTimer Timer;
  Timer.start();
  const TChecksumFileSignature Result = CheckChecksumFile(ChecksumFile, Content);
  std::printf("%.6f\n", Seconds(Timer));
  return Result.Signature.State == ssValid ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication Application(argc, argv);
  const QStringList Arguments = Application.arguments();
  if (Arguments.size() == 3 && Arguments[1] == QLatin1String("--first")) return First(Arguments[2]);
  if (Arguments.size() < 2) {
    std::fprintf(stderr, "usage: bench_signature <file> [rounds]\n");
    return 2;
  }
  const QString Download = Arguments[1];
  const int Rounds = Arguments.size() > 2 ? Arguments[2].toInt() : 5;

  TTestKeyring Keyring;
  QTemporaryDir Folder;
  // A checksum file of a typical release: a few dozen lines, signed as Debian does.
  QByteArray Sums;
  for (int Line = 0; Line < 40; ++Line)
    Sums += QByteArray(64, "0123456789abcdef"[Line % 16]) + "  debian-12." + QByteArray::number(Line) + "-amd64.iso\n";
  const QString SumsFile = Folder.filePath(QStringLiteral("SHA256SUMS"));
  QFile Out(SumsFile);
  QFile SignatureOut(SumsFile + QStringLiteral(".sign"));
  if (!Out.open(QIODevice::WriteOnly) || Out.write(Sums) != Sums.size() || !SignatureOut.open(QIODevice::WriteOnly) ||
      SignatureOut.write(Keyring.Sign(TTestKeyring::Publisher, Sums, TTestKeyring::kfArmoured)) <= 0)
    return 1;
  Out.close();
  SignatureOut.close();

  const QString SignatureFile = Folder.filePath(QStringLiteral("download.sig"));
  if (Gpg({"--batch", "--homedir", Keyring.Home(), "--local-user", Keyring.Fingerprint(TTestKeyring::Publisher),
           "--detach-sign", "--output", SignatureFile, Download}) != 0)
    return 1;

  // The run finds a download's signature beside it: a link to the file with its .sig.
  const QString SignedCopy = Folder.filePath(QStringLiteral("download.iso"));
  if (!QFile::link(QFileInfo(Download).absoluteFilePath(), SignedCopy) ||
      !QFile::copy(SignatureFile, SignedCopy + QStringLiteral(".sig")))
    return 1;

  std::map<std::string, std::vector<double>> Times;
  QElapsedTimer Timer;
  for (int Round = 0; Round < Rounds; ++Round) {
    QProcess First;
    First.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), SumsFile});
    if (!First.waitForFinished(60000) || First.exitCode() != 0) return 1;
    Times["sums-first"].push_back(First.readAllStandardOutput().trimmed().toDouble());

    Timer.start();
    if (CheckChecksumFile(SumsFile, Sums).Signature.State != ssValid) return 1;
    Times["sums-later"].push_back(Seconds(Timer));

    Timer.start();
    if (!ReadFile(Download, nullptr)) return 1;
    Times["read-sha256"].push_back(Seconds(Timer));

    Timer.start();
    TDownloadSignatureCheck Check;
    Check.Begin(Download, SignatureFile, std::chrono::minutes(5));
    if (!ReadFile(Download, &Check)) return 1;
    const TSignature Signature = Check.Finish();
    Times["read-sha256-signature"].push_back(Seconds(Timer));
    if (Signature.State != ssValid) {
      std::fprintf(stderr, "bench_signature: %s\n", qPrintable(SignatureText(Signature)));
      return 1;
    }

    // The program's own run, all four checksums placed on the CPUs, without
    // and with the download's signature read along.
    for (const bool Signed : {false, true}) {
      Timer.start();
      auto Reader = std::make_shared<TDownloadSignatureReader>();
      TBackgroundRun Run(Signed ? SignedCopy : Download, FirstStartChecksums(), TRunOptions{}, nullptr, {},
                         Signed ? Reader : nullptr);
      Run.EndedFuture().wait();
      if (!Run.Results() || (Signed && (!Reader->Signature() || Reader->Signature()->State != ssValid))) {
        std::fprintf(stderr, "bench_signature: the run failed: %s\n", qPrintable(Run.StatusText()));
        return 1;
      }
      Times[Signed ? "run-signature" : "run"].push_back(Seconds(Timer));
    }

    Timer.start();
    if (Gpg({"--batch", "--homedir", Keyring.Home(), "--verify", SignatureFile, Download}) != 0) return 1;
    Times["gpg-verify"].push_back(Seconds(Timer));
  }
  for (const auto& [Name, Values] : Times) {
    std::printf("%s", Name.c_str());
    for (double Value : Values) std::printf(" %.6f", Value);
    std::printf("\n");
  }
  return 0;
}
