#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "aboutbox.h"
#include "exceptions.h"
#include "linklabel.h"
#include "numbertext.h"
#include "registry.h"
#include "statusbar.h"
#include "testwindows.h"
#include "utilmain.h"

namespace {

// The smallest utility: its job is whatever the test hands it. It ends with
// StartProcessing, or, with KeepRunning, goes on as a job on a thread of its
// own would, while the window handles its events, until Finish or an abort.
class TTestForm : public TUtilMainForm {
 public:
  int Aborts = 0;
  int FilesOpened = 0;
  bool DerivedCreationRan = false;
  bool KeepRunning = false;
  std::function<void()> Job;
  QComboBox* HistoryBox = new QComboBox(this);

  TTestForm() { HistoryBox->setEditable(true); }
  QString ProgramKey = QStringLiteral("utiltest");
  QString GetProgramKey() override { return ProgramKey; }
  void FormCreate(QObject* Sender) override {
    TUtilMainForm::FormCreate(Sender);
    DerivedCreationRan = true;
  }
  void StartProcessing() override {
    BeginProcessing();
    try {
      if (Job) Job();
    } catch (...) {
      EndProcessing();
      throw;
    }
    if (!KeepRunning) EndProcessing();
  }
  void Finish() { EndProcessing(); }
  void OpenFiles() override { ++FilesOpened; }
  QStringList LibrariesUsed() const override { return TUtilMainForm::LibrariesUsed() << QStringLiteral("Example 1.2"); }
  void AbortProcessing() override {
    ++Aborts;
    EndProcessing();
  }
};

using TFormPtr = std::unique_ptr<TTestForm>;

// Receives what the shell would open.
class TUrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> Urls;
 public slots:
  void Open(const QUrl& Url) { Urls << Url; }
};

int CountColour(const QImage& Image, int Y, const QColor& Colour, int From, int To) {
  int Count = 0;
  for (int X = From; X < To; ++X) Count += Image.pixelColor(X, Y) == Colour;
  return Count;
}

const int DesignClientWidth = 442, DesignClientHeight = 273;

}  // namespace

class TestUtilMain : public QObject {
  Q_OBJECT

  TWindowTestEnvironment FEnvironment;
  QStringList& FErrors = FEnvironment.Errors;

  TFormPtr CreateForm() {
    Application()->SetTitle(QStringLiteral("Ombrisk"));
    return TFormPtr(Application()->CreateForm<TTestForm>());
  }
  static QString Versioned(const QString& Long, const QString& Without) {
#ifdef DULO_TEST_VERSION_RECORD
    Q_UNUSED(Without);
    return Long;
#else
    Q_UNUSED(Long);
    return Without;
#endif
  }

 private slots:
  void init() { FEnvironment.Begin(); }
  void cleanup() { FEnvironment.End(); }

  void titleCarriesTheVersion() {
    TFormPtr Form = CreateForm();
    QCOMPARE(Application()->Title(), Versioned("Ombrisk v1.0.0 (build 3 )", "Ombrisk "));
    QCOMPARE(Form->windowTitle(), Application()->Title());
    QCOMPARE(Form->GetVersionText(true), Versioned("1.0.0", ""));
    QVERIFY(FErrors.isEmpty());
    // The base program key is the trimmed title in lower case.
    Application()->SetTitle(" \tOmbrisk ");
    QCOMPARE(Form->TUtilMainForm::GetProgramKey(), "ombrisk");
  }

  void minimumSizeFollowsTheScreen() {
    TFormPtr Form = CreateForm();
    const double Dpi = Form->screen()->logicalDotsPerInch();
    const QByteArray Expected = qgetenv("DULO_TEST_EXPECT_DPI");  // set where the screen is configured
    if (!Expected.isEmpty()) QCOMPARE(Dpi, Expected.toDouble());
    if (qFuzzyCompare(Dpi, 120.0))
      QCOMPARE(Form->minimumSize(), QSize(438, 313));
    else if (qFuzzyCompare(Dpi, 96.0))
      QCOMPARE(Form->minimumSize(), QSize(350, 250));
    else
      QFAIL(qPrintable(QStringLiteral("no expectation for %1 dpi").arg(Dpi)));
  }

