#pragma once

#include <QString>

// The separators the number and time texts use; read from the user's locale.
struct TFormatSettings {
  QString ThousandSeparator = QStringLiteral(",");
  QString DecimalSeparator = QStringLiteral(".");
  QString TimeSeparator = QStringLiteral(":");
};

// The process-wide settings, as last read by ReadLocaleFormatSettings().
const TFormatSettings& FormatSettings();
void SetFormatSettings(const TFormatSettings& Settings);

// Reads the separators from the user's locale (setlocale(LC_ALL, ""), localeconv,
// nl_langinfo); keeps the defaults for any it cannot read. An empty thousands
// separator (the C locale's) is kept: numbers are then not grouped. The time
// separator is what follows the hour in the locale's time format. Afterwards
// LC_NUMERIC is "C" again, so that printf and strtod keep using ".".
void ReadLocaleFormatSettings();

// Value rounded half away from zero to Decimals (0 or more) places, taken as a
// decimal of 18 significant digits, with the integer part grouped by threes:
// 1234567.25 -> "1,234,567" (0) or "1,234,567.3" (1). "-" only when the rounded
// value is not zero. Any size works (2^63 and beyond); NaN and infinities give
// "NAN", "INF" and "-INF".
QString FormatNumber(long double Value, int Decimals, const TFormatSettings& Settings = FormatSettings());

// Tenths of a percent as a percentage with one decimal: 453 -> "45.3%", -1 -> "-0.1%".
QString PercentText(int Progress, const TFormatSettings& Settings = FormatSettings());
