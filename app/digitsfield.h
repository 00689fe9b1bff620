#pragma once

#include <QTextEdit>

// A read-only field for a long checksum: its digits break after a fixed
// count of columns onto a second line, so that 128 digits show whole in the
// width of 64. The break is only on screen: the text, and what a copy gives,
// stay one line.
class TDigitsField : public QTextEdit {
  Q_OBJECT

 public:
  explicit TDigitsField(QWidget* Parent = nullptr, int Columns = 64);

  int Columns() const { return FColumns; }
  // The field's text, as a line edit's: plain, one line.
  QString text() const { return toPlainText(); }
  void setText(const QString& Text) { setPlainText(Text); }

  // The height that shows two lines of the field's font without scrolling.
  int TwoLineHeight() const;

 protected:
  // Plain text only: a copy pasted elsewhere is the digits, not markup.
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData*) const override { return false; }

 private:
  int FColumns;
};
