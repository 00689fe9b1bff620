/*
 * Formats an elapsed time as minutes and seconds, or as hours, minutes and seconds, joined by the
 * locale's time separator, after first turning the seconds into a whole, non-negative count of
 * milliseconds.
 */
#include "timetext.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

int64_t WholeMilliseconds(double Seconds) {
  if (std::isnan(Seconds)) return 0;
  // Rounding happens at milliseconds and cutting at seconds: 59.9996 s becomes 60000 ms and shows
  // "1:00", while 59.9994 s becomes 59999 ms and shows "0:59".
  const long double Milliseconds = std::fabs(std::round(static_cast<long double>(Seconds) * 1000));
  constexpr int64_t Largest = std::numeric_limits<int64_t>::max();
  // A value too large for int64 milliseconds, infinity included, is clamped to the largest; NaN
  // has already given 0.
  if (Milliseconds >= static_cast<long double>(Largest)) return Largest;
  return static_cast<int64_t>(Milliseconds);
}

QString TwoDigits(int64_t Value) { return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0')); }

}  // namespace

QString ElapsedTimeText(double Seconds, const TFormatSettings& Settings) {
  const int64_t TotalSeconds = WholeMilliseconds(Seconds) / 1000;
  const int64_t Hours = TotalSeconds / 3600;
  const int64_t Minutes = TotalSeconds / 60 % 60;
  const QString SecondsText = TwoDigits(TotalSeconds % 60);
  const QString& Separator = Settings.TimeSeparator;
  // Minutes stay unpadded below an hour and are padded above it: 65 s gives "1:05", and 3725 s
  // gives "1:02:05".
  if (Hours == 0) return QString::number(Minutes) + Separator + SecondsText;
  return QString::number(Hours) + Separator + TwoDigits(Minutes) + Separator + SecondsText;
}
