#pragma once

#include <QString>

// Removes leading and trailing characters whose codes are 32 or below
// (blanks and every control character, not only what QString::trimmed() knows).
QString Trim(const QString& Text);

// Case-insensitive equality under the user's locale rules (Unicode case folding,
// which agrees with them for the names and keys compared here).
bool SameText(const QString& A, const QString& B);
