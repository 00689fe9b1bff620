/*
 * Measures the contrast between two colours by relative luminance and searches in twentieths along
 * a blend: ReadableOn pushes a hue towards black or white, and TintFor tints a background only as
 * far as text on it stays readable.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double Channel) {
  // Undoes the sRGB encoding of one channel, given in 0..1.
  return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& C) {
  return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
}

QColor Mix(const QColor& From, const QColor& To, double Amount) {
  const auto Channel = [Amount](double A, double B) { return A + (B - A) * Amount; };
  return QColor::fromRgbF(float(Channel(From.redF(), To.redF())), float(Channel(From.greenF(), To.greenF())),
                          float(Channel(From.blueF(), To.blueF())));
}

}  // namespace

double ContrastRatio(const QColor& A, const QColor& B) {
  const double L1 = Luminance(A), L2 = Luminance(B);
  // The 0.05 keeps black from dividing by zero; results run from 1 for equal colours to 21 for
  // black against white.
  return (std::max(L1, L2) + 0.05) / (std::min(L1, L2) + 0.05);
}

QColor ReadableOn(const QColor& Hue, const QColor& Background, double MinimumContrast) {
  // Towards black on a light background, towards white on a dark one: the
  // direction that can reach the contrast; in steps, so that the hue shows.
  const QColor Far = Luminance(Background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
  QColor Colour = Hue;
  // Step 20 is Far itself; if even that falls short, that last mix is returned below the minimum.
  for (int Step = 1; Step <= 20 && ContrastRatio(Colour, Background) < MinimumContrast; ++Step)
    Colour = Mix(Hue, Far, Step / 20.0);
  return Colour;
}

QColor TintFor(const QColor& Background, const QColor& Hue, const QColor& Text, double Amount, double MinimumContrast) {
  // Tries the strongest tint first, from Amount down to Amount/20 in twentieths, and returns the
  // untinted background when none keeps the contrast.
  for (int Step = 20; Step > 0; --Step) {
    const QColor Tint = Mix(Background, Hue, Amount * Step / 20.0);
    if (ContrastRatio(Text, Tint) >= MinimumContrast) return Tint;
  }
  return Background;
}
