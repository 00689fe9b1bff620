#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "digitsfield.h"
#include "testwindows.h"

namespace {

const QString Digits128 = QStringLiteral(
    "CF83E1357EEFB8BDF1542850D66D8007D620E4050B5715DC83F4A921D36CE9CE"
    "47D0D13C5D85F2B0FF8318D2877EEC2F63B931BD47417A81A538327AF927DA3E");

// Wide enough for Columns of the widest hex digit, the frame and margins.
int FittingWidth(const TDigitsField& Field) {
  int Widest = 0;
  for (const QChar C : QStringLiteral("0123456789ABCDEF"))
    Widest = std::max(Widest, Field.fontMetrics().horizontalAdvance(C));
  return Field.Columns() * Widest + 2 * Field.frameWidth() + 2 * int(Field.document()->documentMargin()) + 4;
}

}  // namespace

class TestDigitsField : public QObject {
  Q_OBJECT

 private slots:
  // 128 digits on two lines of 64, whatever the font's size, with nothing
  // to scroll in the field's two-line height.
  void twoLinesOf64_data() {
    QTest::addColumn<int>("points");
    for (int Points = 8; Points <= 16; Points += 2) QTest::addRow("%d pt", Points) << Points;
  }
  void twoLinesOf64() {
    QFETCH(int, points);
    TDigitsField Field;
    QFont Font = Field.font();
    Font.setPointSize(points);
    Field.setFont(Font);
    Field.resize(FittingWidth(Field), Field.TwoLineHeight());
    Field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Field));
    Field.setText(Digits128);
    QTextLayout* Layout = Field.document()->firstBlock().layout();
    QCOMPARE(Layout->lineCount(), 2);
    QCOMPARE(Layout->lineAt(0).textLength(), 64);
    QCOMPARE(Layout->lineAt(1).textLength(), 64);
    QCOMPARE(Field.verticalScrollBar()->maximum(), 0);
    QCOMPARE(Field.horizontalScrollBar()->maximum(), 0);
    QVERIFY2(Field.document()->documentLayout()->documentSize().width() <= Field.viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(Field.document()->documentLayout()->documentSize().width())
                            .arg(Field.viewport()->width())));
    // Shorter texts stay on one line.
    Field.setText(Digits128.left(64));
    QCOMPARE(Field.document()->firstBlock().layout()->lineCount(), 1);
  }

  // The break is only on screen: the text and a copy of it are one line of
  // plain digits; the user can neither type nor paste into it.
  void copyGivesOneLine() {
    TDigitsField Field;
    Field.resize(FittingWidth(Field), Field.TwoLineHeight());
    Field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Field));
    Field.setText(Digits128);
    Field.setFocus();
    QTest::keyClick(&Field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), Digits128);
    QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());

    QTest::keyClicks(&Field, "xyz");
    QTest::keyClick(&Field, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(&Field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Field.text(), Digits128);
  }

  // Tab moves on, as from a line edit, instead of being typed.
  void tabMovesOn() {
    QWidget Window;
    auto* Field = new TDigitsField(&Window);
    auto* Next = new QLineEdit(&Window);
    Next->move(0, 100);
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    Field->setFocus();
    QTest::keyClick(Field, Qt::Key_Tab);
    QVERIFY(Next->hasFocus());
  }
};

DULO_TEST_MAIN(TestDigitsField)
#include "tst_digitsfield.moc"
