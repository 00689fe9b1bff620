/*
 * Tests TForm and TFormButton on shown and unshown windows. Outer geometry must survive showing,
 * and each setter must change only its own coordinate. Stored window states outside the enum read
 * back as normal. Anchors move or stretch children as the client area grows and put them back when
 * it shrinks again, while a layout takes precedence over them. The first showing either keeps a
 * stored on-screen position or centres the window. The accessibility tree must show a window, a
 * pane and a text field as screen readers expect.
 */
#include <QAccessible>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "form.h"
#include "testwindows.h"

class TestForm : public QObject {
  Q_OBJECT

 private slots:
  void outerGeometryRoundTrip();
  void windowState_data();
  void windowState();
  void anchors_data();
  void anchors();
  void anchorsInsidePanel();
  void layoutWinsOverAnchors();
  void formButtonAsWideAsItsCaption();
  void firstShowingPlacement_data();
  void firstShowingPlacement();
  void accessibleShape();
  void textFieldForScreenReaders();
};

// The same rectangle must come back before and after showing, so showing the window must not move
// or resize it. Afterwards SetWidth(460) and SetTop(60) must leave Left at 40 and Height at 320
// untouched.
void TestForm::outerGeometryRoundTrip() {
  TForm Form;
  Form.SetLeft(40);
  Form.SetTop(30);
  Form.SetWidth(500);
  Form.SetHeight(320);
  QCOMPARE(QRect(Form.Left(), Form.Top(), Form.Width(), Form.Height()), QRect(40, 30, 500, 320));
  Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form));
  QCOMPARE(QRect(Form.Left(), Form.Top(), Form.Width(), Form.Height()), QRect(40, 30, 500, 320));
  Form.SetWidth(460);
  Form.SetTop(60);
  QCOMPARE(QRect(Form.Left(), Form.Top(), Form.Width(), Form.Height()), QRect(40, 60, 460, 320));
}

void TestForm::windowState_data() {
  QTest::addColumn<int>("Stored");
  QTest::addColumn<int>("Read");
  QTest::newRow("normal") << 0 << int(wsNormal);
  QTest::newRow("minimised") << 1 << int(wsMinimized);
  QTest::newRow("maximised") << 2 << int(wsMaximized);
  QTest::newRow("too large counts as normal") << 3 << int(wsNormal);
  QTest::newRow("negative counts as normal") << -1 << int(wsNormal);
}

void TestForm::windowState() {
  QFETCH(int, Stored);
  QFETCH(int, Read);
  TForm Form;
  Form.SetWindowState(wsMaximized);  // a value outside the range must also leave a previous state
  // The cast lets the rows pass raw integers such as 3 and -1, which lie outside TWindowState. The
  // data expects each of them to read back as wsNormal.
  Form.SetWindowState(TWindowState(Stored));
  QCOMPARE(int(Form.WindowState()), Read);
  Form.show();
  // The short wait lets the window system answer the show before the state is read a second time.
  // That reply must not change what WindowState reports.
  QTest::qWait(10);
  QCOMPARE(int(Form.WindowState()), Read);
}

// Each row follows from growth of 100 x 80. An anchor on the far side alone moves the control by
// that amount (x 10 to 110, y 20 to 100). Anchors on both sides stretch it instead (width 100 to
// 200, height 30 to 110). No anchors at all behaves like left and top.
void TestForm::anchors_data() {
  QTest::addColumn<int>("Anchors");
  QTest::addColumn<QRect>("After");
  // The control starts at (10, 20, 100 x 30) in a 400 x 300 client area that grows by 100 x 80.
  QTest::newRow("left top stays") << (akLeft | akTop) << QRect(10, 20, 100, 30);
  QTest::newRow("none stays") << 0 << QRect(10, 20, 100, 30);
  QTest::newRow("right moves") << (akRight | akTop) << QRect(110, 20, 100, 30);
  QTest::newRow("left right stretches") << (akLeft | akRight | akTop) << QRect(10, 20, 200, 30);
  QTest::newRow("bottom moves") << (akLeft | akBottom) << QRect(10, 100, 100, 30);
  QTest::newRow("right bottom moves") << (akRight | akBottom) << QRect(110, 100, 100, 30);
  QTest::newRow("top bottom stretches") << (akLeft | akTop | akBottom) << QRect(10, 20, 100, 110);
  QTest::newRow("all four stretch") << (akLeft | akTop | akRight | akBottom) << QRect(10, 20, 200, 110);
}

