/*
 * Tests TStatusBar. Covered here are panel layout, height, owner drawing clipped to its panel,
 * literal text cut at its panel's edge, repaints only on real changes and at most once per frame,
 * tooltips for cut text, and what assistive technology is told. Pixel checks render the bar into
 * an image and count columns that differ from the background. Paint counts come from an event
 * filter.
 */
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>

#include "statusbar.h"
#include "testwindows.h"

namespace {

// The columns of Image in [From, To) that hold a pixel other than the background.
int InkColumns(const QImage& Image, int From, int To, QRgb Background) {
  // Counts columns, not pixels: a column counts once, at its first pixel that differs, and the
  // break moves on to the next column. An empty range, with From not below To, gives 0.
  int Columns = 0;
  for (int X = From; X < To; ++X)
    for (int Y = 0; Y < Image.height(); ++Y)
      if (Image.pixel(X, Y) != Background) {
        ++Columns;
        break;
      }
  return Columns;
}

QImage Render(TStatusBar& Bar) {
  QImage Image(Bar.size(), QImage::Format_RGB32);
  // The fill gives the image defined contents wherever the bar paints nothing.
  Image.fill(Qt::magenta);
  Bar.render(&Image);
  return Image;
}

// Gives Bar panels of Widths, makes it Width pixels wide and shows it.
bool ShowWithPanels(TStatusBar& Bar, const QList<int>& Widths, int Width) {
  for (const int PanelWidth : Widths) Bar.AddPanel(PanelWidth);
  // The height of 19 matches the rectangles expected in panelRects.
  Bar.resize(Width, 19);
  Bar.show();
  // Returns whether the bar was exposed, so callers can QVERIFY it before counting paints.
  return QTest::qWaitForWindowExposed(&Bar);
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Paints;
    // Returning false passes the event on, so the bar still paints and the filter only counts.
    return false;
  }
};

}  // namespace

class TestStatusBar : public QObject {
  Q_OBJECT

 private slots:
  void panelRects_data();
  void panelRects();
  void defaultHeight();
  void ownerDrawGetsItsClippedRect();
  void textIsPlainAndStaysInItsPanel();
  void unchangedSettersDoNotRepaint();
  void invalidateRepaintsAtDisplayRate();
  void cutTextShowsWhole();
  void panelsForAssistiveTechnology();
  void newsToldOnceTheBarIsGone();
  void valueNewsAFewTimesASecond();
};

// The last panel takes whatever width remains, ignoring the width it asked for: 442 - 100 = 342,
// 300 - 150 = 150, and 120 - 100 = 20. When the bar is 80 wide, the last panel stays at x 100 with
// width 0 instead of going negative, and the first panel keeps its full 100.
void TestStatusBar::panelRects_data() {
  QTest::addColumn<QList<int>>("Widths");
  QTest::addColumn<int>("BarWidth");
  QTest::addColumn<QList<QRect>>("Rects");
  QTest::newRow("two panels") << QList<int>{100, 50} << 442
                              << QList<QRect>{QRect(0, 0, 100, 19), QRect(100, 0, 342, 19)};
  QTest::newRow("three panels") << QList<int>{100, 50, 60} << 300
                                << QList<QRect>{QRect(0, 0, 100, 19), QRect(100, 0, 50, 19), QRect(150, 0, 150, 19)};
  QTest::newRow("last panel narrower than asked")
      << QList<int>{100, 50} << 120 << QList<QRect>{QRect(0, 0, 100, 19), QRect(100, 0, 20, 19)};
  QTest::newRow("bar narrower than the panels")
      << QList<int>{100, 50} << 80 << QList<QRect>{QRect(0, 0, 100, 19), QRect(100, 0, 0, 19)};
}

void TestStatusBar::panelRects() {
  QFETCH(QList<int>, Widths);
  QFETCH(int, BarWidth);
  QFETCH(QList<QRect>, Rects);
  TStatusBar Bar;
  for (int Width : Widths) Bar.AddPanel(Width);
  // No show is needed: PanelRect works from the resized geometry alone.
  Bar.resize(BarWidth, 19);
  for (int I = 0; I < Rects.size(); ++I) QCOMPARE(Bar.PanelRect(I), Rects[I]);
  // An index equal to the panel count, or -1, gives an empty QRect.
  QCOMPARE(Bar.PanelRect(Rects.size()), QRect());
  QCOMPARE(Bar.PanelRect(-1), QRect());
}

