#include "statusbar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "muldiv.h"

namespace {

constexpr int DesignHeight = 19;  // at 96 dots per inch
constexpr int TextMargin = 3;
constexpr int FrameMilliseconds = 33;  // display rate enough for a progress bar
constexpr int ValueNewsMilliseconds = 250;
constexpr int NewsDelayMilliseconds = 1000;

// One panel as assistive technology sees it: static text, or a progress bar
// while the panel shows a value.
class TStatusPanelAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
 public:
  TStatusPanelAccessible(TStatusBar* Bar, int Index) : FBar(Bar), FIndex(Index) {}

  bool isValid() const override { return FBar && FIndex < FBar->PanelCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FBar ? FBar->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FBar.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text Kind) const override {
    if (!isValid()) return QString();
    const QString Name = FBar->PanelAccessibleName(FIndex);
    const QString Shown = HasValue() ? QStringLiteral("%1%").arg(*FBar->PanelValue(FIndex), 0, 'f', 1)
                                     : FBar->PanelText(FIndex).trimmed();
    switch (Kind) {
      case QAccessible::Name: return Name.isEmpty() ? Shown : Name;
      case QAccessible::Value:
      case QAccessible::Description: return Shown;
      default: return QString();
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return QRect();
    const QRect Local = FBar->PanelRect(FIndex);
    return QRect(FBar->mapToGlobal(Local.topLeft()), Local.size());
  }
  QAccessible::Role role() const override { return HasValue() ? QAccessible::ProgressBar : QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State State;
    State.readOnly = true;
    State.invisible = !FBar || !FBar->isVisible();
    return State;
  }
  void* interface_cast(QAccessible::InterfaceType Type) override {
    return Type == QAccessible::ValueInterface && HasValue() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
  }

  QVariant currentValue() const override { return HasValue() ? QVariant(*FBar->PanelValue(FIndex)) : QVariant(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100.0; }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 0.1; }

 private:
  bool HasValue() const { return isValid() && FBar->PanelValue(FIndex).has_value(); }

  QPointer<TStatusBar> FBar;
  int FIndex;
};

class TStatusBarAccessible : public QAccessibleWidget {
 public:
  explicit TStatusBarAccessible(TStatusBar* Bar) : QAccessibleWidget(Bar, QAccessible::StatusBar) {}
  ~TStatusBarAccessible() override {
    for (QAccessible::Id Id : FPanelIds) QAccessible::deleteAccessibleInterface(Id);
  }
  int childCount() const override { return Bar()->PanelCount(); }
  QAccessibleInterface* child(int Index) const override {
    if (Index < 0 || Index >= childCount()) return nullptr;
    while (FPanelIds.size() <= Index)
      FPanelIds.append(
          QAccessible::registerAccessibleInterface(new TStatusPanelAccessible(Bar(), int(FPanelIds.size()))));
    return QAccessible::accessibleInterface(FPanelIds[Index]);
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    for (int I = 0; I < FPanelIds.size(); ++I)
      if (QAccessible::accessibleInterface(FPanelIds[I]) == Child) return I;
    return -1;
  }

 private:
  TStatusBar* Bar() const { return static_cast<TStatusBar*>(widget()); }
  mutable QList<QAccessible::Id> FPanelIds;
};

QAccessibleInterface* StatusBarAccessibleFactory(const QString&, QObject* Object) {
  if (auto* Bar = qobject_cast<TStatusBar*>(Object)) return new TStatusBarAccessible(Bar);
  return nullptr;
}

}  // namespace

