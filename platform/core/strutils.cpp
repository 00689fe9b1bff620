/*
 * Moves both ends inward past characters coded 32 or below: "\t ab\n" gives "ab", and an all-blank
 * text gives "".
 */
#include "strutils.h"

namespace {

bool IsBlankOrControl(QChar C) { return C.unicode() <= 32; }

}  // namespace

QString Trim(const QString& Text) {
  qsizetype First = 0;
  qsizetype Last = Text.size();
  while (First < Last && IsBlankOrControl(Text[First])) ++First;
  while (Last > First && IsBlankOrControl(Text[Last - 1])) --Last;
  return Text.mid(First, Last - First);
}