void TestStatusBar::defaultHeight() {
  TStatusBar Bar;
  Bar.AddPanel(100);
  Bar.AddPanel(50);
  // The height is the larger of 19 and the font height plus 4. For example, a 17-pixel font gives
  // 21.
  QCOMPARE(Bar.sizeHint().height(), std::max(19, Bar.fontMetrics().height() + 4));
}

void TestStatusBar::ownerDrawGetsItsClippedRect() {
  TStatusBar Bar;
  Bar.AddPanel(100);
  Bar.AddPanel(50);
  Bar.resize(442, 19);
  QList<std::pair<int, QRect>> Calls;
  Bar.OnDrawPanel = [&](TStatusBar* Sender, int Panel, QPainter& Canvas, const QRect& Rect) {
    QCOMPARE(Sender, &Bar);
    Calls.append({Panel, Rect});
    // The oversized fill checks that the painter is clipped to the panel's rectangle.
    Canvas.fillRect(QRect(-1000, -1000, 3000, 3000), Qt::red);  // the painter keeps it inside the panel
  };
  Bar.SetPanelStyle(0, psOwnerDraw);
  QImage Image = Render(Bar);
  // Only panels styled psOwnerDraw reach OnDrawPanel, once per render, with their own rectangle.
  QCOMPARE(Calls, (QList<std::pair<int, QRect>>{{0, QRect(0, 0, 100, 19)}}));
  QCOMPARE(QColor(Image.pixel(0, 0)), QColor(Qt::red));
  QCOMPARE(QColor(Image.pixel(99, 18)), QColor(Qt::red));
  // Column 100 is the first column of panel 1, so the red must stop just before it.
  QVERIFY(QColor(Image.pixel(100, 10)) != QColor(Qt::red));
  QVERIFY(QColor(Image.pixel(300, 10)) != QColor(Qt::red));

  Calls.clear();
  Bar.SetPanelStyle(1, psOwnerDraw);
  Bar.SetPanelStyle(0, psText);
  Image = Render(Bar);
  QCOMPARE(Calls, (QList<std::pair<int, QRect>>{{1, QRect(100, 0, 342, 19)}}));
  // Panel 1 fills the remainder, from 100 to 441, so its far corner is red.
  QCOMPARE(QColor(Image.pixel(441, 18)), QColor(Qt::red));
  QVERIFY(QColor(Image.pixel(50, 10)) != QColor(Qt::red));
}

void TestStatusBar::textIsPlainAndStaysInItsPanel() {
  TStatusBar Bar;
  Bar.AddPanel(100);
  Bar.AddPanel(50);
  Bar.resize(442, 19);
  // The background is sampled inside panel 1 of a bar with no text, so ink is measured against
  // what the bar itself paints there.
  const QRgb Background = Render(Bar).pixel(300, 10);
  QCOMPARE(InkColumns(Render(Bar), 102, 442, Background), 0);

  // Markup is shown literally: the eight characters take far more room than one "x".
  Bar.SetPanelText(1, QStringLiteral(" <b>x</b>"));
  const int Markup = InkColumns(Render(Bar), 102, 442, Background);
  // The width is allowed to fall to three quarters of the full advance of "<b>x</b>", since
  // rendering can vary. A single bold x, which is what markup would produce, stays far below that.
  QVERIFY2(Markup >= Bar.fontMetrics().horizontalAdvance(QStringLiteral("<b>x</b>")) * 3 / 4,
           qPrintable(QString::number(Markup)));

  // A long text in the first panel is cut at its edge, not drawn over its neighbour.
  Bar.SetPanelText(1, QString());
  Bar.SetPanelText(0, QStringLiteral(" A very long status text that cannot fit into one hundred pixels"));
  const QImage Long = Render(Bar);
  // More than 50 inked columns in panel 0 show the long text was drawn, and no ink from column 101
  // onward shows it was cut at the panel's edge.
  QVERIFY(InkColumns(Long, 0, 100, Background) > 50);
  QCOMPARE(InkColumns(Long, 101, 442, Background), 0);
}

