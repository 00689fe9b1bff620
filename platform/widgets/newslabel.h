#pragma once

#include <QLabel>
#include <QTimer>

// A label whose new text is news for assistive technology: a notification
// that is told (for Orca, shown) a second after the label last showed a new
// text, with the text it shows then. So a text that changes at every key
// typed is told once, when the typing stops, and a text told already is not
// told again.
class TNewsLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TNewsLabel(QWidget* Parent = nullptr);

 signals:
  // Whether or not assistive technology is active.
  void NewsTold(const QString& Text);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  void Tell();

  QString FShown;
  QString FTold;
  QTimer FDelay;
};
