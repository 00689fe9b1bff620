#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

enum TStatusPanelStyle { psText, psOwnerDraw };

struct TStatusPanel {
  int Width = 50;
  TStatusPanelStyle Style = psText;
  QString Text;
  QString AccessibleName;
  std::optional<double> Value;  // a percentage the panel shows as a bar
  bool NewsPending = false;     // a text to tell once no panel shows a bar
  bool ValueNewsPending = false;  // a value change not told yet
  bool NewsDue = false;           // a text to tell after the current burst
};

// A status bar made of panels side by side; the last panel runs to the right
// edge. Text panels show their text as plain text; owner-drawn panels are
// painted by OnDrawPanel on the panel's rectangle (clipped to it). An index
// outside the panels reads as an empty text panel and is ignored by setters.
// Assistive technology sees the bar with one child per panel: its name, its
// text, and for a panel that shows a value, a progress bar with that value.
// A text panel is a notification whose news is told (shown, for a screen
// reader to speak) when its text changes; while a panel shows a bar, the
// bar's value tells the progress and a text panel's news waits: its last
// text is told once the bar is gone, so that the end of a job is heard and
// its running figures are not. News is told a second after the last
// change, its last text only: the end of a job comes with a burst of other
// changes, and a screen reader flooded with events drops such news. Value changes are told at most four times a
// second: a job's thousands of steps would flood a screen reader's queue,
// and it drops what comes in a flood, the end of the job among it.
class TStatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit TStatusBar(QWidget* Parent = nullptr);

  void AddPanel(int Width);
  int PanelCount() const { return int(FPanels.size()); }
  int PanelWidth(int Index) const;
  void SetPanelWidth(int Index, int Width);
  TStatusPanelStyle PanelStyle(int Index) const;
  void SetPanelStyle(int Index, TStatusPanelStyle Style);
  QString PanelText(int Index) const;
  void SetPanelText(int Index, const QString& Text);
  QString PanelAccessibleName(int Index) const;
  void SetPanelAccessibleName(int Index, const QString& Name);
  // The percentage (0 to 100) an owner-drawn panel shows as a bar, for
  // assistive technology; nothing while it shows none.
  std::optional<double> PanelValue(int Index) const;
  void SetPanelValue(int Index, std::optional<double> Percent);

  // Asks for a repaint at the next paint cycle. Requests within one display
  // frame of the last paint are merged into one repaint at the frame's end, so
  // that a job reporting progress thousands of times a second repaints at
  // display rate and not at its own.
  void Invalidate();

  // Panel Index's rectangle in this widget's coordinates; empty for no panel.
  QRect PanelRect(int Index) const;

  std::function<void(TStatusBar* Sender, int Panel, QPainter& Canvas, const QRect& Rect)> OnDrawPanel;

 signals:
  // What the bar tells assistive technology (whether or not any is active):
  // a text panel's news, and a bar's value.
  void NewsTold(int Panel, const QString& Text);
  void ValueTold(int Panel, double Percent);

 public:
  // 19 pixels high at 96 dots per inch, more when the font needs it.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  // A text panel too narrow for its text shows the whole text as a tool tip.
  bool event(QEvent* Event) override;

 private:
  bool IsPanel(int Index) const { return Index >= 0 && Index < FPanels.size(); }
  void NotifyAccessibility(int Index, bool ValueChanged) const;
  bool ShowsValue() const;
  void TellNews(int Index);
  void TellDueNews();
  void QueueValueNews(int Index);
  void TellValues();
  void DrawTextPanel(QPainter& Painter, int Index, const QRect& Rect) const;

  QList<TStatusPanel> FPanels;
  QElapsedTimer FLastPaint;
  QTimer FDeferredRepaint;
  QElapsedTimer FLastValueNews;
  QTimer FDeferredValueNews;
  QTimer FDeferredNews;
};
