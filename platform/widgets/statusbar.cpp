#include "statusbar.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "muldiv.h"

namespace {

constexpr int DesignHeight = 19;  // at 96 dots per inch
constexpr int TextMargin = 3;
constexpr int FrameMilliseconds = 33;  // display rate enough for a progress bar

}  // namespace

TStatusBar::TStatusBar(QWidget* Parent) : QWidget(Parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  FDeferredRepaint.setSingleShot(true);
  connect(&FDeferredRepaint, &QTimer::timeout, this, qOverload<>(&QWidget::update));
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
  FPanels.append(TStatusPanel{std::max(0, Width), psText, QString()});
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
}

QRect TStatusBar::PanelRect(int Index) const {
  if (!IsPanel(Index)) return QRect();
  int Left = 0;
  for (int I = 0; I < Index; ++I) Left += FPanels[I].Width;
  const int Width = Index == FPanels.size() - 1 ? std::max(0, width() - Left) : FPanels[Index].Width;
  return QRect(Left, 0, Width, height());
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
    Painter.drawLine(Rect.left(), Rect.top() + 2, Rect.left(), Rect.bottom() - 2);
  }
  const QRect TextRect = Rect.adjusted(TextMargin, 0, -TextMargin, 0);
  // QPainter::drawText never interprets markup: file names and messages show as they are.
  const QString Shown = fontMetrics().elidedText(FPanels[Index].Text, Qt::ElideRight, TextRect.width());
  // Active: a status bar disabled while its window is busy still reads normally.
  Painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
  Painter.setFont(font());
  Painter.drawText(TextRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Shown);
}
