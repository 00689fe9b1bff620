#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "clock.h"

// The file is read in pieces of this size into one fixed buffer.
constexpr int64_t ReadBufferSize = 65536;

struct TAlgorithms {
  bool CRC32 = true;
  bool MD5 = true;
  bool SHA1 = true;
  bool SHA256 = true;
};

// Upper-case hex texts; empty for an algorithm that was not selected.
struct TChecksumTexts {
  QString CRC32;
  QString MD5;
  QString SHA1;
  QString SHA256;
};

// What one run needs of the window that hosts it. The run calls back on the
// caller's thread only.
class TCalculationHost {
 public:
  virtual ~TCalculationHost() = default;
  virtual void SetStatusText(const QString& Text) = 0;
  // Tenths of a percent after every piece; the host decides what a change costs.
  virtual void SetProgress(int32_t Value) = 0;
  // Lets the user interface handle its pending events; the abort request is
  // read right after.
  virtual void ProcessMessages() = 0;
  virtual bool AbortRequested() const = 0;
  virtual int64_t Milliseconds() const { return MonotonicMilliseconds(); }
};

// One pass over FileName feeding the selected engines. Returns the result
// texts, or nothing when the host asked to abort. An error (the file cannot be
// opened or read, or ends early) is shown in the status text and then raised.
std::optional<TChecksumTexts> CalculateChecksums(const QString& FileName, const TAlgorithms& Algorithms,
                                                 TCalculationHost& Host);

// The final status line: " Processed <Total> bytes for <time>", plus
// ", with average rate <rate> bytes/sec" when any time has passed.
QString StatisticsText(int64_t Total, int64_t ElapsedMilliseconds);

inline const QString CalculatingText = QStringLiteral(" Calculating");
inline const QString AbortedText = QStringLiteral(" Processing aborted by user!");
