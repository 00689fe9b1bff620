#pragma once

#include <QWidget>

// Which edges of its parent a control keeps its distance to when the parent resizes.
enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = int;

enum TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

// A top-level window created in two phases (see TApplication::CreateForm):
// construction builds the controls, then FormCreate runs through the virtual
// chain, which a base-class constructor cannot do. FormDestroy runs after the
// event loop while the whole window is still alive.
class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* Parent = nullptr);

  virtual void FormCreate(QObject* Sender);
  virtual void FormDestroy(QObject* Sender);

  // Outer (frame) geometry in screen pixels, as the settings store keeps it.
  int Top() const;
  int Left() const;
  int Width() const;
  int Height() const;
  void SetTop(int Value);
  void SetLeft(int Value);
  void SetWidth(int Value);
  void SetHeight(int Value);

  TWindowState WindowState() const;
  void SetWindowState(TWindowState State);

  // Records Control's current distances to the client edges named in Anchors;
  // later resizes keep them. A control anchored on neither side of an axis keeps its size and position on it.
  void SetAnchors(QWidget* Control, TAnchors Anchors);

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  struct TAnchoring {
    QWidget* Control;
    TAnchors Anchors;
    QRect Design;
    QSize DesignParent;
  };
  QList<TAnchoring> FAnchorings;
};
