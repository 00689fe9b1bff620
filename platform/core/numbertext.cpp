#include "numbertext.h"

#include <langinfo.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>

namespace {

TFormatSettings& CurrentSettings() {
  static TFormatSettings Settings;
  return Settings;
}

// Decodes a text of the current LC_CTYPE code set: separators such as U+202F
// are several bytes in UTF-8 and single bytes in the ISO 8859 code sets.
std::optional<QString> DecodeLocaleText(const char* Text) {
  if (!Text) return std::nullopt;
  std::mbstate_t State{};
  std::wstring Wide;
  size_t Left = std::strlen(Text);
  while (Left > 0) {
    wchar_t Char;
    const size_t Length = std::mbrtowc(&Char, Text, Left, &State);
    if (Length == static_cast<size_t>(-1) || Length == static_cast<size_t>(-2)) return std::nullopt;
    if (Length == 0) break;
    Wide += Char;
    Text += Length;
    Left -= Length;
  }
  return QString::fromWCharArray(Wide.data(), static_cast<qsizetype>(Wide.size()));
}

// The time separator is what follows the hour in the locale's time format
// ("%H.%M.%S" gives "."); the composite conversions all use ":".
std::optional<QString> TimeSeparatorOf(const char* TimeFormat) {
  if (!TimeFormat) return std::nullopt;
  for (const char* P = TimeFormat; *P; ++P) {
    if (*P != '%') continue;
    ++P;
    while (*P && std::strchr("-_0^#", *P)) ++P;
    while (*P >= '0' && *P <= '9') ++P;
    if (*P == 'E' || *P == 'O') ++P;
    if (!*P) break;
    if (std::strchr("TrR", *P)) return QStringLiteral(":");
    if (std::strchr("HIkl", *P)) {
      const char* After = P + 1;
      if (!*After || *After == '%') return std::nullopt;
      const std::optional<QString> Rest = DecodeLocaleText(After);
      if (!Rest || Rest->isEmpty()) return std::nullopt;
      const qsizetype Length = Rest->front().isHighSurrogate() && Rest->size() > 1 ? 2 : 1;
      return Rest->left(Length);
    }
  }
  return std::nullopt;
}

// Decimal digits of Magnitude x 10^Decimals rounded half away from zero, from
// the value's first 18 significant digits; at least Decimals + 1 digits long.
std::string ScaledDigits(long double Magnitude, int Decimals) {
  constexpr int Significant = 18;
  char Buffer[64];
  // to_chars, unlike printf, does not depend on LC_NUMERIC.
  const auto Result =
      std::to_chars(Buffer, Buffer + sizeof Buffer, Magnitude, std::chars_format::scientific, Significant - 1);
  const std::string_view Text(Buffer, static_cast<size_t>(Result.ptr - Buffer));
  // "d.ddddddddddddddddde+XX"
  std::string Digits;
  Digits += Text[0];
  Digits.append(Text.substr(2, Significant - 1));
  const size_t ExponentAt = Text.find('e');
  const int Exponent = std::stoi(std::string(Text.substr(ExponentAt + 1)));

  // How many of the significant digits lie left of the rounding point.
  const long long Kept = static_cast<long long>(Exponent) + 1 + Decimals;
  std::string Scaled;
  if (Kept <= 0) {
    Scaled.assign(1, Kept == 0 && Digits[0] >= '5' ? '1' : '0');
  } else if (Kept >= Significant) {
    Scaled = Digits + std::string(static_cast<size_t>(Kept - Significant), '0');
  } else {
    Scaled = Digits.substr(0, static_cast<size_t>(Kept));
    if (Digits[static_cast<size_t>(Kept)] >= '5') {
      size_t At = Scaled.size();
      while (At > 0 && Scaled[At - 1] == '9') Scaled[--At] = '0';
      if (At == 0)
        Scaled.insert(Scaled.begin(), '1');
      else
        ++Scaled[At - 1];
    }
  }
  if (Scaled.size() < static_cast<size_t>(Decimals) + 1)
    Scaled.insert(0, static_cast<size_t>(Decimals) + 1 - Scaled.size(), '0');
  return Scaled;
}

QString Grouped(const std::string& IntegerDigits, const QString& Separator) {
  QString Text;
  const size_t Count = IntegerDigits.size();
  for (size_t I = 0; I < Count; ++I) {
    if (I > 0 && (Count - I) % 3 == 0) Text += Separator;
    Text += QLatin1Char(IntegerDigits[I]);
  }
  return Text;
}

}  // namespace

const TFormatSettings& FormatSettings() { return CurrentSettings(); }

void SetFormatSettings(const TFormatSettings& Settings) { CurrentSettings() = Settings; }

void ReadLocaleFormatSettings() {
  // One category the user set wrongly must not cost the others.
  const bool AllSet = std::setlocale(LC_ALL, "") != nullptr;
  if (!AllSet) std::setlocale(LC_CTYPE, "");
  const bool NumericSet = AllSet || std::setlocale(LC_NUMERIC, "") != nullptr;
  const bool TimeSet = AllSet || std::setlocale(LC_TIME, "") != nullptr;

  TFormatSettings Settings;
  if (NumericSet) {
    const lconv* Conventions = std::localeconv();
    // An empty thousands separator is a setting of its own (the C locale has
    // it): numbers are then written without grouping marks.
    if (const std::optional<QString> Thousands = DecodeLocaleText(Conventions->thousands_sep))
      Settings.ThousandSeparator = *Thousands;
    const std::optional<QString> Decimal = DecodeLocaleText(Conventions->decimal_point);
    if (Decimal && !Decimal->isEmpty()) Settings.DecimalSeparator = *Decimal;
  }
  if (TimeSet) {
    if (const std::optional<QString> Time = TimeSeparatorOf(nl_langinfo(T_FMT))) Settings.TimeSeparator = *Time;
  }
  // As Qt advises: printf and strtod elsewhere must keep reading and writing "." numbers.
  std::setlocale(LC_NUMERIC, "C");
  SetFormatSettings(Settings);
}

QString FormatNumber(long double Value, int Decimals, const TFormatSettings& Settings) {
  if (std::isnan(Value)) return QStringLiteral("NAN");
  if (std::isinf(Value)) return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (Decimals < 0) Decimals = 0;

  const std::string Scaled = ScaledDigits(std::fabs(Value), Decimals);
  const size_t IntegerLength = Scaled.size() - static_cast<size_t>(Decimals);
  const bool RoundsToZero = Scaled.find_first_not_of('0') == std::string::npos;

  QString Text;
  if (std::signbit(Value) && !RoundsToZero) Text += QLatin1Char('-');
  Text += Grouped(Scaled.substr(0, IntegerLength), Settings.ThousandSeparator);
  if (Decimals > 0) {
    Text += Settings.DecimalSeparator;
    Text += QLatin1String(Scaled.data() + IntegerLength, Decimals);
  }
  return Text;
}

QString PercentText(int Progress, const TFormatSettings& Settings) {
  return FormatNumber(static_cast<long double>(Progress) / 10, 1, Settings) + QLatin1Char('%');
}
