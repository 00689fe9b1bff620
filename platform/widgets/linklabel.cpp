#include "linklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

class TLinkLabelAccessible : public QAccessibleWidget {
 public:
  explicit TLinkLabelAccessible(TLinkLabel* Label) : QAccessibleWidget(Label, QAccessible::Link) {
    addControllingSignal(QStringLiteral("Clicked()"));
  }
  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const TLinkLabel*>(widget())->text().simplified();
    return QAccessibleWidget::text(Kind);
  }
  QStringList actionNames() const override {
    return widget()->isEnabled() ? QStringList{pressAction()} : QStringList();
  }
  void doAction(const QString& Action) override {
    if (Action == pressAction()) static_cast<TLinkLabel*>(widget())->Activate();
  }
};

QAccessibleInterface* LinkLabelAccessibleFactory(const QString&, QObject* Object) {
  if (auto* Label = qobject_cast<TLinkLabel*>(Object)) return new TLinkLabelAccessible(Label);
  return nullptr;
}

}  // namespace

TLinkLabel::TLinkLabel(QWidget* Parent) : QLabel(Parent) {
  static const bool FactoryInstalled = (QAccessible::installFactory(LinkLabelAccessibleFactory), true);
  Q_UNUSED(FactoryInstalled);
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
}

void TLinkLabel::Activate() {
  if (isEnabled()) emit Clicked();
}

void TLinkLabel::FollowPointer(int X, int Y) {
  const bool Inside = isEnabled() && X > 0 && X < width() && Y > 0 && Y < height();
  if (Inside && !FHovered) {
    FHovered = true;
    SetUnderline(true);
  } else if (!Inside && FHovered) {
    Leave();
  }
}

void TLinkLabel::Leave() {
  FHovered = false;
  SetUnderline(hasFocus() && isEnabled());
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

void TLinkLabel::leaveEvent(QEvent* Event) {
  Leave();
  QLabel::leaveEvent(Event);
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

// As a button: Enter acts at once, Space when it is let go; a held key does
// not repeat the click.
void TLinkLabel::keyPressEvent(QKeyEvent* Event) {
  switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!Event->isAutoRepeat()) Activate();
      return;
    case Qt::Key_Space: return;
    default: QLabel::keyPressEvent(Event);
  }
}

void TLinkLabel::keyReleaseEvent(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Space && !Event->isAutoRepeat()) {
    Activate();
    return;
  }
  QLabel::keyReleaseEvent(Event);
}

void TLinkLabel::focusInEvent(QFocusEvent* Event) {
  SetUnderline(true);
  QLabel::focusInEvent(Event);
}

void TLinkLabel::focusOutEvent(QFocusEvent* Event) {
  SetUnderline(FHovered);
  QLabel::focusOutEvent(Event);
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

void TLinkLabel::paintEvent(QPaintEvent* Event) {
  QLabel::paintEvent(Event);
  if (!hasFocus()) return;
  QStylePainter Painter(this);
  QStyleOptionFocusRect Frame;
  Frame.initFrom(this);
  Frame.backgroundColor = palette().color(backgroundRole());
  Painter.drawPrimitive(QStyle::PE_FrameFocusRect, Frame);
}