void TestStatusBar::unchangedSettersDoNotRepaint() {
  TStatusBar Bar;
  QVERIFY(ShowWithPanels(Bar, {100, 50}, 442));
  TPaintCounter Counter;
  Bar.installEventFilter(&Counter);

  Bar.SetPanelText(1, QStringLiteral(" Calculating"));
  QTRY_VERIFY(Counter.Paints > 0);
  Counter.Paints = 0;
  // After the reset, setting the same text and the same style must cause no paint within 50 ms. An
  // actual style change must still repaint.
  Bar.SetPanelText(1, QStringLiteral(" Calculating"));
  Bar.SetPanelStyle(0, psText);
  QTest::qWait(50);
  QCOMPARE(Counter.Paints, 0);
  Bar.SetPanelStyle(0, psOwnerDraw);
  QTRY_VERIFY(Counter.Paints > 0);
}

void TestStatusBar::invalidateRepaintsAtDisplayRate() {
  TStatusBar Bar;
  QVERIFY(ShowWithPanels(Bar, {100}, 200));
  TPaintCounter Counter;
  Bar.installEventFilter(&Counter);
  Bar.Invalidate();
  // A single Invalidate on an idle bar gives exactly one paint.
  QTRY_COMPARE(Counter.Paints, 1);
  // A burst of requests right after a paint is one repaint, at the frame's
  // end: one more for each frame the burst lasted on a busy machine.
  QElapsedTimer Burst;
  Burst.start();
  for (int I = 0; I < 100; ++I) {
    Bar.Invalidate();
    QCoreApplication::processEvents();
  }
  // Frames are taken as 33 ms each. A burst lasting 100 ms counts int(100 / 33) = 3 frames, which
  // allows at most 2 + 3 = 5 paints.
  const int Frames = int(Burst.elapsed() / 33);
  QTRY_VERIFY(Counter.Paints >= 2);
  // The wait lets any late repaint arrive before the upper bound is checked.
  QTest::qWait(100);
  QVERIFY2(Counter.Paints <= 2 + Frames,
           qPrintable(QStringLiteral("%1 paints in %2 frames").arg(Counter.Paints).arg(Frames)));
}

void TestStatusBar::cutTextShowsWhole() {
  TStatusBar Bar;
  QVERIFY(ShowWithPanels(Bar, {100, 50}, 200));
  const QString Text = QStringLiteral(" Cannot open file \"/tmp/<b>x</b> with a name too long for its panel\"");
  Bar.SetPanelText(1, Text);
  // The help event's point, x 150, lies inside panel 1 of the 200-pixel bar.
  QHelpEvent Help(QEvent::ToolTip, QPoint(150, 5), Bar.mapToGlobal(QPoint(150, 5)));
  QApplication::sendEvent(&Bar, &Help);
  // The text contains markup, so the tooltip must carry it HTML-escaped, with the leading space
  // trimmed.
  QVERIFY2(QToolTip::text().contains(Text.trimmed().toHtmlEscaped()), qPrintable(QToolTip::text()));
  Bar.SetPanelText(1, QStringLiteral(" Short"));
  QApplication::sendEvent(&Bar, &Help);
  // Once the text fits, no tooltip is shown. The check polls until the earlier tooltip has gone.
  QTRY_VERIFY(QToolTip::text().isEmpty());
}