  void placementRoundTrips() {
    QRect Outer;
    {
      TFormPtr Form = CreateForm();
      Form->show();
      Form->setGeometry(100, 120, 500, 300);
      QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
      Outer = QRect(Form->Left(), Form->Top(), Form->Width(), Form->Height());
      QVERIFY(Outer.width() >= 500);
      Form->FormDestroy(Form.get());
    }
    {
      TRegistry Store;
      QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\utiltest"));
      QStringList Names;
      Store.GetValueNames(Names);
      QCOMPARE(Names, (QStringList{"Top", "Left", "Width", "Height", "State"}));
      QCOMPARE(Store.ReadInteger("State"), 0);
      QCOMPARE(QRect(Store.ReadInteger("Left"), Store.ReadInteger("Top"), Store.ReadInteger("Width"),
                     Store.ReadInteger("Height")),
               Outer);
    }
    TFormPtr Again = CreateForm();
    Again->show();
    QVERIFY(QTest::qWaitForWindowExposed(Again.get()));
    QCOMPARE(QRect(Again->Left(), Again->Top(), Again->Width(), Again->Height()), Outer);
    QCOMPARE(Again->size(), QSize(500, 300));
  }

  void maximisedSavesOnlyTheState() {
    {
      TFormPtr Form = CreateForm();
      Form->showMaximized();
      QTRY_COMPARE(Form->WindowState(), wsMaximized);
      Form->FormDestroy(Form.get());
    }
    {
      TRegistry Store;
      QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\utiltest"));
      QStringList Names;
      Store.GetValueNames(Names);
      QCOMPARE(Names, QStringList{"State"});
      QCOMPARE(Store.ReadInteger("State"), 2);
      // A position stored beside it must not be read back.
      QVERIFY(Store.OpenKey("\\Software\\Quenlar\\utiltest", true));
      Store.WriteInteger("Width", 999);
    }
    TFormPtr Again = CreateForm();
    QCOMPARE(Again->WindowState(), wsMaximized);
    QVERIFY(Again->width() != 999);
  }

