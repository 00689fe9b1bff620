#include "linklabel.h"

#include <QMouseEvent>

TLinkLabel::TLinkLabel(QWidget* Parent) : QLabel(Parent) {
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::FollowPointer(int X, int Y) {
  const bool Inside = isEnabled() && X > 0 && X < width() && Y > 0 && Y < height();
  const bool Captured = QWidget::mouseGrabber() == this;
  if (Inside && !Captured) {
    SetUnderline(true);
    grabMouse();
  } else if (!Inside && Captured) {
    Leave();
  }
}

void TLinkLabel::Leave() {
  SetUnderline(false);
  releaseMouse();
}

// The underline alone changes; the label's other font attributes stay.
void TLinkLabel::SetUnderline(bool Underline) {
  QFont Font = font();
  Font.setUnderline(Underline);
  setFont(Font);
}

void TLinkLabel::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::EnabledChange && !isEnabled()) Leave();
  QLabel::changeEvent(Event);
}

void TLinkLabel::showEvent(QShowEvent* Event) {
  // A modal box blocks the top-level window, which alone hears of it.
  window()->installEventFilter(this);
  QLabel::showEvent(Event);
}

void TLinkLabel::hideEvent(QHideEvent* Event) {
  Leave();
  QLabel::hideEvent(Event);
}

bool TLinkLabel::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::WindowBlocked && Watched == window()) Leave();
  return QLabel::eventFilter(Watched, Event);
}

void TLinkLabel::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint At = Event->position().toPoint();
  emit MouseMoved(Event->modifiers(), At.x(), At.y());
  QLabel::mouseMoveEvent(Event);
}

void TLinkLabel::mousePressEvent(QMouseEvent* Event) {
  FPressed = Event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(Event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* Event) {
  const bool Click =
      FPressed && isEnabled() && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
  FPressed = false;
  QLabel::mouseReleaseEvent(Event);
  if (Click) emit Clicked();
}
