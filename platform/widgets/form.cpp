#include "form.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>

#include "textfieldaccessible.h"

namespace {

// A form reaches assistive technology as a window (AT-SPI's frame) and a
// plain frame inside it as a panel. Qt's own choice, a client area and a
// border, reaches AT-SPI as a filler and a frame: a screen reader then takes
// the focus inside the panel for that of another, inactive window and drops it.
QAccessibleInterface* FormAccessibleFactory(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("TForm"))
    return new QAccessibleWidget(static_cast<TForm*>(Object), QAccessible::Window);
  if (ClassName == QLatin1String("QFrame")) {
    auto* Frame = static_cast<QFrame*>(Object);
    if (!Frame->isWindow() && qobject_cast<TForm*>(Frame->window()))
      return new QAccessibleWidget(Frame, QAccessible::Pane);
  }
  return nullptr;
}

// Lets a text field take the focus only after assistive technology has heard
// of it. Qt delivers the focus to a field first (which selects its text, and
// so reports its caret and selection) and tells of the focus after that;
// Orca, seeing the caret of a focused field it has not heard of, moves its
// focus there silently, and the focus news that follows is then no change:
// the field's name, role and text are never spoken. So with assistive
// technology active a field's focus-in is handed on at the next turn of the
// event loop, after the focus news; a field that lost the focus meanwhile
// never gets it.
class TFocusNewsFirst : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() != QEvent::FocusIn || FHandingOn || !QAccessible::isActive()) return false;
    auto* Edit = qobject_cast<QLineEdit*>(Watched);
    if (!Edit || !qobject_cast<TForm*>(Edit->window())) return false;
    const Qt::FocusReason Reason = static_cast<QFocusEvent*>(Event)->reason();
    QTimer::singleShot(0, Edit, [this, Edit, Reason] {
      if (!Edit->hasFocus()) return;
      FHandingOn = true;
      QFocusEvent FocusIn(QEvent::FocusIn, Reason);
      QCoreApplication::sendEvent(Edit, &FocusIn);
      FHandingOn = false;
    });
    return true;
  }

 private:
  bool FHandingOn = false;
};

}  // namespace

