#pragma once

#include <QColor>

// Colours for marks and verdicts that stay readable in any palette, light or
// dark: contrast as WCAG 2 measures it (1 to 21; 4.5 is enough for text).
double ContrastRatio(const QColor& A, const QColor& B);

// Hue's colour made lighter or darker, as little as needed, until text in it
// has at least MinimumContrast against Background.
QColor ReadableOn(const QColor& Hue, const QColor& Background, double MinimumContrast = 4.5);

// Background tinted towards Hue, as far as Amount (0 to 1) goes and no
// further than Text on it keeps MinimumContrast.
QColor TintFor(const QColor& Background, const QColor& Hue, const QColor& Text, double Amount = 0.2,
               double MinimumContrast = 4.5);
