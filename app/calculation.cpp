/*
 * Computes the selected checksums of one file in a single pass. Each piece read into one buffer
 * goes to CRC32 and to each chosen digest; then progress is reported, the host's pending events
 * are handled and an abort request is checked. CalculateChecksums wraps Run so that the status
 * line reads " Calculating" during the run and shows an error's message before the error travels
 * on. Results come back as upper-case hex texts, with a last status line of size, time and rate.
 */
#include "calculation.h"

#include <memory>

#include "cpustate.h"
#include "crc32.h"
#include "digest.h"
#include "filestream.h"
#include "numbertext.h"
#include "timetext.h"

namespace {

const char HexDigits[] = "0123456789ABCDEF";

// Two characters per byte, high nibble first: the byte 0x3A gives "3A".
QString HexText(const unsigned char* Bytes, int Count) {
  QString Text;
  Text.reserve(Count * 2);
  for (int I = 0; I < Count; ++I) {
    Text += QLatin1Char(HexDigits[Bytes[I] >> 4]);
    Text += QLatin1Char(HexDigits[Bytes[I] & 0x0F]);
  }
  return Text;
}

QString DigestText(TDigest& Digest) {
  unsigned char Bytes[MaxHashSize] = {};
  Digest.Result(Bytes, sizeof Bytes);
  // Result fills a buffer large enough for any algorithm; only the digest's own length, taken from
  // HashSizes, is turned into text.
  return HexText(Bytes, HashSizes[Digest.Alg()]);
}

// A read that brings nothing before the size was reached would otherwise
// repeat forever: the file was cut short while it was read.
[[noreturn]] void RaiseEndedEarly(const TFileStream& File, int64_t Processed) {
  throw EReadError(
      QStringLiteral("Cannot read file \"%1\". It ended after %2 of %3 bytes; it was changed while it was read")
          .arg(File.FileName(), FormatNumber(Processed, 0), FormatNumber(File.Size(), 0)));
}

// Files of /proc and /sys report a size of 0 and still hold data: their
// checksums would be those of empty input for data that was never read.
void RefuseUnknownSize(TFileStream& File) {
  unsigned char Probe;
  // The probe byte is read only for a reported size of 0; when that read brings nothing, the file
  // is taken as empty and the loop below never runs.
  if (File.Size() == 0 && File.Read(&Probe, 1) > 0)
    throw EReadError(QStringLiteral("Cannot read file \"%1\". Its size is unknown: it reports 0 bytes but holds data")
                         .arg(File.FileName()));
}

std::optional<TChecksumTexts> Run(const QString& FileName, const TAlgorithms& Algorithms, TCalculationHost& Host) {
  const int64_t StartTime = Host.Milliseconds();
  int64_t Processed = 0;
  // CRC32 starts from all ones and is inverted once at the end, where its text is formed.
  uint32_t CRC = 0xFFFFFFFF;
  std::optional<TDigest> SHA256, SHA1, MD5;  // released in reverse: MD5 first
  if (Algorithms.MD5) MD5.emplace(haMD5);
  if (Algorithms.SHA1) SHA1.emplace(haSHA1);
  if (Algorithms.SHA256) SHA256.emplace(haSHA256);
  TChecksumTexts Texts;
  int64_t Total = 0;
  {
    TFileStream File(FileName);
    RefuseUnknownSize(File);
    Total = File.Size();
    const auto Buffer = std::make_unique<unsigned char[]>(ReadBufferSize);
    // The size is taken once. A read may bring less than asked, and the loop then simply asks
    // again for the rest; with 150000 bytes the pieces asked for are 65536, 65536 and 18928.
    for (int64_t Remaining = Total; Remaining > 0;) {
      const int64_t Piece = Remaining <= ReadBufferSize ? Remaining : ReadBufferSize;
      const int64_t Len = File.Read(Buffer.get(), Piece);
      if (Len <= 0) RaiseEndedEarly(File, Processed);
      if (Algorithms.CRC32) CRC = UpdateCRC32(CRC, Buffer.get(), static_cast<uint32_t>(Len));
      if (MD5) MD5->Update(Buffer.get(), static_cast<uint32_t>(Len));
      if (SHA1) SHA1->Update(Buffer.get(), static_cast<uint32_t>(Len));
      if (SHA256) SHA256->Update(Buffer.get(), static_cast<uint32_t>(Len));
      Processed += Len;
      // Tenths of a percent. Total is above 0 here, since the loop runs only while bytes remain:
      // 65536 of 131072 bytes gives 500.
      Host.SetProgress(static_cast<int32_t>(Processed * 1000 / Total));
      Host.ProcessMessages();
      ClearUpperVectorState();
      if (Host.AbortRequested()) {
        Host.SetStatusText(AbortedText);
        return std::nullopt;
      }
      Remaining -= Len;
    }
  }
  // Eight hex digits, zero-padded on the left, so a small CRC such as 0x00ABCDEF still shows as
  // "00ABCDEF".
  if (Algorithms.CRC32) Texts.CRC32 = QStringLiteral("%1").arg(CRC ^ 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper();
  if (MD5) Texts.MD5 = DigestText(*MD5);
  if (SHA1) Texts.SHA1 = DigestText(*SHA1);
  if (SHA256) Texts.SHA256 = DigestText(*SHA256);
  Host.SetStatusText(StatisticsText(Total, Host.Milliseconds() - StartTime));
  return Texts;
}

}  // namespace

std::optional<TChecksumTexts> CalculateChecksums(const QString& FileName, const TAlgorithms& Algorithms,
                                                 TCalculationHost& Host) {
  Host.SetStatusText(CalculatingText);
  try {
    return Run(FileName, Algorithms, Host);
  } catch (const Exception& E) {
    // Not " Calculating" for a run that ended: the error itself, then on to the caller.
    Host.SetStatusText(QLatin1Char(' ') + E.Message());
    throw;
  }
}

QString StatisticsText(int64_t Total, int64_t ElapsedMilliseconds) {
  const double Seconds = static_cast<double>(ElapsedMilliseconds) / 1000.0;
  const QString Message =
      QStringLiteral(" Processed %1 bytes for %2").arg(FormatNumber(Total, 0), ElapsedTimeText(Seconds));
  // Without elapsed time the rate is left out, which keeps the division below from dividing by
  // zero; 1000000 bytes in 2000 ms gives a rate of 500000.
  if (ElapsedMilliseconds <= 0) return Message;
  return QStringLiteral("%1, with average rate %2 bytes/sec")
      .arg(Message, FormatNumber(static_cast<long double>(Total) * 1000 / ElapsedMilliseconds, 0));
}