void TestForm::anchors() {
  QFETCH(int, Anchors);
  QFETCH(QRect, After);
  TForm Form;
  Form.resize(400, 300);
  QPushButton Control(&Form);
  Control.setGeometry(10, 20, 100, 30);
  // The form and the control are sized before SetAnchors, so the expected rectangles are measured
  // from this 400 x 300 design.
  Form.SetAnchors(&Control, Anchors);
  Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form));
  Form.resize(500, 380);
  // QTRY_COMPARE polls, because a shown window's resize reaches its children only after the event
  // loop has run.
  QTRY_COMPARE(Control.geometry(), After);
  Form.resize(400, 300);  // back to the design size: back to the design place
  QTRY_COMPARE(Control.geometry(), QRect(10, 20, 100, 30));
}

// Anchors are relative to the parent, not to the form. The panel grows with the form by 100 x 50,
// from 426 x 200 to 526 x 250. The edit and button inside it follow the panel's growth: the edit
// widens from 336 to 436, and the button moves from (340, 170) to (440, 220).
void TestForm::anchorsInsidePanel() {
  TForm Form;
  Form.resize(442, 273);
  auto* Panel = new QFrame(&Form);
  Panel->setGeometry(8, 8, 426, 200);
  auto* Edit = new QLineEdit(Panel);
  Edit->setGeometry(80, 10, 336, 21);
  auto* Button = new QPushButton(Panel);
  Button->setGeometry(340, 170, 75, 25);
  Form.SetAnchors(Panel, akLeft | akTop | akRight | akBottom);
  Form.SetAnchors(Edit, akLeft | akTop | akRight);
  Form.SetAnchors(Button, akRight | akBottom);
  Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form));
  Form.resize(542, 323);
  QTRY_COMPARE(Panel->geometry(), QRect(8, 8, 526, 250));
  QTRY_COMPARE(Edit->geometry(), QRect(80, 10, 436, 21));
  QCOMPARE(Button->geometry(), QRect(440, 220, 75, 25));
}

// A control that was anchored and then put into a layout follows the layout.
void TestForm::layoutWinsOverAnchors() {
  TForm Form;
  Form.resize(300, 200);
  auto* Panel = new QFrame(&Form);
  Panel->setGeometry(8, 8, 100, 100);
  Form.SetAnchors(Panel, akLeft | akTop);
  auto* Layout = new QVBoxLayout(&Form);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(Panel);
  Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form));
  Form.resize(400, 250);
  // With zero margins the layout fills the whole 400 x 250 form. A left-top anchor alone would
  // have kept the panel at 100 x 100 at (8, 8).
  QTRY_COMPARE(Panel->geometry(), QRect(0, 0, 400, 250));
}

// As wide as its caption needs with the style's margins, not the 80
// pixels Fusion gives every captioned button; an empty one as the style has it.
void TestForm::formButtonAsWideAsItsCaption() {
  // For each caption the width must exceed the text and stay no wider than a plain QPushButton,
  // with the height equal to the plain button's. The long caption puts that upper bound above 80
  // pixels. An equal minimumSizeHint stops layouts from squeezing the button.
  for (const QString& Caption :
       {QStringLiteral("..."), QStringLiteral("&Start"), QStringLiteral("A caption far longer than eighty pixels")}) {
    TFormButton Button(Caption);
    QPushButton Plain(Caption);
    // TextShowMnemonic measures "&Start" as the drawn "Start", without the ampersand.
    const int Text = Button.fontMetrics().size(Qt::TextShowMnemonic, Caption).width();
    QVERIFY2(Button.sizeHint().width() > Text, qPrintable(Caption));
    QVERIFY2(Button.sizeHint().width() <= Plain.sizeHint().width(), qPrintable(Caption));
    QCOMPARE(Button.sizeHint().height(), Plain.sizeHint().height());
    QCOMPARE(Button.minimumSizeHint(), Button.sizeHint());
  }
  TFormButton Dots(QStringLiteral("..."));
  // Under 40 pixels shows that a short caption is not padded out to a fixed minimum width.
  QVERIFY(Dots.sizeHint().width() < 40);
  TFormButton Empty;
  QCOMPARE(Empty.sizeHint(), QPushButton().sizeHint());
}

