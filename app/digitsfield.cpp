#include "digitsfield.h"

#include <QFontMetricsF>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <cmath>

TDigitsField::TDigitsField(QWidget* Parent, int Columns) : QTextEdit(Parent), FColumns(Columns) {
  setReadOnly(true);
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
  // Digits hold no blanks: break anywhere, after exactly Columns of them.
  setLineWrapMode(QTextEdit::FixedColumnWidth);
  setLineWrapColumnOrWidth(Columns);
  setWordWrapMode(QTextOption::WrapAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control, as from a line edit.
  setTabChangesFocus(true);
  // A line edit keeps 2 pixels around its text; the document's default of 4
  // would take room the two lines need.
  document()->setDocumentMargin(2);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

int TDigitsField::TwoLineHeight() const {
  // The layout stacks lines at their fractional height: rounding each one
  // down would leave the second a pixel short, and the field scrolling.
  const double Lines = 2 * QFontMetricsF(font()).lineSpacing();
  return static_cast<int>(std::ceil(Lines + 2 * document()->documentMargin())) + 2 * frameWidth() + 1;
}

QMimeData* TDigitsField::createMimeDataFromSelection() const {
  auto* Data = new QMimeData;
  Data->setText(textCursor().selection().toPlainText());
  return Data;
}
