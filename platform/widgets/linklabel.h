#pragma once

#include <QLabel>

// A label that acts as a link. It reports the pointer's moves and its clicks
// (a left press and release inside it); FollowPointer gives the hover look:
// underlined while the pointer is inside. It hears the pointer leave through
// leave events and never grabs the pointer, which would stop a screen locker
// and every other program's grab. The hover look goes when the label is
// disabled or hidden, or its window is blocked by a modal box. A disabled
// label neither hovers nor clicks. It is reached by Tab, looks hovered while
// it has the focus, Enter or Space click it, and assistive technology sees a
// link with a press action. With the focus it shows the style's focus frame,
// as a button does.
class TLinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLinkLabel(QWidget* Parent = nullptr);

  // X, Y in the label's client coordinates; inside means strictly inside, so
  // the first row and column count as outside. Inside: the hover look;
  // outside: the plain look. Nothing changes within a state.
  void FollowPointer(int X, int Y);
  // The plain look: no underline (unless the label has the focus).
  void Leave();
  bool Hovered() const { return FHovered; }

 public slots:
  // A click by other means than the mouse: keyboard, assistive technology.
  void Activate();

 signals:
  void MouseMoved(Qt::KeyboardModifiers Shift, int X, int Y);
  void Clicked();

 protected:
  void changeEvent(QEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  void leaveEvent(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  void SetUnderline(bool Underline);

  bool FPressed = false;
  bool FHovered = false;
};