// The position is applied only when Stored is true. A stored point far off the screen, at x 30000
// or y -3000, must be treated as if nothing were stored, and the window is then centred.
void TestForm::firstShowingPlacement_data() {
  QTest::addColumn<bool>("Stored");
  QTest::addColumn<QPoint>("Position");
  QTest::addColumn<bool>("Centred");
  QTest::newRow("nothing stored") << false << QPoint() << true;
  QTest::newRow("stored on the screen") << true << QPoint(30, 40) << false;
  QTest::newRow("stored beyond the screen") << true << QPoint(30000, 40) << true;
  QTest::newRow("stored above the screen") << true << QPoint(30, -3000) << true;
}

void TestForm::firstShowingPlacement() {
  QFETCH(bool, Stored);
  QFETCH(QPoint, Position);
  QFETCH(bool, Centred);
  TForm Form;
  Form.SetWidth(442);
  Form.SetHeight(273);
  if (Stored) {
    Form.SetLeft(Position.x());
    Form.SetTop(Position.y());
  }
  Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form));
  const QRect Screen = Form.screen()->geometry();
  // The centre uses integer division. On a 1920 x 1080 screen at the origin, that gives (1920 -
  // 442) / 2 = 739 and (1080 - 273) / 2 = 403.
  const QPoint Expected =
      Centred ? Screen.topLeft() + QPoint((Screen.width() - 442) / 2, (Screen.height() - 273) / 2) : Position;
  QCOMPARE(QPoint(Form.Left(), Form.Top()), Expected);
  // The size stays 442 x 273 in every row; only the position varies.
  QCOMPARE(QSize(Form.Width(), Form.Height()), QSize(442, 273));
}

// A screen reader finds a window (AT-SPI's frame) with a panel in it, the
// controls inside the panel.
void TestForm::accessibleShape() {
  TForm Form;
  auto* Panel = new QFrame(&Form);
  auto* Button = new QPushButton(QStringLiteral("Go"), Panel);
  // No show is needed: the interfaces come straight from the widget tree. The button's parent must
  // be the pane, and the pane's parent must be the window.
  QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(&Form);
  QAccessibleInterface* Pane = QAccessible::queryAccessibleInterface(Panel);
  QCOMPARE(Window->role(), QAccessible::Window);
  QCOMPARE(Pane->role(), QAccessible::Pane);
  QCOMPARE(Pane->parent(), Window);
  QCOMPARE(QAccessible::queryAccessibleInterface(Button)->parent(), Pane);
}

// A text field tells its text, selection and caret, and one attribute run
// over the whole text: Orca splits the line it speaks by those runs, and
// with a run per character it dropped the last one.
void TestForm::textFieldForScreenReaders() {
  TForm Form;
  auto* Field = new QLineEdit(QStringLiteral("0123456789ABCDEF"), &Form);
  Field->setReadOnly(true);
  Field->setAccessibleName(QStringLiteral("MD5 checksum"));
  Form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form));
  // setSelection takes a start and a length, so 4 and 8 report a selection from 4 to 12.
  Field->setSelection(4, 8);
  QAccessibleInterface* Access = QAccessible::queryAccessibleInterface(Field);
  QAccessibleTextInterface* Text = Access->textInterface();
  QVERIFY(Text);
  QCOMPARE(Access->role(), QAccessible::EditableText);
  QCOMPARE(Access->text(QAccessible::Name), "MD5 checksum");
  QCOMPARE(Access->text(QAccessible::Value), "0123456789ABCDEF");
  QVERIFY(Access->state().readOnly);
  // Being read-only, the field offers no editable-text interface, although its role is still
  // EditableText.
  QVERIFY(!Access->editableTextInterface());
  int Start = -1, End = -1;
  // The first, a middle and the last offset must each report the same single run, 0 to 16.
  for (const int Offset : {0, 7, 15}) {
    Text->attributes(Offset, &Start, &End);
    QCOMPARE(std::pair(Start, End), std::pair(0, 16));
  }
  QCOMPARE(Text->characterCount(), 16);
  QCOMPARE(Text->selectionCount(), 1);
  Text->selection(0, &Start, &End);
  QCOMPARE(std::pair(Start, End), std::pair(4, 12));
  QCOMPARE(Text->cursorPosition(), Field->cursorPosition());
  QCOMPARE(Text->textAtOffset(15, QAccessible::LineBoundary, &Start, &End), "0123456789ABCDEF");
  // The centre of character 9's rectangle must map back to offset 9.
  QCOMPARE(Text->offsetAtPoint(Text->characterRect(9).center()), 9);
}

DULO_TEST_MAIN(TestForm)
#include "tst_form.moc"
