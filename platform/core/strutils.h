#pragma once

#include <QString>

// Removes leading and trailing characters whose codes are 32 or below
// (blanks and every control character, not only what QString::trimmed() knows).
QString Trim(const QString& Text);