// A screen reader finds the bar with a named child per panel, the texts, and
// the progress as a value that changes.
void TestStatusBar::panelsForAssistiveTechnology() {
  TStatusBar Bar;
  QVERIFY(ShowWithPanels(Bar, {100, 50}, 300));
  Bar.setAccessibleName(QStringLiteral("Status bar"));
  Bar.SetPanelAccessibleName(0, QStringLiteral("Progress"));
  Bar.SetPanelAccessibleName(1, QStringLiteral("Status"));
  Bar.SetPanelText(1, QStringLiteral(" Calculating"));
  QAccessibleInterface* Access = QAccessible::queryAccessibleInterface(&Bar);
  QVERIFY(Access);
  QCOMPARE(Access->role(), QAccessible::StatusBar);
  QCOMPARE(Access->text(QAccessible::Name), "Status bar");
  QCOMPARE(Access->childCount(), 2);
  QAccessibleInterface* Progress = Access->child(0);
  QAccessibleInterface* Status = Access->child(1);
  QCOMPARE(Access->indexOfChild(Status), 1);
  QCOMPARE(Status->role(), QAccessible::Notification);
  QCOMPARE(Status->text(QAccessible::Name), "Status");
  QCOMPARE(Status->text(QAccessible::Value), "Calculating");
  QCOMPARE(Status->rect().size(), Bar.PanelRect(1).size());
  // Before any value is set, the progress panel is a plain notification with no value interface.
  QCOMPARE(Progress->role(), QAccessible::Notification);  // no value shown yet
  QVERIFY(!Progress->valueInterface());

  Bar.SetPanelStyle(0, psOwnerDraw);
  Bar.SetPanelValue(0, 0.0);
  // 0.0 counts as a value: the value interface appears as soon as the value is set, even at zero.
  QCOMPARE(Progress->valueInterface()->currentValue().toDouble(), 0.0);
  Bar.SetPanelValue(0, 45.3);
  Bar.SetPanelText(1, QStringLiteral(" Processed 9 bytes for 0:00"));
  QCOMPARE(Progress->role(), QAccessible::ProgressBar);
  QCOMPARE(Progress->text(QAccessible::Name), "Progress");
  QCOMPARE(Progress->text(QAccessible::Value), "45.3%");
  QVERIFY(Progress->valueInterface());
  QCOMPARE(Progress->valueInterface()->currentValue().toDouble(), 45.3);
  QCOMPARE(Progress->valueInterface()->maximumValue().toDouble(), 100.0);
  // std::nullopt removes the value, and the role returns to Notification.
  Bar.SetPanelValue(0, std::nullopt);
  QCOMPARE(Progress->role(), QAccessible::Notification);
}

// A text panel's news is told (for Orca, shown) once, with its last text:
// while idle, after the changes; while a bar runs, once it is gone.
void TestStatusBar::newsToldOnceTheBarIsGone() {
  TStatusBar Bar;
  QVERIFY(ShowWithPanels(Bar, {100, 50}, 300));
  QSignalSpy Told(&Bar, &TStatusBar::NewsTold);
  Bar.SetPanelText(1, QStringLiteral(" Calculating"));
  QTRY_COMPARE(Told.size(), 1);
  // The arguments are the panel index and the text, with the leading space trimmed.
  QCOMPARE(Told.at(0), QVariantList({1, QStringLiteral("Calculating")}));

  Bar.SetPanelStyle(0, psOwnerDraw);
  Bar.SetPanelValue(0, 10.0);
  Bar.SetPanelText(1, QStringLiteral(" Processed 9 bytes for 0:00"));
  Bar.SetPanelText(1, QStringLiteral(" Processed 18 bytes for 0:01"));
  // While panel 0 holds a value, two text changes and 1500 ms of waiting must produce no news.
  QTest::qWait(1500);
  QCOMPARE(Told.size(), 1);
  Bar.SetPanelText(1, QStringLiteral(" Processed 27 bytes for 0:01"));
  Bar.SetPanelValue(0, std::nullopt);
  // Clearing the value releases one piece of news, carrying only the latest of the three texts.
  QTRY_COMPARE(Told.size(), 2);
  QCOMPARE(Told.at(1), QVariantList({1, QStringLiteral("Processed 27 bytes for 0:01")}));

  // An empty text produces no news, even after 1500 ms.
  Bar.SetPanelText(1, QString());  // nothing to tell
  QTest::qWait(1500);
  QCOMPARE(Told.size(), 2);
}

// A job's thousands of steps reach a screen reader as a few value changes,
// the last value among them: a flood would make it drop the news that follows.
void TestStatusBar::valueNewsAFewTimesASecond() {
  TStatusBar Bar;
  QVERIFY(ShowWithPanels(Bar, {100, 50}, 300));
  QSignalSpy Told(&Bar, &TStatusBar::ValueTold);
  Bar.SetPanelStyle(0, psOwnerDraw);
  Bar.SetPanelValue(0, 0.0);
  // The steps run from 0.1 to 100.0 in steps of 0.1; 1000 / 10.0 gives exactly 100.0, so the final
  // comparison can use ==.
  for (int Step = 1; Step <= 1000; ++Step) Bar.SetPanelValue(0, Step / 10.0);
  QTRY_VERIFY(!Told.isEmpty() && Told.last().at(1).toDouble() == 100.0);
  // A thousand value changes must collapse into at most three signals, the last of them carrying
  // the final value.
  QVERIFY(Told.size() <= 3);
}

DULO_TEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
