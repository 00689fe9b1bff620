#pragma once

#include <QColor>
#include <QPixmap>

// The marks beside a verdict or a signature: a green disc with a tick, an
// amber one with an exclamation mark, a red one with a cross. Drawn, so that
// no icon theme is needed; their colours are hues, to be made readable for
// the palette in use (contrast.h) where text takes them.
enum TMark { mkNone, mkGood, mkWarning, mkBad };

QColor MarkHue(TMark Mark);

// Size pixels square at the device pixel ratio Ratio; a null pixmap for mkNone.
QPixmap MarkPixmap(TMark Mark, int Size, qreal Ratio);
