#pragma once

#include <QLabel>

// A label that acts as a link. It reports the pointer's moves and its clicks
// (a left press and release inside it); FollowPointer gives the hover look:
// underlined while the pointer is inside, holding the mouse capture so that
// it hears the pointer leave.
class TLinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLinkLabel(QWidget* Parent = nullptr);

  // X, Y in the label's client coordinates; inside means strictly inside, so
  // the first row and column count as outside. Inside: underline and take
  // the capture; outside: the plain look. Nothing changes within a state.
  void FollowPointer(int X, int Y);
  // The plain look: no underline, capture released.
  void Leave();

 signals:
  void MouseMoved(Qt::KeyboardModifiers Shift, int X, int Y);
  void Clicked();

 protected:
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  void SetUnderline(bool Underline);

  bool FPressed = false;
};
