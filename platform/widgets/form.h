#pragma once

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

// Which edges of its parent a control keeps its distance to when the parent resizes.
enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = int;

enum TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

// A top-level window created in two phases (see TApplication::CreateForm):
// construction builds the controls, then FormCreate runs through the virtual
// chain, which a base-class constructor cannot do. FormDestroy runs after the
// event loop while the whole window is still alive.
//
// At its first showing the window is centred on its screen, unless its
// position was stored (SetTop or SetLeft before that showing) and the middle
// of its top edge lies on a screen.
class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* Parent = nullptr);

  virtual void FormCreate(QObject* Sender);
  virtual void FormDestroy(QObject* Sender);

  // Outer (frame) geometry in screen pixels, as the settings store keeps it.
  // Before the window manager has framed the window its frame is unknown: an
  // outer size set then is applied again once the frame is known, so that a
  // stored size does not grow by the frame at every start. A size set is
  // limited to the available area of the window's screen and to at least
  // the minimum size.
  int Top() const;
  int Left() const;
  int Width() const;
  int Height() const;
  void SetTop(int Value);
  void SetLeft(int Value);
  void SetWidth(int Value);
  void SetHeight(int Value);

  // Fullscreen reads as maximised; a value outside the enumeration sets normal.
  TWindowState WindowState() const;
  void SetWindowState(TWindowState State);

  // Records Control's current distances to its parent's client edges named in
  // Anchors; later resizes of that parent (the form or a panel inside it) keep
  // them. A control anchored on neither side of an axis keeps its size and
  // position on it. Calling it again for the same control replaces the record.
  // A control that a layout manages is left to the layout.
  void SetAnchors(QWidget* Control, TAnchors Anchors);

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  struct TAnchoring {
    QPointer<QWidget> Control;
    TAnchors Anchors;
    QRect Design;
    QSize DesignParent;
  };
  void ApplyAnchors(const QWidget* Parent);
  void PlaceForFirstShowing();
  void ApplyPendingOuterSize();
  QSize FrameExtra() const;
  QRect AvailableArea() const;
  static int LimitedOuterSize(int Value, int Minimum, int Available);

  QList<TAnchoring> FAnchorings;
  bool FPositionStored = false;
  bool FShownOnce = false;
  // Outer sizes asked for while the frame was unknown (0: none).
  int FPendingOuterWidth = 0;
  int FPendingOuterHeight = 0;
};

// A push button of a form: as wide as its caption needs. Styles such as
// Fusion widen every captioned button to 80 pixels, which would push a
// form's buttons off their designed places; a form gives its buttons their
// designed size as a minimum instead.
class TFormButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
};