TStatusBar::TStatusBar(QWidget* Parent) : QWidget(Parent) {
  static const bool FactoryInstalled = (QAccessible::installFactory(StatusBarAccessibleFactory), true);
  Q_UNUSED(FactoryInstalled);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  FDeferredRepaint.setSingleShot(true);
  connect(&FDeferredRepaint, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  FDeferredValueNews.setSingleShot(true);
  connect(&FDeferredValueNews, &QTimer::timeout, this, &TStatusBar::TellValues);
  FDeferredNews.setSingleShot(true);
  FDeferredNews.setInterval(NewsDelayMilliseconds);
  connect(&FDeferredNews, &QTimer::timeout, this, &TStatusBar::TellDueNews);
}

void TStatusBar::Invalidate() {
  if (FDeferredRepaint.isActive()) return;
  const qint64 Since = FLastPaint.isValid() ? FLastPaint.elapsed() : FrameMilliseconds;
  if (Since >= FrameMilliseconds)
    update();
  else
    FDeferredRepaint.start(static_cast<int>(FrameMilliseconds - Since));
}

void TStatusBar::AddPanel(int Width) {
  FPanels.append(TStatusPanel{std::max(0, Width), psText, QString(), QString(), std::nullopt, false, false, false});
  updateGeometry();
  update();
}

int TStatusBar::PanelWidth(int Index) const { return IsPanel(Index) ? FPanels[Index].Width : 0; }

void TStatusBar::SetPanelWidth(int Index, int Width) {
  if (!IsPanel(Index) || FPanels[Index].Width == std::max(0, Width)) return;
  FPanels[Index].Width = std::max(0, Width);
  updateGeometry();
  update();
}

TStatusPanelStyle TStatusBar::PanelStyle(int Index) const { return IsPanel(Index) ? FPanels[Index].Style : psText; }

void TStatusBar::SetPanelStyle(int Index, TStatusPanelStyle Style) {
  if (!IsPanel(Index) || FPanels[Index].Style == Style) return;
  FPanels[Index].Style = Style;
  update(PanelRect(Index));
}

QString TStatusBar::PanelText(int Index) const { return IsPanel(Index) ? FPanels[Index].Text : QString(); }

void TStatusBar::SetPanelText(int Index, const QString& Text) {
  if (!IsPanel(Index) || FPanels[Index].Text == Text) return;
  FPanels[Index].Text = Text;
  update(PanelRect(Index));
  NotifyAccessibility(Index, false);
  if (ShowsValue())
    FPanels[Index].NewsPending = true;
  else
    TellNews(Index);
}

QString TStatusBar::PanelAccessibleName(int Index) const {
  return IsPanel(Index) ? FPanels[Index].AccessibleName : QString();
}

void TStatusBar::SetPanelAccessibleName(int Index, const QString& Name) {
  if (!IsPanel(Index) || FPanels[Index].AccessibleName == Name) return;
  FPanels[Index].AccessibleName = Name;
  NotifyAccessibility(Index, false);
}

std::optional<double> TStatusBar::PanelValue(int Index) const {
  return IsPanel(Index) ? FPanels[Index].Value : std::nullopt;
}

void TStatusBar::SetPanelValue(int Index, std::optional<double> Percent) {
  if (!IsPanel(Index) || FPanels[Index].Value == Percent) return;
  const bool RoleChanges = FPanels[Index].Value.has_value() != Percent.has_value();
  FPanels[Index].Value = Percent;
  if (RoleChanges) {
    FPanels[Index].ValueNewsPending = false;
    NotifyAccessibility(Index, false);
  } else {
    QueueValueNews(Index);
  }
  if (ShowsValue()) return;
  for (int I = 0; I < FPanels.size(); ++I)
    if (FPanels[I].NewsPending) TellNews(I);
}

void TStatusBar::QueueValueNews(int Index) {
  FPanels[Index].ValueNewsPending = true;
  if (FDeferredValueNews.isActive()) return;
  const qint64 Since = FLastValueNews.isValid() ? FLastValueNews.elapsed() : ValueNewsMilliseconds;
  if (Since >= ValueNewsMilliseconds)
    TellValues();
  else
    FDeferredValueNews.start(static_cast<int>(ValueNewsMilliseconds - Since));
}

void TStatusBar::TellValues() {
  FLastValueNews.start();
  for (int I = 0; I < FPanels.size(); ++I) {
    if (!FPanels[I].ValueNewsPending) continue;
    FPanels[I].ValueNewsPending = false;
    if (!FPanels[I].Value) continue;
    NotifyAccessibility(I, true);
    emit ValueTold(I, *FPanels[I].Value);
  }
}

bool TStatusBar::ShowsValue() const {
  return std::any_of(FPanels.begin(), FPanels.end(), [](const TStatusPanel& Panel) { return Panel.Value.has_value(); });
}

void TStatusBar::TellNews(int Index) {
  FPanels[Index].NewsPending = false;
  FPanels[Index].NewsDue = true;
  FDeferredNews.start();
}

// Orca speaks a notification when it is shown; the panel has been visible
// all along, so this is news told, not a change of what is on screen.
void TStatusBar::TellDueNews() {
  const bool Waits = ShowsValue();  // a bar began meanwhile
  for (int I = 0; I < FPanels.size(); ++I) {
    if (!FPanels[I].NewsDue) continue;
    FPanels[I].NewsDue = false;
    FPanels[I].NewsPending = Waits;
    if (Waits || FPanels[I].Text.trimmed().isEmpty()) continue;
    emit NewsTold(I, FPanels[I].Text.trimmed());
    if (!QAccessible::isActive()) continue;
    QAccessibleInterface* Bar = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* Panel = Bar ? Bar->child(I) : nullptr;
    if (!Panel) continue;
    QAccessibleEvent Event(Panel, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&Event);
  }
}

void TStatusBar::NotifyAccessibility(int Index, bool ValueChanged) const {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* Bar = QAccessible::queryAccessibleInterface(const_cast<TStatusBar*>(this));
  QAccessibleInterface* Panel = Bar ? Bar->child(Index) : nullptr;
  if (!Panel) return;
  if (ValueChanged && FPanels[Index].Value) {
    QAccessibleValueChangeEvent Event(Panel, *FPanels[Index].Value);
    QAccessible::updateAccessibility(&Event);
  } else {
    QAccessibleEvent Event(Panel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Event);
  }
}

QRect TStatusBar::PanelRect(int Index) const {
  if (!IsPanel(Index)) return QRect();
  int Left = 0;
  for (int I = 0; I < Index; ++I) Left += FPanels[I].Width;
  const int Width = Index == FPanels.size() - 1 ? std::max(0, width() - Left) : FPanels[Index].Width;
  // Right to left the first panel lies at the right end, as Qt mirrors a layout.
  return QStyle::visualRect(layoutDirection(), rect(), QRect(Left, 0, Width, height()));
}

QSize TStatusBar::sizeHint() const {
  int Width = 0;
  for (const TStatusPanel& Panel : FPanels) Width += Panel.Width;
  const int Height = std::max(MulDiv(DesignHeight, logicalDpiY(), 96), fontMetrics().height() + 4);
  return QSize(Width, Height);
}

bool TStatusBar::event(QEvent* Event) {
  if (Event->type() != QEvent::ToolTip) return QWidget::event(Event);
  const auto* Help = static_cast<QHelpEvent*>(Event);
  for (int I = 0; I < FPanels.size(); ++I) {
    const QRect Rect = PanelRect(I);
    if (FPanels[I].Style != psText || !Rect.contains(Help->pos())) continue;
    if (fontMetrics().horizontalAdvance(FPanels[I].Text) > Rect.width() - 2 * TextMargin) {
      // Escaped: a tool tip would take a file name such as <b>x</b> for markup.
      QToolTip::showText(
          Help->globalPos(),
          QStringLiteral("<p style='white-space:pre'>%1</p>").arg(FPanels[I].Text.trimmed().toHtmlEscaped()), this,
          Rect);
      return true;
    }
  }
  QToolTip::hideText();
  Event->ignore();
  return true;
}

void TStatusBar::paintEvent(QPaintEvent* Event) {
  FLastPaint.start();
  QPainter Painter(this);
  Painter.fillRect(Event->rect(), palette().window());
  for (int I = 0; I < FPanels.size(); ++I) {
    const QRect Rect = PanelRect(I);
    if (Rect.isEmpty() || !Rect.intersects(Event->rect())) continue;
    Painter.save();
    Painter.setClipRect(Rect);
    if (FPanels[I].Style == psOwnerDraw) {
      if (OnDrawPanel) OnDrawPanel(this, I, Painter, Rect);
    } else {
      DrawTextPanel(Painter, I, Rect);
    }
    Painter.restore();
  }
}

void TStatusBar::DrawTextPanel(QPainter& Painter, int Index, const QRect& Rect) const {
  // The separator lies inside the text panel, so an owner-drawn neighbour keeps its whole rectangle.
  if (Index > 0) {
    Painter.setPen(palette().color(QPalette::Mid));
    const int Edge = layoutDirection() == Qt::RightToLeft ? Rect.right() : Rect.left();
    Painter.drawLine(Edge, Rect.top() + 2, Edge, Rect.bottom() - 2);
  }
  const QRect TextRect = Rect.adjusted(TextMargin, 0, -TextMargin, 0);
  // QPainter::drawText never interprets markup: file names and messages show as they are.
  const QString Shown = fontMetrics().elidedText(FPanels[Index].Text, Qt::ElideRight, TextRect.width());
  // Active: a status bar disabled while its window is busy still reads normally.
  Painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
  Painter.setFont(font());
  Painter.drawText(TextRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Shown);
}