TForm::TForm(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  static const bool FactoryInstalled = (QAccessible::installFactory(FormAccessibleFactory),
                                        QAccessible::installFactory(TextFieldAccessibleFactory), true);
  Q_UNUSED(FactoryInstalled);
  // One per application object; it goes with it.
  static QPointer<TFocusNewsFirst> FocusNewsFirst;
  if (!FocusNewsFirst && QCoreApplication::instance()) {
    FocusNewsFirst = new TFocusNewsFirst(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(FocusNewsFirst);
  }
}

void TForm::FormCreate(QObject*) {}

void TForm::FormDestroy(QObject*) {}

int TForm::Top() const { return frameGeometry().top(); }

int TForm::Left() const { return frameGeometry().left(); }

int TForm::Width() const { return frameGeometry().width(); }

int TForm::Height() const { return frameGeometry().height(); }

// move() places a window's frame, so the position needs no frame correction.
void TForm::SetTop(int Value) {
  if (!FShownOnce) FPositionStored = true;
  move(x(), Value);
}

void TForm::SetLeft(int Value) {
  if (!FShownOnce) FPositionStored = true;
  move(Value, y());
}

QSize TForm::FrameExtra() const { return frameGeometry().size() - geometry().size(); }

QRect TForm::AvailableArea() const {
  QScreen* Screen = QGuiApplication::screenAt(frameGeometry().topLeft());
  if (!Screen) Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  return Screen ? Screen->availableGeometry() : QRect();
}

int TForm::LimitedOuterSize(int Value, int Minimum, int Available) {
  // Available bounds from above, the minimum from below, even on a screen smaller than the minimum.
  if (Available > 0) Value = std::min(Value, Available);
  return std::max(Value, Minimum);
}

void TForm::SetWidth(int Value) {
  const bool FrameKnown = testAttribute(Qt::WA_WState_Created) && !FrameExtra().isNull();
  Value = LimitedOuterSize(Value, minimumWidth() + FrameExtra().width(), AvailableArea().width());
  FPendingOuterWidth = FrameKnown ? 0 : Value;
  resize(std::max(0, Value - FrameExtra().width()), height());
}

void TForm::SetHeight(int Value) {
  const bool FrameKnown = testAttribute(Qt::WA_WState_Created) && !FrameExtra().isNull();
  Value = LimitedOuterSize(Value, minimumHeight() + FrameExtra().height(), AvailableArea().height());
  FPendingOuterHeight = FrameKnown ? 0 : Value;
  resize(width(), std::max(0, Value - FrameExtra().height()));
}

void TForm::ApplyPendingOuterSize() {
  if (!FPendingOuterWidth && !FPendingOuterHeight) return;
  const QSize Extra = FrameExtra();
  if (Extra.isNull()) return;
  QSize Client = size();
  if (FPendingOuterWidth) Client.setWidth(std::max(0, FPendingOuterWidth - Extra.width()));
  if (FPendingOuterHeight) Client.setHeight(std::max(0, FPendingOuterHeight - Extra.height()));
  FPendingOuterWidth = FPendingOuterHeight = 0;
  resize(Client);
}

TWindowState TForm::WindowState() const {
  const Qt::WindowStates States = windowState();
  if (States & Qt::WindowMinimized) return wsMinimized;
  if (States & (Qt::WindowMaximized | Qt::WindowFullScreen)) return wsMaximized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState State) {
  switch (State) {
    case wsMinimized: setWindowState(Qt::WindowMinimized); break;
    case wsMaximized: setWindowState(Qt::WindowMaximized); break;
    default: setWindowState(Qt::WindowNoState); break;
  }
}

void TForm::SetAnchors(QWidget* Control, TAnchors Anchors) {
  QWidget* Parent = Control ? Control->parentWidget() : nullptr;
  if (!Parent) return;
  FAnchorings.removeIf([Control](const TAnchoring& A) { return A.Control == Control || !A.Control; });
  FAnchorings.append({Control, Anchors, Control->geometry(), Parent->size()});
  // The form itself follows its resizeEvent; a panel is watched.
  if (Parent != this) Parent->installEventFilter(this);
}

void TForm::ApplyAnchors(const QWidget* Parent) {
  for (const TAnchoring& A : FAnchorings) {
    if (!A.Control || A.Control->parentWidget() != Parent) continue;
    if (Parent->layout() && Parent->layout()->indexOf(A.Control) >= 0) continue;
    const int GrowX = Parent->width() - A.DesignParent.width();
    const int GrowY = Parent->height() - A.DesignParent.height();
    QRect R = A.Design;
    if (A.Anchors & akRight) {
      if (A.Anchors & akLeft)
        R.setWidth(std::max(0, A.Design.width() + GrowX));
      else
        R.moveLeft(A.Design.left() + GrowX);
    }
    if (A.Anchors & akBottom) {
      if (A.Anchors & akTop)
        R.setHeight(std::max(0, A.Design.height() + GrowY));
      else
        R.moveTop(A.Design.top() + GrowY);
    }
    if (A.Control->geometry() != R) A.Control->setGeometry(R);
  }
}

void TForm::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  ApplyAnchors(this);
}

bool TForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Resize && Watched->isWidgetType()) ApplyAnchors(static_cast<QWidget*>(Watched));
  return QWidget::eventFilter(Watched, Event);
}

void TForm::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (Event->spontaneous() || FShownOnce) return;
  FShownOnce = true;
  PlaceForFirstShowing();
}

bool TForm::event(QEvent* Event) {
  // The window manager's frame becomes known with the first geometry report after mapping.
  if (FShownOnce && (Event->type() == QEvent::Move || Event->type() == QEvent::Resize)) ApplyPendingOuterSize();
  return QWidget::event(Event);
}

void TForm::PlaceForFirstShowing() {
  // Some platforms know the frame as soon as the window exists.
  ApplyPendingOuterSize();
  const QRect Outer = frameGeometry();
  if (FPositionStored && QGuiApplication::screenAt(QPoint(Outer.center().x(), Outer.top()))) return;
  QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!Screen) return;
  const QRect Area = Screen->geometry();
  move(Area.left() + std::max(0, (Area.width() - Outer.width()) / 2),
       Area.top() + std::max(0, (Area.height() - Outer.height()) / 2));
}

QSize TFormButton::sizeHint() const {
  QSize Size = QPushButton::sizeHint();
  if (text().isEmpty() || !icon().isNull()) return Size;
  QStyleOptionButton Option;
  initStyleOption(&Option);
  // What the common style puts around a caption: the margin, the frame and,
  // for a button that may be the default, its indicator.
  int Width = fontMetrics().size(Qt::TextShowMnemonic, text()).width() +
              style()->pixelMetric(QStyle::PM_ButtonMargin, &Option, this) +
              2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, this);
  if (autoDefault() || isDefault()) Width += 2 * style()->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &Option, this);
  if (menu()) Width += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &Option, this);
  Size.setWidth(std::min(Size.width(), Width));
  return Size;
}
