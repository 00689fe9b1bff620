/*
 * Tests TApplication: the text of its error box, the OnException hook that receives reported
 * errors, ProcessMessages, ExeName, and the main form's life from CreateForm through Run. init
 * sends every reported message into FShown and cleanup removes the hook, so each test sees only
 * its own errors. TReceiver counts posted events and throws on one kind of them. TProbeForm
 * records FormCreate and FormDestroy and throws from them on demand. mainFormLifecycle runs last
 * because Run deletes the main window.
 */
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "application.h"
#include "exceptions.h"
#include "testwindows.h"

namespace {

// Counts the events of a custom type it receives; one kind of event throws,
// another posts a follow-up so that a chain of events is pending at once.
class TReceiver : public QObject {
 public:
  static constexpr QEvent::Type Throw = QEvent::Type(QEvent::User + 1);
  static constexpr QEvent::Type Count = QEvent::Type(QEvent::User + 2);
  struct TChainEvent : QEvent {
    // Left counts the links still to follow: a chain started with 50 delivers 51 events and raises
    // ChainsEnded once.
    explicit TChainEvent(int Links) : QEvent(QEvent::Type(QEvent::User + 3)), Left(Links) {}
    int Left;
  };
  int Counted = 0;
  int ChainsEnded = 0;

  // Returning true marks a custom event as handled. Any other type, such as a queued call or a
  // timer, goes on to QObject::event, so those still work on this object.
  bool event(QEvent* Event) override {
    if (Event->type() == Throw) throw Exception(QStringLiteral("thrown by a handler"));
    if (Event->type() == Count) return ++Counted, true;
    if (Event->type() == QEvent::User + 3) {
      const int Left = static_cast<TChainEvent*>(Event)->Left;
      // Posting instead of sending queues the next link while this one is being handled, so a pump
      // must also deliver events posted while it runs.
      if (Left > 0)
        QCoreApplication::postEvent(this, new TChainEvent(Left - 1));
      else
        ++ChainsEnded;
      return true;
    }
    return QObject::event(Event);
  }
};

class TProbeForm : public TForm {
 public:
  // Static, so a test sets them before a form exists and they hold for every TProbeForm made
  // later. Destroyed counts across all instances.
  static inline bool CreateThrows = false;
  static inline bool DestroyThrows = false;
  static inline int Destroyed = 0;
  bool Created = false;

  // A fixed size, so the centred position that mainFormLifecycle expects follows from Width and
  // Height.
  TProbeForm() { resize(442, 273); }
  void FormCreate(QObject* Sender) override {
    // The base handler runs first, and Created is set before any throw, so the test can see that
    // the handler ran even when it failed.
    TForm::FormCreate(Sender);
    Created = true;
    if (CreateThrows) throw Exception(QStringLiteral("Invalid data type for 'Top'"));
  }
  void FormDestroy(QObject* Sender) override {
    TForm::FormDestroy(Sender);
    ++Destroyed;
    if (DestroyThrows) throw std::runtime_error("Failed to set data for 'State'");
  }
};

}  // namespace

class TestApplication : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void errorBoxText_data();
  void errorBoxText();
  void errorBoxIsPlainCriticalWithTitle();
  void handlerErrorsAreShownAndTheLoopGoesOn();
  void clickHandlerErrorIsShown();
  void processMessagesDeliversEveryPendingEvent();
  void processMessagesLeavesDeferredDeletesToTheLoop();
  void exeName();
  void mainFormLifecycle();

 private:
  QStringList FShown;
};

void TestApplication::init() {
  FShown.clear();
  Application()->SetTitle(QStringLiteral("Ombrisk"));
  // Each reported error lands in FShown instead of a modal box that would block the test.
  Application()->OnException = [this](const QString& Message) { FShown << Message; };
}

void TestApplication::cleanup() { Application()->OnException = nullptr; }

void TestApplication::errorBoxText_data() {
  QTest::addColumn<QString>("Message");
  QTest::addColumn<QString>("Shown");
  // A period is added only when the last character sorts after '.': "x/" gains one, while "x-",
  // "x!", a trailing quote or a trailing blank do not. An empty message stays empty.
  QTest::newRow("letter") << "abc"
                          << "abc.";
  QTest::newRow("period already") << "abc."
                                  << "abc.";
  QTest::newRow("'!' sorts before '.'") << "x!"
                                        << "x!";
  QTest::newRow("'-' sorts before '.'") << "x-"
                                        << "x-";
  QTest::newRow("'/' sorts after '.'") << "x/"
                                       << "x/.";
  QTest::newRow("quote sorts before '.'") << "for 'Top'"
                                          << "for 'Top'";
  QTest::newRow("digit") << "error 5"
                         << "error 5.";
  QTest::newRow("blank") << "x "
                         << "x ";
  QTest::newRow("non-ASCII") << QStringLiteral("Datei ä") << QStringLiteral("Datei ä.");
  QTest::newRow("empty") << ""
                         << "";
}

