#pragma once

#include <QString>

#include "numbertext.h"

// An elapsed time, rounded to whole milliseconds, cut (never rounded) to seconds:
// below one hour "n:ss" (754 s -> "12:34"), from one hour on "h:nn:ss" with the
// total hours (25 h -> "25:00:00"). A negative time is taken by its absolute value.
QString ElapsedTimeText(double Seconds, const TFormatSettings& Settings = FormatSettings());
