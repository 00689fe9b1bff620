#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "linklabel.h"
#include "testwindows.h"

class TestLinkLabel : public QObject {
  Q_OBJECT

 private slots:
  void hoverUnderlinesWithoutAGrab() {
    QWidget Window;
    Window.resize(200, 60);
    auto* Label = new TLinkLabel(&Window);
    Label->setText(QStringLiteral("Freeware by Quenlar"));
    Label->setGeometry(10, 10, 145, 28);
    auto* Focused = new QLineEdit(&Window);  // the link looks hovered while it has the focus
    Focused->setGeometry(10, 40, 100, 20);
    Focused->setFocus();
    QObject::connect(Label, &TLinkLabel::MouseMoved, Label,
                     [Label](Qt::KeyboardModifiers, int X, int Y) { Label->FollowPointer(X, Y); });
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    auto Move = [&](int X, int Y) {
      QMouseEvent Event(QEvent::MouseMove, QPointF(X, Y), Label->mapToGlobal(QPointF(X, Y)), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(Label, &Event);
    };
    const QFont::Weight Weight = Label->font().weight();
    Move(10, 10);
    QVERIFY(Label->font().underline());
    QVERIFY(Label->Hovered());
    Move(11, 12);  // within the label nothing changes
    QVERIFY(Label->font().underline());
    Move(0, 12);  // the first column counts as outside
    QVERIFY(!Label->font().underline());
    QVERIFY(!Label->Hovered());
    Move(10, 10);
    Move(10, 0);  // and the first row
    QVERIFY(!Label->Hovered());
    QCOMPARE(Label->font().weight(), Weight);  // only the underline changed
    // The pointer leaving the label, as the window system tells it.
    Move(10, 10);
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Label, &Leave);
    QVERIFY(!Label->font().underline());
    QVERIFY(!Label->Hovered());
    // Never a grab: another program's grab, a screen locker's, must succeed.
    Move(10, 10);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);

    QSignalSpy Clicks(Label, &TLinkLabel::Clicked);
    QTest::mouseClick(Label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(Label, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(Clicks.size(), 1);
  }

  // Reached by Tab, clicked by Enter or Space, seen as a link by assistive technology.
  void keyboardAndAssistiveTechnology() {
    QWidget Window;
    auto* Before = new QLineEdit(&Window);
    auto* Label = new TLinkLabel(&Window);
    Label->setText(QStringLiteral("Freeware by Quenlar\nwww.quenlar.example"));
    Label->setGeometry(10, 30, 145, 28);
    Window.show();
    Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    Before->setFocus();
    QSignalSpy Clicks(Label, &TLinkLabel::Clicked);
    QTest::keyClick(Before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Label);
    QVERIFY(Label->font().underline());  // it shows where the focus is
    // and the style's focus frame, at its edge, away from the text
    const auto Edge = [Label] {
      const QImage Image = Label->grab().toImage();
      return Image.pixelColor(Image.width() - 1, Image.height() / 2);
    };
    const QColor Background = Label->palette().color(Label->backgroundRole());
    QVERIFY(Edge() != Background);
    QTest::keyClick(Label, Qt::Key_Return);
    QTest::keyClick(Label, Qt::Key_Space);
    QCOMPARE(Clicks.size(), 2);
    // A held key clicks once.
    QTest::keyPress(Label, Qt::Key_Return);
    QKeyEvent Repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Label, &Repeat);
    QTest::keyRelease(Label, Qt::Key_Return);
    QCOMPARE(Clicks.size(), 3);
    Clicks.clear();

    QAccessibleInterface* Link = QAccessible::queryAccessibleInterface(Label);
    QVERIFY(Link);
    QCOMPARE(Link->role(), QAccessible::Link);
    QCOMPARE(Link->text(QAccessible::Name), "Freeware by Quenlar www.quenlar.example");
    QAccessibleActionInterface* Actions = Link->actionInterface();
    QVERIFY(Actions);
    QCOMPARE(Actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    Actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Clicks.size(), 1);

    Before->setFocus();
    QCOMPARE(Edge(), Background);
    Label->setEnabled(false);
    QVERIFY(!Label->font().underline());
    QTest::keyClick(Label, Qt::Key_Return);
    Actions->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(Label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(Clicks.size(), 1);
  }
};

DULO_TEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
