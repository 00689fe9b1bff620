#pragma once

#include <QLineEdit>
#include <QTextEdit>

// The most digits a result field shows on one line: a 256-bit checksum's.
// Longer ones break onto a second line, so that every field fits the width
// of SHA-256's.
constexpr int DigitsPerLine = 64;

// The width Digits hex digits of the widest kind take in Metrics' font.
int DigitsAdvance(const QFontMetrics& Metrics, int Digits);

// A read-only line for a checksum of Digits hex digits, as wide as they
// need; one of DigitsPerLine digits or more takes any width beyond that.
class TDigitsLine : public QLineEdit {
  Q_OBJECT

 public:
  explicit TDigitsLine(int Digits, QWidget* Parent = nullptr);

  int Digits() const { return FDigits; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  int FDigits;
};

// A read-only field for a long checksum: its digits break after a fixed
// count of columns onto a second line, so that 128 digits show whole in the
// width of 64. The break is only on screen: the text, and what a copy gives,
// stay one line.
class TDigitsField : public QTextEdit {
  Q_OBJECT

 public:
  explicit TDigitsField(QWidget* Parent = nullptr, int Columns = DigitsPerLine);

  int Columns() const { return FColumns; }
  // The field's text, as a line edit's: plain, one line.
  QString text() const { return toPlainText(); }
  void setText(const QString& Text) { setPlainText(Text); }

  // The height that shows two lines of the field's font without scrolling.
  int TwoLineHeight() const;
  // Columns digits wide, two lines high; wider as the window gives.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  // Plain text only: a copy pasted elsewhere is the digits, not markup.
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData*) const override { return false; }

 private:
  int FColumns;
};
