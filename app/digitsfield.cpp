#include "digitsfield.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMimeData>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

namespace {

// The field as assistive technology sees it: one line of text, as it is
// copied. Qt's own for a text edit reports each screen line as a line, and
// Orca then reads only the first 64 digits of a checksum.
class TDigitsFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TDigitsFieldAccessible(TDigitsField* Field) : QAccessibleWidget(Field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }
  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Value) return Field()->text();
    return QAccessibleWidget::text(Kind);
  }
  QAccessible::State state() const override {
    QAccessible::State State = QAccessibleWidget::state();
    State.readOnly = true;
    State.selectableText = true;
    return State;
  }

  void selection(int Index, int* Start, int* End) const override {
    *Start = *End = 0;
    const QTextCursor Cursor = Field()->textCursor();
    if (Index != 0 || !Cursor.hasSelection()) return;
    *Start = Cursor.selectionStart();
    *End = Cursor.selectionEnd();
  }
  int selectionCount() const override { return Field()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int Start, int End) override { setSelection(0, Start, End); }
  void removeSelection(int Index) override {
    if (Index != 0) return;
    QTextCursor Cursor = Field()->textCursor();
    Cursor.clearSelection();
    Field()->setTextCursor(Cursor);
  }
  void setSelection(int Index, int Start, int End) override {
    if (Index != 0) return;
    QTextCursor Cursor = Field()->textCursor();
    Cursor.setPosition(Clamped(Start));
    Cursor.setPosition(Clamped(End), QTextCursor::KeepAnchor);
    Field()->setTextCursor(Cursor);
  }
  int cursorPosition() const override { return Field()->textCursor().position(); }
  void setCursorPosition(int Position) override {
    QTextCursor Cursor = Field()->textCursor();
    Cursor.setPosition(Clamped(Position));
    Field()->setTextCursor(Cursor);
  }
  QString text(int Start, int End) const override { return Field()->text().mid(Start, End - Start); }
  int characterCount() const override { return int(Field()->text().size()); }
  QRect characterRect(int Offset) const override {
    QTextCursor Cursor = Field()->textCursor();
    Cursor.setPosition(Clamped(Offset));
    const QRect At = Field()->cursorRect(Cursor);
    const int Width = Field()->fontMetrics().horizontalAdvance(Field()->text().mid(Offset, 1));
    return QRect(Field()->viewport()->mapToGlobal(At.topLeft()), QSize(Width, At.height()));
  }
  int offsetAtPoint(const QPoint& Point) const override {
    return Field()->cursorForPosition(Field()->viewport()->mapFromGlobal(Point)).position();
  }
  void scrollToSubstring(int Start, int /*End*/) override {
    setCursorPosition(Start);
    Field()->ensureCursorVisible();
  }
  // One run over the whole text, as for the window's line edits: Orca
  // splits what it reads by these runs.
  QString attributes(int, int* Start, int* End) const override {
    *Start = 0;
    *End = characterCount();
    return QString();
  }

 private:
  TDigitsField* Field() const { return static_cast<TDigitsField*>(widget()); }
  int Clamped(int Offset) const { return std::clamp(Offset, 0, characterCount()); }
};

QAccessibleInterface* DigitsFieldAccessibleFactory(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("TDigitsField")) return new TDigitsFieldAccessible(static_cast<TDigitsField*>(Object));
  return nullptr;
}

}  // namespace

int DigitsAdvance(const QFontMetrics& Metrics, int Digits) {
  QChar Widest = u'0';
  for (const QChar C : QStringLiteral("0123456789ABCDEF"))
    if (Metrics.horizontalAdvance(C) > Metrics.horizontalAdvance(Widest)) Widest = C;
  return Metrics.horizontalAdvance(QString(Digits, Widest));
}

TDigitsLine::TDigitsLine(int Digits, QWidget* Parent) : QLineEdit(Parent), FDigits(Digits) {
  setReadOnly(true);
  // Hex reads left to right in every language, the field's alignment too.
  setLayoutDirection(Qt::LeftToRight);
  setSizePolicy(Digits >= DigitsPerLine ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TDigitsLine::sizeHint() const {
  QStyleOptionFrame Option;
  initStyleOption(&Option);
  const int Frame = width() - style()->subElementRect(QStyle::SE_LineEditContents, &Option, this).width();
  const QMargins Text = textMargins();
  // The margin a line edit keeps around its text (2 each side) and the
  // cursor, which it keeps in view, and a pixel for the digits' fractions.
  const int Width = DigitsAdvance(fontMetrics(), FDigits) + Frame + Text.left() + Text.right() + 2 * 2 + 1 + 1;
  return QSize(Width, QLineEdit::sizeHint().height());
}

TDigitsField::TDigitsField(QWidget* Parent, int Columns) : QTextEdit(Parent), FColumns(Columns) {
  static const bool FactoryInstalled = (QAccessible::installFactory(DigitsFieldAccessibleFactory), true);
  Q_UNUSED(FactoryInstalled);
  setReadOnly(true);
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
  // Digits hold no blanks: break anywhere, after exactly Columns of them.
  setLineWrapMode(QTextEdit::FixedColumnWidth);
  setLineWrapColumnOrWidth(Columns);
  setWordWrapMode(QTextOption::WrapAnywhere);
  // Hex reads left to right in every language: the field, and its text
  // whatever the document's paragraphs would guess.
  setLayoutDirection(Qt::LeftToRight);
  QTextOption Option = document()->defaultTextOption();
  Option.setTextDirection(Qt::LeftToRight);
  document()->setDefaultTextOption(Option);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control, as from a line edit.
  setTabChangesFocus(true);
  // A line edit keeps 2 pixels around its text; the document's default of 4
  // would take room the two lines need.
  document()->setDocumentMargin(2);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TDigitsField::sizeHint() const {
  const int Width = DigitsAdvance(fontMetrics(), FColumns) + 2 * frameWidth() +
                    2 * int(std::ceil(document()->documentMargin())) + 1 + 1;
  return QSize(Width, TwoLineHeight());
}

int TDigitsField::TwoLineHeight() const {
  // Two lines as the field's own document lays them out, on its viewport:
  // the font's metrics alone miss how the layout rounds each line.
  QTextDocument Lines;
  Lines.documentLayout()->setPaintDevice(viewport());
  Lines.setDefaultFont(font());
  Lines.setDocumentMargin(document()->documentMargin());
  Lines.setPlainText(QStringLiteral("0\n0"));
  return static_cast<int>(std::ceil(Lines.documentLayout()->documentSize().height())) + 2 * frameWidth() + 1;
}

QMimeData* TDigitsField::createMimeDataFromSelection() const {
  auto* Data = new QMimeData;
  Data->setText(textCursor().selection().toPlainText());
  return Data;
}