  void minimisedIsRestoredMinimised() {
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey("\\Software\\Quenlar\\utiltest", true));
      Store.WriteInteger("State", 1);
    }
    TFormPtr Form = CreateForm();
    QCOMPARE(Form->WindowState(), wsMinimized);
    Form->FormDestroy(Form.get());
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\utiltest"));
    QCOMPARE(Store.ReadInteger("State"), 1);
  }

  void withoutSettingsTheDesignSizeIsCentred() {
    TFormPtr Form = CreateForm();
    QCOMPARE(Form->size(), QSize(DesignClientWidth, DesignClientHeight));
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    const QRect Screen = Form->screen()->availableGeometry();
    QCOMPARE(Form->frameGeometry().center().x() / 2, Screen.center().x() / 2);
  }

  void wrongTypeInTheStoreIsShownAndStopsLoading() {
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey("\\Software\\Quenlar\\utiltest", true));
      Store.WriteString("Top", "100");
      Store.WriteInteger("Width", 640);
    }
    const QString File = FEnvironment.Settings().StoreFile();
    const QByteArray Before = ReadFileBytes(File);
    const QString KeptAs = File + ".damaged-" + QFileInfo(File).lastModified().toString("yyyyMMdd-HHmmss");
    TFormPtr Form = CreateForm();
    QCOMPARE(FErrors, QStringList{"Invalid data type for 'Top'. The settings file \"" + File +
                                  "\" could not be read whole. It is left as it is; the next save keeps it as \"" +
                                  KeptAs + "\" and writes a new one"});
    QVERIFY(!Form->DerivedCreationRan);
    QCOMPARE(Form->size(), QSize(DesignClientWidth, DesignClientHeight));  // Width comes after Top
    Form->show();
    QVERIFY(Form->isVisible());
    QCOMPARE(ReadFileBytes(File), Before);  // left as it is until the save

    // The save keeps what was not loaded aside, then writes the window's values.
    Form->FormDestroy(Form.get());
    QCOMPARE(ReadFileBytes(KeptAs), Before);
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\utiltest"));
    QCOMPARE(Store.ReadInteger("Top"), Form->Top());
    QCOMPARE(Store.ReadInteger("Width"), Form->Width());
  }

  void damagedStoreLoadsWhatCanBeRead_data() {
    QTest::addColumn<QByteArray>("Damage");  // takes the place of the line that begins with its first four bytes
    QTest::addColumn<QString>("Lost");
    QTest::addColumn<int>("Height");  // the height the window opens with
    QTest::newRow("value line") << QByteArray("\"Wid=dword:") << "line 6 could not be read" << 300;
    QTest::newRow("the window's key line")
        << QByteArray("[Sof") << "5 lines could not be read, the first of them line 3" << DesignClientHeight;
  }
  // A store with a damaged line: the window opens with every value that can
  // be read and says what could not be; its close keeps the damaged file
  // and saves over it, keeping what it could read of other keys.
  void damagedStoreLoadsWhatCanBeRead() {
    QFETCH(QByteArray, Damage);
    QFETCH(QString, Lost);
    QFETCH(int, Height);
    QByteArray Store =
        "Ombrisk settings store, version 1\n\n[Software\\Quenlar\\utiltest]\n\"Top\"=dword:00000064\n"
        "\"Left\"=dword:00000064\n\"Width\"=dword:00000200\n\"Height\"=dword:0000012c\n\n"
        "[Software\\Quenlar\\other]\n\"Kept\"=\"yes\"\n";
    const qsizetype At = Store.indexOf("\n" + Damage.left(4)) + 1;
    Store.replace(At, Store.indexOf('\n', At) - At, Damage);
    const QString File = FEnvironment.Settings().StoreFile();
    WriteFileBytes(File, Store);

    TFormPtr Form = CreateForm();
    QCOMPARE(FErrors.size(), 1);
    QVERIFY2(FErrors[0].startsWith("The settings file \"" + File + "\" is damaged: " + Lost + " ("),
             qPrintable(FErrors[0]));
    const QString KeptAs = FErrors[0].section("keeps it as \"", 1).section('"', 0, 0);
    QVERIFY2(KeptAs.startsWith(File + ".damaged-"), qPrintable(FErrors[0]));
    QCOMPARE(Form->Height(), Height);
    QCOMPARE(ReadFileBytes(File), Store);

    Form->FormDestroy(Form.get());
    QCOMPARE(FErrors.size(), 1);
    QCOMPARE(ReadFileBytes(KeptAs), Store);
    TRegistry Saved;
    QVERIFY(Saved.OpenKeyReadOnly("\\Software\\Quenlar\\utiltest"));
    QCOMPARE(Saved.ReadInteger("Height"), Form->Height());
    QVERIFY(Saved.OpenKeyReadOnly("\\Software\\Quenlar\\other"));
    QCOMPARE(Saved.ReadString("Kept"), "yes");
  }

  void refusedSaveSaysWhy_data() {
    QTest::addColumn<QString>("Kind");
    QTest::addColumn<QString>("AtStart");  // the error shown at creation, empty for none
    QTest::addColumn<QString>("AtClose");  // the error shown when the save is refused, empty for none
    const QString NotSaved = "Failed to set data for 'Top'. The settings were not saved to \"%1\": ";
    const QString NotRead =
        "Cannot read the settings file \"%1\": %2. The settings cannot be saved until it can be read";
    const auto Text = [](int Code) { return QString::fromLocal8Bit(strerror(Code)); };
    QTest::newRow("full disk") << "full" << QString() << NotSaved + Text(EFBIG);
    QTest::newRow("dangling link") << "dangling" << QString() << NotSaved + "it is a link to \"%2\": " + Text(ENOENT);
    // Shown once: the save is refused for the cause the start showed.
    QTest::newRow("folder in its place") << "folder" << NotRead.arg("%1", Text(EISDIR)) << QString();
    QTest::newRow("link loop") << "loop" << NotRead.arg("%1", Text(ELOOP)) << QString();
  }
  // A save the store refuses says so at close, naming the file and the
  // system's reason after the designed text; one that the start already
  // explained is not shown again.
  void refusedSaveSaysWhy() {
    QFETCH(QString, Kind);
    QFETCH(QString, AtStart);
    QFETCH(QString, AtClose);
    const QString File = FEnvironment.Settings().StoreFile();
    const QString Gone = FEnvironment.Settings().Home() + "/gone/settings.reg";
    QVERIFY(QDir().mkpath(FEnvironment.Settings().StoreFolder()));
    if (Kind == "dangling")
      QCOMPARE(symlink(QFile::encodeName(Gone).constData(), QFile::encodeName(File).constData()), 0);
    if (Kind == "folder") QVERIFY(QDir().mkdir(File));
    if (Kind == "loop") QCOMPARE(symlink("settings.reg", QFile::encodeName(File).constData()), 0);
    const auto Expected = [&](const QString& Text) {
      return Text.isEmpty() ? QStringList() : QStringList{Text.arg(File, Gone)};
    };

    TFormPtr Form = CreateForm();
    QCOMPARE(FErrors, Expected(AtStart));
    FErrors.clear();
    {
      std::optional<TFileSizeLimit> FullDisk;
      if (Kind == "full") QVERIFY(FullDisk.emplace(16).Active());
      Application()->Protect([&] { Form->FormDestroy(Form.get()); });
    }
    QCOMPARE(FErrors, Expected(AtClose));
  }

  // A settings file its owner made read-only: the window says so when it
  // opens, naming the file; its close saves nothing, shows no box (it would
  // hold up the exit) and says so once on standard error; the file keeps
  // its content and its mode.
  void readOnlyStoreIsSaidAndKept() {
    {
      TFormPtr Form = CreateForm();
      Form->FormDestroy(Form.get());
    }
    const QString File = FEnvironment.Settings().StoreFile();
    QCOMPARE(chmod(QFile::encodeName(File).constData(), 0444), 0);
    const QByteArray Before = ReadFileBytes(File);

    TFormPtr Form = CreateForm();
    QCOMPARE(FErrors, QStringList{"The settings file \"" + File +
                                  "\" is read-only. The settings in it are used, but changes to them will not be "
                                  "saved"});
    FErrors.clear();
    Form->SetLeft(Form->Left() + 10);
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Failed to set data for 'Top'. The settings were not saved to \"" +
                                                  File + "\": the file is read-only"));
    Application()->Protect([&] { Form->FormDestroy(Form.get()); });
    QCOMPARE(FErrors, QStringList());
    QCOMPARE(ReadFileBytes(File), Before);
    struct stat Info {};
    QCOMPARE(::stat(QFile::encodeName(File).constData(), &Info), 0);
    QCOMPARE(Info.st_mode & 07777, mode_t(0444));
  }

  void setProgressChangesOnlyOnChange() {
    TFormPtr Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    Form->BeginProcessing();
    QCOMPARE(Form->Progress(), -1);
    QVERIFY(Form->SetProgress(0));
    QCOMPARE(Application()->Title(), "0.0%");
    QTRY_COMPARE(Form->windowTitle(), "0.0%");  // the window follows at display rate
    QVERIFY(Form->SetProgress(453));
    QCOMPARE(Application()->Title(), "45.3%");
    QCoreApplication::processEvents();

    int Paints = 0;
    struct TPaintCounter : QObject {
      int& Count;
      explicit TPaintCounter(int& C) : Count(C) {}
      bool eventFilter(QObject*, QEvent* Event) override {
        Count += Event->type() == QEvent::Paint;
        return false;
      }
    } Counter(Paints);
    Form->StatusBar->installEventFilter(&Counter);
    Application()->SetTitle("marker");
    QVERIFY(!Form->SetProgress(453));
    QCoreApplication::processEvents();
    QCOMPARE(Paints, 0);
    QCOMPARE(Application()->Title(), "marker");
    QVERIFY(Form->SetProgress(999));
    QVERIFY(Form->SetProgress(1000));
    QCOMPARE(Application()->Title(), "100.0%");
    QTRY_VERIFY(Paints > 0);
    QTRY_COMPARE(Form->windowTitle(), "100.0%");  // the last of quick changes is the one shown
    Form->EndProcessing();
  }

  void busyStateDisablesAllButStart() {
    TFormPtr Form = CreateForm();
    const QString IdleTitle = Application()->Title();
    Form->CloseButton->setEnabled(false);  // enabled again after, whatever it was
    Form->BeginProcessing();
    QVERIFY(Form->Processing());
    QCOMPARE(Form->StartButton->text(), "Abort");
    QCOMPARE(Form->StatusBar->PanelStyle(0), psOwnerDraw);
    QVERIFY(Form->StartButton->isEnabled());
    for (QWidget* Control : {static_cast<QWidget*>(Form->CloseButton), static_cast<QWidget*>(Form->AboutLabel),
                             static_cast<QWidget*>(Form->StatusBar), static_cast<QWidget*>(Form->HistoryBox)})
      QVERIFY2(!Control->isEnabled(), qPrintable(Control->objectName()));
    Form->SetProgress(10);
    Form->EndProcessing();
    QVERIFY(!Form->Processing());
    QCOMPARE(Form->StartButton->text(), "&Start");
    QCOMPARE(Form->StatusBar->PanelStyle(0), psText);
    QCOMPARE(Application()->Title(), IdleTitle);
    for (QWidget* Control : {static_cast<QWidget*>(Form->CloseButton), static_cast<QWidget*>(Form->AboutLabel),
                             static_cast<QWidget*>(Form->StatusBar), static_cast<QWidget*>(Form->HistoryBox)})
      QVERIFY2(Control->isEnabled(), qPrintable(Control->objectName()));
  }

  // The question does not block the window; its answer concerns the job it
  // was asked about, and a job that ended meanwhile is not aborted.
  void abortAsksFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("endedMeanwhile");
    QTest::addColumn<int>("aborts");
    QTest::newRow("yes") << "&Yes" << false << 1;
    QTest::newRow("cancel") << "Cancel" << false << 0;
    QTest::newRow("escape") << "escape" << false << 0;
    QTest::newRow("enter") << "enter" << false << 1;
    QTest::newRow("yes after the job ended") << "&Yes" << true << 0;
    QTest::newRow("yes after the job ended and another began") << "&Yes" << true << 0;
  }
  void abortAsksFirst() {
    QFETCH(QString, answer);
    QFETCH(bool, endedMeanwhile);
    QFETCH(int, aborts);
    TFormPtr Form = CreateForm();
    Form->KeepRunning = true;
    Form->show();
    Form->StartButton->click();
    QVERIFY(Form->Processing());
    Form->StartButton->click();  // Abort
    QPointer<QMessageBox> Box = Form->AbortQuestion();
    QVERIFY(Box);
    QVERIFY(QTest::qWaitForWindowExposed(Box));
    QCOMPARE(Box->windowModality(), Qt::NonModal);
    QVERIFY(Box->windowTitle() == "Confirm" && Box->text() == "You really want to abort?" &&
            Box->icon() == QMessageBox::Question && Box->buttons().size() == 2 && Box->defaultButton() &&
            Box->defaultButton()->text() == "&Yes" && Box->escapeButton() && Box->escapeButton()->text() == "Cancel");
    Form->StartButton->click();  // again: the same question, not a second one
    QCOMPARE(Form->AbortQuestion(), Box.data());
    if (endedMeanwhile) {
      Form->Finish();
      if (QString(QTest::currentDataTag()).contains("another")) Form->StartButton->click();
    }
    if (answer == "escape" || answer == "enter") {
      QTest::keyClick(Box, answer == "escape" ? Qt::Key_Escape : Qt::Key_Return);
    } else {
      for (QAbstractButton* Button : Box->buttons())
        if (Button->text() == answer) Button->click();
    }
    QTRY_VERIFY(!Box);
    QCOMPARE(Form->Aborts, aborts);
    const bool StillBusy = aborts == 0 && (!endedMeanwhile || QString(QTest::currentDataTag()).contains("another"));
    QCOMPARE(Form->Processing(), StillBusy);
    if (Form->Processing()) Form->Finish();
  }

  // Busy: Abort has the focus, so Space and Enter ask; Escape asks from
  // anywhere; idle again, the focus is back where it was.
  void keyboardDuringAJob() {
    TFormPtr Form = CreateForm();
    Form->KeepRunning = true;
    Form->show();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Form->HistoryBox->setFocus();
    QTest::keyClick(Form->HistoryBox, Qt::Key_Return);  // the window's default action
    QVERIFY(Form->Processing());
    QCOMPARE(QApplication::focusWidget(), Form->StartButton);
    for (const Qt::Key Key : {Qt::Key_Space, Qt::Key_Escape}) {
      QTest::keyClick(QApplication::focusWidget(), Key);
      QTRY_VERIFY(Form->AbortQuestion());
      QVERIFY(QTest::qWaitForWindowExposed(Form->AbortQuestion()));
      QTest::keyClick(Form->AbortQuestion(), Qt::Key_Escape);  // Cancel
      QTRY_VERIFY(!Form->AbortQuestion());
      QVERIFY(Form->Processing());
      Form->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    QTRY_VERIFY(Form->AbortQuestion());
    QVERIFY(QTest::qWaitForWindowExposed(Form->AbortQuestion()));
    QTest::keyClick(Form->AbortQuestion(), Qt::Key_Return);  // Yes
    QTRY_VERIFY(!Form->Processing());
    QCOMPARE(Form->Aborts, 1);
    QCOMPARE(Form->focusWidget(), Form->HistoryBox);
    // Idle, Escape asks nothing.
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    QVERIFY(!Form->AbortQuestion());
  }

  void progressPanelDrawing_data() {
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("filled");
    QTest::newRow("half") << 500 << 100 << 50;
    QTest::newRow("all") << 1000 << 100 << 100;
    QTest::newRow("none yet") << -1 << 100 << 0;
    QTest::newRow("truncated") << 333 << 100 << 33;
  }
  void progressPanelDrawing() {
    QFETCH(int, progress);
    QFETCH(int, width);
    QFETCH(int, filled);
    TFormPtr Form = CreateForm();
    Form->BeginProcessing();
    if (progress >= 0) Form->SetProgress(progress);
    QImage Image(width, 19, QImage::Format_RGB32);
    Image.fill(Qt::black);
    {
      QPainter Canvas(&Image);
      Form->StatusBarDrawPanel(Form->StatusBar, 0, Canvas, QRect(0, 0, width, 19));
    }
    const QColor Highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const QColor HighlightText = QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    QVERIFY(!Form->StatusBar->isEnabled());  // busy: the colours must not be the disabled ones
    // The bottom row lies below the text: bar colour over the done part, the other over the rest.
    QCOMPARE(CountColour(Image, 18, Highlight, 0, filled), filled);
    QCOMPARE(CountColour(Image, 18, HighlightText, filled, width), width - filled);
    // The percentage lies across the middle, drawn in the other side's colour.
    int TextPixels = 0;
    for (int Y = 1; Y < 17; ++Y)
      TextPixels += (filled - CountColour(Image, Y, Highlight, 0, filled)) +
                    (width - filled - CountColour(Image, Y, HighlightText, filled, width));
    // No value yet shows no percentage (never "-0.1%").
    QVERIFY(progress < 0 ? TextPixels == 0 : TextPixels > 0);
    Form->EndProcessing();
  }

  void progressPanelSkipsOtherPanelsAndEmptyRects() {
    TFormPtr Form = CreateForm();
    Form->BeginProcessing();
    Form->SetProgress(500);
    QImage Image(100, 19, QImage::Format_RGB32);
    Image.fill(Qt::black);
    const QImage Before = Image;
    {
      QPainter Canvas(&Image);
      Form->StatusBarDrawPanel(Form->StatusBar, 0, Canvas, QRect(0, 0, 0, 19));
      Form->StatusBarDrawPanel(Form->StatusBar, 1, Canvas, QRect(0, 0, 100, 19));
    }
    QCOMPARE(Image, Before);
    Form->EndProcessing();
  }

  // A panel's control kept usable during a job; the others are disabled
  // for the job and only those enabled before come back.
  void controlsKeptUsableWhileBusy() {
    TFormPtr Form = CreateForm();
    auto* Panel = new QWidget(Form.get());
    auto* Kept = new QPushButton(Panel);
    auto* Other = new QPushButton(Panel);
    auto* Off = new QPushButton(Panel);
    Off->setEnabled(false);
    Form->KeepRunning = true;
    Form->StartButton->click();
    Form->KeepUsableWhileBusy(Panel, {Kept});
    QVERIFY(Panel->isEnabled() && Kept->isEnabled() && !Other->isEnabled() && !Off->isEnabled());
    QVERIFY(!Form->CloseButton->isEnabled());
    Form->Finish();
    QVERIFY(Kept->isEnabled() && Other->isEnabled() && !Off->isEnabled());
  }

  // A second window of the program keeps the application's title as the main
  // window shows it, and shows its own job's progress in its own title; its
  // about link names the program, whose key its own begins with.
  void otherWindowsOfTheProgram() {
    TFormPtr Main = CreateForm();
    const QString Title = Application()->Title();
    TFormPtr Second(Application()->CreateForm<TTestForm>());
    Second->ProgramKey = QStringLiteral("utiltest\\Second");
    Second->KeepRunning = true;
    QCOMPARE(Application()->Title(), Title);
    QCOMPARE(Second->windowTitle(), Title);
    QVERIFY(!Second->IsMainWindow() && Main->IsMainWindow());
    Second->StartButton->click();
    Second->SetProgress(453);
    QCOMPARE(Second->windowTitle(), "45.3%");
    QCOMPARE(Application()->Title(), Title);
    Second->Finish();
    QCOMPARE(Second->windowTitle(), Title);
    Second->show();
    TUrlCatcher Catcher;
    QDesktopServices::setUrlHandler("https", &Catcher, "Open");
    QTest::mouseClick(Second->AboutLabel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(Catcher.Urls.value(0).query(), Versioned("prod=utiltest&ver=1.0.0", "prod=utiltest&ver="));
  }

  void aboutLinkOpensTheMakersPage() {
    TFormPtr Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    TLinkLabel* Label = Form->AboutLabel;
    TUrlCatcher Catcher;
    QDesktopServices::setUrlHandler("https", &Catcher, "Open");
    QTest::mouseMove(Label, QPoint(10, 10));
    QVERIFY(Label->font().underline());
    QTest::mouseClick(Label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QVERIFY(!Label->font().underline());
    QCOMPARE(Catcher.Urls.size(), 1);
    QCOMPARE(Catcher.Urls.first().toString(),
             AboutAddress + Versioned("?prod=utiltest&ver=1.0.0", "?prod=utiltest&ver="));
  }

  // Any derived window's controls share keys with the base window's: the
  // base window's come first, and the first enabled one acts.
  void accessKeysGoToTheFirstEnabledControl() {
    TFormPtr Form = CreateForm();
    auto* Stop = new QPushButton(QStringLiteral("&Stop"), Form.get());
    Stop->setGeometry(200, 220, 75, 25);
    int Stops = 0, Jobs = 0;
    connect(Stop, &QPushButton::clicked, [&] { ++Stops; });
    Form->Job = [&] { ++Jobs; };
    Form->show();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(Jobs, 1);
    QCOMPARE(Stops, 0);
    Form->StartButton->setEnabled(false);
    QTest::keyClick(Form.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(Jobs, 1);
    QCOMPARE(Stops, 1);
  }

  void storedSizeIsLimitedToTheScreen_data() {
    QTest::addColumn<int>("stored");
    QTest::newRow("far too large") << 0x7fffffff;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -5;
  }
  void storedSizeIsLimitedToTheScreen() {
    QFETCH(int, stored);
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey("\\Software\\Quenlar\\utiltest", true));
      Store.WriteInteger("Width", stored);
      Store.WriteInteger("Height", stored);
    }
    TFormPtr Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    const QRect Area = Form->screen()->availableGeometry();
    QVERIFY2(Form->Width() <= Area.width() && Form->Height() <= Area.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(Form->Width()).arg(Form->Height())));
    QVERIFY(Form->width() >= Form->minimumWidth() && Form->height() >= Form->minimumHeight());
  }

  void aboutLinkIsDeadWhileBusy() {
    TFormPtr Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    TLinkLabel* Label = Form->AboutLabel;
    const QPoint Inside = Label->geometry().topLeft() + QPoint(10, 10);
    QTest::mouseMove(Form->windowHandle(), QPoint(1, 1));  // Qt drops a move to where the pointer is
    QTest::mouseMove(Form->windowHandle(), Inside);
    QTRY_VERIFY(Label->Hovered());  // hovered when the job starts
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    TUrlCatcher Catcher;
    QDesktopServices::setUrlHandler("https", &Catcher, "Open");
    Form->KeepRunning = true;
    Form->StartButton->click();
    QVERIFY(!Label->Hovered());
    QTest::mouseMove(Form->windowHandle(), Inside + QPoint(3, 2));
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, Inside + QPoint(3, 2));
    QCoreApplication::processEvents();
    const bool UnderlinedWhileBusy = Label->font().underline();
    Form->Finish();
    QDesktopServices::unsetUrlHandler("https");
    QVERIFY(!UnderlinedWhileBusy);
    QVERIFY(Catcher.Urls.isEmpty());
  }

  // A box that opens while the pointer rests on the link answers to the mouse.
  void modalBoxTakesClicksWhileTheLinkIsHovered() {
    TFormPtr Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QTest::mouseMove(Form->windowHandle(), QPoint(1, 1));
    QTest::mouseMove(Form->windowHandle(), Form->AboutLabel->geometry().topLeft() + QPoint(10, 10));
    QTRY_VERIFY(Form->AboutLabel->Hovered());
    QMessageBox Box(QMessageBox::Critical, "Ombrisk", "Cannot open file", QMessageBox::Ok, Form.get());
    QAbstractButton* Ok = Box.button(QMessageBox::Ok);
    bool ClickedByMouse = false, GrabbedUnderTheBox = true;
    // Checked after the box has gone: a failure here must not leave it open.
    QTimer::singleShot(0, &Box, [&] {
      if (!QTest::qWaitForWindowExposed(&Box)) {
        Box.reject();
        return;
      }
      // A real X server would send every click to a grabbing window.
      GrabbedUnderTheBox = QWidget::mouseGrabber() != nullptr;
      QTest::mouseClick(Box.windowHandle(), Qt::LeftButton, Qt::NoModifier, Ok->mapTo(&Box, Ok->rect().center()));
      ClickedByMouse = Box.isHidden();
      Box.reject();  // in case the click went elsewhere
    });
    Box.exec();
    QVERIFY(!GrabbedUnderTheBox);
    QVERIFY(ClickedByMouse);
    QCOMPARE(Box.clickedButton(), Ok);
    QVERIFY(!Form->AboutLabel->Hovered());
  }

  // Shown, the window has its first focus on Start (the designed tab order
  // begins there), never on the link; the focus is seen from the start.
  void firstFocusIsStartNeverTheLink() {
    TFormPtr Form = CreateForm();
    Form->AboutLabel->setFocus();  // as Qt's focus chain would have it
    Form->show();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QCOMPARE(QApplication::focusWidget(), Form->StartButton);
    QVERIFY(Form->testAttribute(Qt::WA_KeyboardFocusChange));
  }

  // Ctrl+O asks the window to open files, never while busy; F1 shows one
  // About box with the program, its version, its licence and the versions
  // of the libraries it runs with; Ctrl+W closes, during a job as the close
  // button does.
  void keysBothWindowsShare() {
    TFormPtr Form = CreateForm();
    Form->KeepRunning = true;
    Form->show();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Form->FilesOpened, 1);

    QTest::keyClick(Form.get(), Qt::Key_F1);
    QPointer<TAboutBox> About = Form->AboutBox();
    QVERIFY(About);
    QVERIFY(QTest::qWaitForWindowExposed(About));
    QCOMPARE(About->windowTitle(), QStringLiteral("About Ombrisk"));
    QCOMPARE(About->NameLabel->text(), Versioned("Ombrisk 1.0.0 (build 3)", "Ombrisk"));
    QVERIFY2(About->LicenceLabel->text().startsWith("Copyright (C) 2026 Quenlar"),
             qPrintable(About->LicenceLabel->text()));
    QVERIFY(About->LicenceLabel->text().contains("freeware"));
    for (const QString& Library : {"Qt " + QString(qVersion()), QStringLiteral("Example 1.2")})
      QVERIFY2(About->LibrariesLabel->text().contains(Library), qPrintable(About->LibrariesLabel->text()));
    QVERIFY(!About->isModal());
    // The link opens the same page as the window's link.
    TUrlCatcher Catcher;
    QDesktopServices::setUrlHandler("https", &Catcher, "Open");
    About->LinkLabel->Activate();
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(Catcher.Urls.value(0).toString(), Form->AboutLinkAddress());
    // F1 again raises the box that is up.
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_F1);
    QCOMPARE(Form->AboutBox(), About.data());
    QTest::keyClick(About, Qt::Key_Escape);
    QTRY_VERIFY(!About);

    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Form->StartButton->click();
    QVERIFY(Form->Processing());
    QTest::keyClick(Form.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(Form->FilesOpened, 1);
    QTest::keyClick(Form.get(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!Form->isVisible());
    QCOMPARE(Form->Aborts, 1);
    QVERIFY(!Form->AbortQuestion());
  }

  // Closing says what the user wants: the job is aborted without a question,
  // also while the question is up, and the window closes at once.
  void closingWhileBusyAbortsWithoutAsking_data() {
    QTest::addColumn<bool>("questionUp");
    QTest::newRow("busy") << false;
    QTest::newRow("the abort question up") << true;
  }
  void closingWhileBusyAbortsWithoutAsking() {
    QFETCH(bool, questionUp);
    TFormPtr Form = CreateForm();
    Form->KeepRunning = true;
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    Form->StartButton->click();
    QPointer<QMessageBox> Question;
    if (questionUp) {
      Form->StartButton->click();
      Question = Form->AbortQuestion();
      QVERIFY(QTest::qWaitForWindowExposed(Question));
    }
    QVERIFY(Form->close());
    QVERIFY(!Form->isVisible());
    QVERIFY(!Form->Processing());
    QCOMPARE(Form->Aborts, 1);
    QTRY_VERIFY(!Question);
  }
};

DULO_TEST_MAIN(TestUtilMain)
#include "tst_utilmain.moc"
