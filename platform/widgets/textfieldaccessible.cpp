/*
 * Gives a form's QLineEdit an accessible interface that answers every text, selection, caret and
 * edit query from the field itself. The factory hands it out only for a QLineEdit whose window is
 * a TForm; for anything else it returns nullptr and Qt uses its own interface. Fields with a
 * masked echo mode report what they display, not what they hold.
 */
#include "textfieldaccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include "form.h"

namespace {

class TTextFieldAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
 public:
  explicit TTextFieldAccessible(QLineEdit* Field) : QAccessibleWidget(Field, QAccessible::EditableText) {}

  // The editable-text interface is offered only while the field is not read-only, so a read-only
  // field cannot be edited through assistive technology; other interface types fall through to the
  // widget's own.
  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (Type == QAccessible::EditableTextInterface && !Field()->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }
  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Value) return Shown();
    return QAccessibleWidget::text(Kind);
  }
  QAccessible::State state() const override {
    QAccessible::State State = QAccessibleWidget::state();
    State.readOnly = Field()->isReadOnly();
    State.editable = !Field()->isReadOnly();
    State.selectableText = true;
    // Set for every echo mode but Normal: Password, NoEcho and PasswordEchoOnEdit alike.
    State.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
    return State;
  }

  // A line edit has at most one selection, index 0; any other index, or no selected text, reads as
  // the empty range 0 to 0.
  void selection(int Index, int* Start, int* End) const override {
    *Start = *End = 0;
    if (Index != 0 || !Field()->hasSelectedText()) return;
    *Start = Field()->selectionStart();
    *End = Field()->selectionEnd();
  }
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int Start, int End) override { setSelection(0, Start, End); }
  void removeSelection(int Index) override {
    if (Index == 0) Field()->deselect();
  }
  void setSelection(int Index, int Start, int End) override {
    // QLineEdit takes a start and a length, so End - Start turns the range into one.
    if (Index == 0) Field()->setSelection(Start, End - Start);
  }
  int cursorPosition() const override { return Field()->cursorPosition(); }
  void setCursorPosition(int Position) override { Field()->setCursorPosition(Position); }
  QString text(int Start, int End) const override { return Shown().mid(Start, End - Start); }
  int characterCount() const override { return int(Shown().size()); }
  // Example: caret at position 3 drawn at x = 40, Offset 5: Left = 40 + advance of the first 5
  // characters - advance of the first 3, which is 40 plus the width of characters 3 and 4. An
  // Offset past the end gives a zero-width rectangle.
  QRect characterRect(int Offset) const override {
    // From the cursor's place, which the field knows, by the text's advances.
    const QString Text = Field()->displayText();
    const QFontMetrics Metrics = Field()->fontMetrics();
    const QRect Cursor = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int Left = Cursor.x() + Metrics.horizontalAdvance(Text.left(Offset)) -
                     Metrics.horizontalAdvance(Text.left(Field()->cursorPosition()));
    const QRect Local(Left, Cursor.y(), Metrics.horizontalAdvance(Text.mid(Offset, 1)), Cursor.height());
    return QRect(Field()->mapToGlobal(Local.topLeft()), Local.size());
  }
  int offsetAtPoint(const QPoint& Point) const override {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(Point));
  }
  // The caret goes to End first and then to Start, so the field scrolls toward the substring's end
  // before settling on its start, where the caret stays.
  void scrollToSubstring(int Start, int End) override {
    Field()->setCursorPosition(End);
    Field()->setCursorPosition(Start);
  }
  // One run from 0 to the text's length with no attributes, whatever offset is asked.
  QString attributes(int, int* Start, int* End) const override {
    *Start = 0;
    *End = characterCount();
    return QString();
  }

  void deleteText(int Start, int End) override { Field()->setText(Field()->text().remove(Start, End - Start)); }
  void insertText(int Offset, const QString& Text) override { Field()->setText(Field()->text().insert(Offset, Text)); }
  void replaceText(int Start, int End, const QString& Text) override {
    Field()->setText(Field()->text().replace(Start, End - Start, Text));
  }

 private:
  QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
  // Normal echo gives the real text; masked modes give displayText, the mask characters, or
  // nothing for NoEcho.
  QString Shown() const { return Field()->echoMode() == QLineEdit::Normal ? Field()->text() : Field()->displayText(); }
};

}  // namespace

QAccessibleInterface* TextFieldAccessibleFactory(const QString& ClassName, QObject* Object) {
  if (ClassName != QLatin1String("QLineEdit")) return nullptr;
  auto* Field = static_cast<QLineEdit*>(Object);
  return qobject_cast<TForm*>(Field->window()) ? new TTextFieldAccessible(Field) : nullptr;
}