void TestApplication::errorBoxText() {
  QFETCH(QString, Message);
  QFETCH(QString, Shown);
  QCOMPARE(TApplication::ErrorBoxText(Message), Shown);
}

void TestApplication::errorBoxIsPlainCriticalWithTitle() {
  // Without the hook a real modal box appears. The zero timer below is run by the box's own loop,
  // reads the box and clicks Ok, so ShowException returns.
  Application()->OnException = nullptr;
  QString Caption, Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  Qt::TextFormat Format = Qt::AutoText;
  QMessageBox::StandardButtons Buttons;
  bool Seen = false;
  QTimer::singleShot(0, this, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // If no modal box is up, Seen stays false and the test fails.
    if (!Box) return;
    Seen = true;
    Caption = Box->windowTitle();
    Text = Box->text();
    Icon = Box->icon();
    Format = Box->textFormat();
    Buttons = Box->standardButtons();
    Box->button(QMessageBox::Ok)->click();
  });
  Application()->ShowException(Exception(QStringLiteral("Cannot open <b>x</b>")));
  QVERIFY(Seen);
  QCOMPARE(Caption, QStringLiteral("Ombrisk"));
  QCOMPARE(Text, QStringLiteral("Cannot open <b>x</b>."));
  QCOMPARE(Icon, QMessageBox::Critical);
  // Plain text, so the tags in the message show as typed.
  QCOMPARE(Format, Qt::PlainText);
  QCOMPARE(Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestApplication::handlerErrorsAreShownAndTheLoopGoesOn() {
  TReceiver Receiver;
  QEventLoop Loop;
  // A throw that is not an exception, such as 42, is reported as "Unknown error";
  // std::runtime_error and Exception report their own text.
  QTimer::singleShot(0, &Receiver, [] { throw std::runtime_error("from a timer"); });
  QTimer::singleShot(0, &Receiver, [] { throw 42; });
  QCoreApplication::postEvent(&Receiver, new QEvent(TReceiver::Throw));
  QCoreApplication::postEvent(&Receiver, new QEvent(TReceiver::Count));
  // Ends the loop. Counted being 1 then shows that the event posted after the throwing one was
  // still delivered.
  QTimer::singleShot(20, &Loop, &QEventLoop::quit);
  Loop.exec();
  QCOMPARE(Receiver.Counted, 1);
  QCOMPARE(FShown.size(), 3);
  QVERIFY(FShown.contains(QStringLiteral("from a timer")));
  QVERIFY(FShown.contains(QStringLiteral("thrown by a handler")));
  QVERIFY(FShown.contains(QStringLiteral("Unknown error")));
}

void TestApplication::clickHandlerErrorIsShown() {
  QPushButton Button(QStringLiteral("&Start"));
  int Clicks = 0;
  // The first click throws and must be reported through the hook; the second shows that the
  // connection still reaches the slot.
  connect(&Button, &QPushButton::clicked, this, Guarded([&](bool) {
    if (++Clicks == 1) throw Exception(QStringLiteral("Is a directory"));
  }));
  Button.show();
  QVERIFY(QTest::qWaitForWindowExposed(&Button));
  QTest::mouseClick(&Button, Qt::LeftButton);
  QCOMPARE(FShown, QStringList{QStringLiteral("Is a directory")});
  QTest::mouseClick(&Button, Qt::LeftButton);  // the button still works after the error
  QCOMPARE(Clicks, 2);
  QCOMPARE(FShown.size(), 1);
}

void TestApplication::processMessagesDeliversEveryPendingEvent() {
  TReceiver Receiver;
  bool Queued = false, Timer = false;
  QMetaObject::invokeMethod(
      &Receiver, [&] { Queued = true; }, Qt::QueuedConnection);
  QTimer::singleShot(0, &Receiver, [&] { Timer = true; });
  for (int I = 0; I < 3; ++I) QCoreApplication::postEvent(&Receiver, new QEvent(TReceiver::Count));
  QCoreApplication::postEvent(&Receiver, new TReceiver::TChainEvent(50));  // each one posts the next
  // The chain posts 50 more events while ProcessMessages runs, so ChainsEnded being 1 shows it
  // went on until nothing was pending.
  Application()->ProcessMessages();
  QVERIFY(Queued);
  QVERIFY(Timer);
  QCOMPARE(Receiver.Counted, 3);
  QCOMPARE(Receiver.ChainsEnded, 1);
}

// A handler that asks for its own deletion and then pumps must still be alive afterwards.
void TestApplication::processMessagesLeavesDeferredDeletesToTheLoop() {
  auto* Doomed = new QObject;
  QPointer<QObject> Watch(Doomed);
  bool AliveAfterPump = false;
  QEventLoop Loop;
  QTimer::singleShot(0, Doomed, [&] {
    Doomed->deleteLater();
    Application()->ProcessMessages();
    AliveAfterPump = !Watch.isNull();
    Loop.quit();
  });
  Loop.exec();
  QVERIFY(AliveAfterPump);
  // Only this explicit DeferredDelete pass finally deletes the object.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(Watch.isNull());
}

void TestApplication::exeName() {
  QCOMPARE(Application()->ExeName(), QCoreApplication::applicationFilePath());
  QVERIFY(Application()->ExeName().endsWith(QStringLiteral("/tst_application")));
}

// Last: Run deletes the main window.
void TestApplication::mainFormLifecycle() {
  // FormCreate will throw. CreateForm must still return the form, make it the main form and report
  // the message.
  TProbeForm::CreateThrows = true;
  TProbeForm* Form = Application()->CreateForm<TProbeForm>();
  QVERIFY(Form);
  QVERIFY(Form->Created);  // the derived handler ran through the virtual chain
  QCOMPARE(Application()->MainForm(), Form);
  QCOMPARE(FShown, QStringList{QStringLiteral("Invalid data type for 'Top'")});
  QCOMPARE(Form->windowTitle(), QStringLiteral("Ombrisk"));
  // The main form's title follows the application title.
  Application()->SetTitle(QStringLiteral("Ombrisk v1.0.0 (build 3 )"));
  QCOMPARE(Form->windowTitle(), QStringLiteral("Ombrisk v1.0.0 (build 3 )"));

  TProbeForm* Second = Application()->CreateForm<TProbeForm>();
  QCOMPARE(Application()->MainForm(), Form);  // only the first becomes the main window
  delete Second;

  QPointer<TProbeForm> Watch(Form);
  bool Visible = false;
  QPoint Position, Centre;
  qint64 LateLoopMilliseconds = 0;
  // Runs once Run's loop has started. It records visibility and centring, asks the loop to end,
  // checks that a 50 ms nested loop still runs to its end, and then closes the form.
  QTimer::singleShot(0, this, [&] {
    Visible = Form->isVisible();
    Position = QPoint(Form->Left(), Form->Top());
    const QRect Screen = Form->screen()->geometry();
    // The centre expected on the form's screen, from the fixed 442 × 273 size.
    Centre = QPoint((Screen.width() - Form->Width()) / 2, (Screen.height() - Form->Height()) / 2);
    Application()->Terminate();
    // A box shown after Terminate (a job's error, its abort question) must still wait for its answer.
    QEventLoop Late;
    QElapsedTimer LateClock;
    LateClock.start();
    QTimer::singleShot(50, &Late, &QEventLoop::quit);
    Late.exec();
    LateLoopMilliseconds = LateClock.elapsed();
    Form->close();  // what the window does once its job has returned
  });
  // Now FormDestroy throws; FShown is cleared so only that message counts.
  TProbeForm::DestroyThrows = true;
  FShown.clear();
  QElapsedTimer Clock;
  Clock.start();
  Application()->Run();
  // Run must return soon after Terminate and the close.
  QVERIFY(Clock.elapsed() < 4000);
  QVERIFY(Visible);
  QCOMPARE(Position, Centre);
  QVERIFY(LateLoopMilliseconds >= 50);
  QVERIFY(Application()->Terminated());
  // The form was destroyed once, its throwing FormDestroy was reported once, and both the window
  // and the main form are gone.
  QCOMPARE(TProbeForm::Destroyed, 1);
  QCOMPARE(FShown, QStringList{QStringLiteral("Failed to set data for 'State'")});
  QVERIFY(Watch.isNull());
  QVERIFY(!Application()->MainForm());
}

DULO_TEST_MAIN(TestApplication)
#include "tst_application.moc"
