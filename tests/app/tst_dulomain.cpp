#include <unistd.h>
#include <zlib.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QUrl>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include "calculation.h"
#include "commandline.h"
#include "contrast.h"
#include "digitsfield.h"
#include "dulomain.h"
#include "expectationreader.h"
#include "listmain.h"
#include "listmodel.h"
#include "muldiv.h"
#include "newslabel.h"
#include "numbertext.h"
#include "readingthread.h"
#include "registry.h"
#include "signature.h"
#include "statusbar.h"
#include "testkeyring.h"
#include "testwindows.h"
#include "verifier.h"

namespace {

QString ZlibCRC32(const QByteArray& Data) {
  const uLong Crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(Data.constData()), Data.size());
  return QStringLiteral("%1").arg(Crc, 8, 16, QLatin1Char('0')).toUpper();
}

// The window with a count of the runs it started.
class TProbeForm : public TDuloMainForm {
 public:
  int Starts = 0;
  void StartProcessing() override {
    ++Starts;
    TDuloMainForm::StartProcessing();
  }
};

using TFormPtr = std::unique_ptr<TProbeForm>;

QList<TListMainForm*> OpenListWindows() {
  QList<TListMainForm*> Found;
  for (QWidget* Window : QApplication::topLevelWidgets())
    if (auto* List = qobject_cast<TListMainForm*>(Window)) Found << List;
  return Found;
}

// Counts the paint events a widget gets while it lives.
class TPaintCounter : public QObject {
 public:
  TPaintCounter(QWidget* Widget, int& Count) : FCount(Count) { Widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* Event) override {
    FCount += Event->type() == QEvent::Paint;
    return false;
  }

 private:
  int& FCount;
};

// The sanitizers slow a window's teardown several times over.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr int SlowDown = 5;
#else
constexpr int SlowDown = 1;
#endif

// A read that blocks, as on a stalled network share, until released: the
// run's seam before each read, at one offset.
class TBlockedRead {
 public:
  ~TBlockedRead() { Release(); }
  std::function<void(int64_t)> At(int64_t Offset) {
    return [this, Offset](int64_t ReadAt) {
      if (ReadAt != Offset) return;
      FBlocked.set_value();
      FRelease.wait();
    };
  }
  bool WaitBlocked() { return FBlockedFuture.wait_for(std::chrono::seconds(60)) == std::future_status::ready; }
  void Release() {
    if (!FReleased.exchange(true)) FReleasePromise.set_value();
  }
  bool Released() const { return FReleased; }

 private:
  std::promise<void> FBlocked;
  std::future<void> FBlockedFuture = FBlocked.get_future();
  std::promise<void> FReleasePromise;
  std::shared_future<void> FRelease = FReleasePromise.get_future().share();
  std::atomic<bool> FReleased = false;
};

// Whether Digits hex digits of the widest kind show whole in Field, as the
// field itself lays them out: with the cursor at their end it would scroll
// if they did not fit, and the end would then lie closer to the start than
// the text is long.
bool DigitsFit(QLineEdit* Field, int Digits, QString* Why) {
  QChar Widest = u'0';
  for (const QChar Digit : QStringLiteral("0123456789ABCDEF"))
    if (Field->fontMetrics().horizontalAdvance(Digit) > Field->fontMetrics().horizontalAdvance(Widest)) Widest = Digit;
  const QString Saved = Field->text(), Text(Digits, Widest);
  const auto CursorAt = [Field](int Position) {
    Field->setCursorPosition(Position);
    Field->repaint();  // a line edit scrolls to its cursor when it paints
    return Field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  };
  Field->setText(Text);
  const int End = CursorAt(int(Text.size())), Start = CursorAt(0);
  Field->setText(Saved);
  const int Advance = Field->fontMetrics().horizontalAdvance(Text);
  *Why = QStringLiteral("%1: %2 digits, %3 px, shown over %4 px")
             .arg(Field->objectName())
             .arg(Digits)
             .arg(Advance)
             .arg(End - Start);
  return End - Start >= Advance;
}

// Whether Digits hex digits of the widest kind show whole in Field: on two
// lines, the first of 64, nothing to scroll either way.
bool TwoLinesFit(TDigitsField* Field, int Digits, QString* Why) {
  QChar Widest = u'0';
  for (const QChar Digit : QStringLiteral("0123456789ABCDEF"))
    if (Field->fontMetrics().horizontalAdvance(Digit) > Field->fontMetrics().horizontalAdvance(Widest)) Widest = Digit;
  const QString Saved = Field->text();
  Field->setText(QString(Digits, Widest));
  QTextLayout* Layout = Field->document()->firstBlock().layout();
  const int Lines = Layout->lineCount();
  const int First = Lines > 0 ? Layout->lineAt(0).textLength() : 0;
  const qreal Wide = Field->document()->documentLayout()->documentSize().width();
  const int Scrolls = Field->verticalScrollBar()->maximum() + Field->horizontalScrollBar()->maximum();
  Field->setText(Saved);
  *Why = QStringLiteral("%1: %2 lines, the first of %3 digits, %4 px wide in %5, scrolls %6")
             .arg(Field->objectName())
             .arg(Lines)
             .arg(First)
             .arg(Wide)
             .arg(Field->viewport()->width())
             .arg(Scrolls);
  return Lines == 2 && First == 64 && Wide <= Field->viewport()->width() && Scrolls == 0;
}

// Every caption twice as long, as a translation may make it: check boxes,
// labels and buttons (not the "..." of the browse buttons, which is no word).
void DoubleCaptions(QWidget* Window) {
  for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>())
    if (Button->text() != QLatin1String("...")) Button->setText(Button->text() + QString(Button->text()).remove('&'));
  for (QLabel* Label : Window->findChildren<QLabel*>())
    if (!Label->text().isEmpty()) Label->setText(Label->text() + QString(Label->text()).remove('&'));
}

// Where the designed controls stand at the design font (8 points, 96 dpi),
// in the window, as the design placed them.
struct TDesigned {
  const char* Name;
  QRect Place;
};
const TDesigned DesignedPlaces[] = {
    {"FileLabel", {16, 16, 54, 14}},      {"FileEdit", {16, 32, 566, 22}},
    {"FileButton", {590, 32, 25, 22}},    {"CRC32Box", {16, 72, 75, 17}},
    {"CRC32Edit", {95, 72, 80, 22}},      {"MD5Box", {16, 96, 75, 17}},
    {"MD5Edit", {95, 96, 258, 22}},       {"SHABox", {16, 120, 75, 17}},
    {"SHAEdit", {95, 120, 321, 22}},      {"SHA256Box", {16, 144, 75, 17}},
    {"SHA256Edit", {95, 144, 520, 22}},   {"SHA512Box", {16, 168, 75, 17}},
    {"SHA512Edit", {95, 168, 520, 34}},   {"BLAKE2bBox", {16, 204, 75, 17}},
    {"BLAKE2bEdit", {95, 204, 520, 34}},  {"ExpectedLabel", {16, 244, 75, 14}},
    {"ExpectedEdit", {95, 240, 487, 22}}, {"ExpectedButton", {590, 240, 25, 22}},
    {"VerdictIcon", {95, 264, 16, 16}},   {"VerdictLabel", {115, 264, 500, 16}},
    {"SignatureIcon", {95, 284, 16, 16}}, {"SignatureLabel", {115, 284, 500, 42}},
    {"StartButton", {8, 342, 75, 25}},    {"CloseButton", {96, 342, 75, 25}},
    {"AboutLabel", {477, 342, 145, 28}},  {"StatusBar", {0, 376, 632, 19}},
};

// Picks the entry with Key (its access key, or an arrow, Space or Enter)
// in the menu that is up next, when it comes.
void AnswerNextMenu(const QList<int>& Keys) {
  QTimer::singleShot(0, [Keys] {
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!QTest::qWaitFor([&] { return (Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 5000))
      return;
    for (const int Key : Keys) QTest::keyClick(Menu, Qt::Key(Key));
    if (Menu->isVisible()) Menu->close();
  });
}

}  // namespace

class TestDuloMain : public QObject {
  Q_OBJECT

  TWindowTestEnvironment FEnvironment;
  QStringList& FErrors = FEnvironment.Errors;
  TTestFiles FFiles;

  static TFormPtr CreateForm() { return CreateTestWindow<TProbeForm>(); }
  static TFormPtr CreateActiveForm() { return CreateActiveTestWindow<TProbeForm>(); }
  // A file large enough for many pieces, cheap to make: sparse.
  QString LargeFile() {
    const QString Path = FFiles.Path("large.bin");
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || !File.resize(256 << 20)) qFatal("cannot make the large file");
    return Path;
  }
  // Starts a run and handles the window's events until it has ended.
  static void Run(TDuloMainForm& Form, const QString& FileName) {
    Form.FileEdit->setEditText(FileName);
    Form.StartButton->click();
    WaitIdle(Form);
  }
  static void WaitIdle(TDuloMainForm& Form) {
    if (!QTest::qWaitFor([&] { return !Form.Processing(); }, 120000)) QFAIL("the run did not end");
  }

 private slots:
  void init() { FEnvironment.Begin(); }
  void cleanup() { FEnvironment.End(); }

  void resultsInTheFields_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("status");
    QTest::newRow("empty") << QByteArray() << " Processed 0 bytes for 0:00";
    QTest::newRow("check string") << QByteArray("123456789") << " Processed 9 bytes for 0:0";
    QTest::newRow("one piece") << RandomBytes(65536, 1) << " Processed 65,536 bytes for 0:0";
    QTest::newRow("two pieces") << RandomBytes(65537, 2) << " Processed 65,537 bytes for 0:0";
    QTest::newRow("a few MiB") << RandomBytes(5 << 20, 3) << " Processed 5,242,880 bytes for 0:0";
  }
  void resultsInTheFields() {
    QFETCH(QByteArray, data);
    QFETCH(QString, status);
    TFormPtr Form = CreateForm();
    Form->SHA512Box->setChecked(true);
    Form->BLAKE2bBox->setChecked(true);
    Run(*Form, FFiles.Write(QTest::currentDataTag(), data));
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    QCOMPARE(Form->CRCEdit->text(), ZlibCRC32(data));
    QCOMPARE(Form->MD5Edit->text(), OpenSSLDigestHex("MD5", data));
    QCOMPARE(Form->SHAEdit->text(), OpenSSLDigestHex("SHA1", data));
    QCOMPARE(Form->SHA256Edit->text(), OpenSSLDigestHex("SHA256", data));
    QCOMPARE(Form->SHA512Edit->text(), OpenSSLDigestHex("SHA512", data));
    QCOMPARE(Form->BLAKE2bEdit->text(), OpenSSLDigestHex("BLAKE2B512", data));
    QVERIFY2(Form->StatusBar->PanelText(1).startsWith(status), qPrintable(Form->StatusBar->PanelText(1)));
    QVERIFY(!Form->Processing());
    QCOMPARE(Form->StartButton->text(), "&Start");
  }

  void onlySHA1EmptiesTheOtherFields() {
    TFormPtr Form = CreateForm();
    Form->CRCEdit->setText("old");
    Form->MD5Edit->setText("old");
    Form->CRCBox->setChecked(false);
    Form->MD5Box->setChecked(false);
    QVERIFY(!Form->CRCEdit->isEnabled());
    QVERIFY(!Form->MD5Edit->isEnabled());
    Run(*Form, FFiles.Write("check", "123456789"));
    QCOMPARE(Form->CRCEdit->text(), QString());
    QCOMPARE(Form->MD5Edit->text(), QString());
    QCOMPARE(Form->SHAEdit->text(), "F7C3BC1D808E04732ADF679965CCC34CA7AE3441");
  }

  // A first start calculates what it always did: CRC32, MD5, SHA-1 and
  // SHA-256; it shows the designed rows, and no other.
  void firstStartDefaults() {
    TFormPtr Form = CreateForm();
    for (QCheckBox* Box : {Form->CRCBox, Form->MD5Box, Form->SHABox, Form->SHA256Box}) QVERIFY(Box->isChecked());
    QCOMPARE(Form->SelectedChecksums(),
             ChecksumBit(ckCRC32) | ChecksumBit(ckMD5) | ChecksumBit(ckSHA1) | ChecksumBit(ckSHA256));
    QCOMPARE(Form->SelectedChecksums(), FirstStartChecksums());
    QVERIFY(!Form->SHA512Edit->isEnabled() && !Form->BLAKE2bEdit->isEnabled());
    for (const TChecksumKind& Kind : Checksums) {
      QCOMPARE(Form->RowShown(Kind.Checksum), Kind.DesignedRow);
      QCOMPARE(Form->ChecksumAction(Kind.Checksum)->isChecked(), Kind.FirstStart);
    }
    QCOMPARE(Form->FileEdit->count(), 0);
    QCOMPARE(Form->FileEdit->currentText(), QString());
    QVERIFY(Form->StartButton->isEnabled());
    QCOMPARE(Form->windowTitle(), Application()->Title());
  }

  // The About box names the libraries the checks run on, as they report
  // themselves.
  void aboutNamesTheLibraries() {
    TFormPtr Form = CreateForm();
    const QString Libraries = Form->LibrariesUsed().join(", ");
    for (const QString& Library :
         {"Qt " + QString(qVersion()), QStringLiteral("OpenSSL 3."), QStringLiteral("GPGME 1.")})
      QVERIFY2(Libraries.contains(Library), qPrintable(Libraries));
  }

  void noAlgorithmNoStartAcrossARestart() {
    {
      TFormPtr Form = CreateForm();
      Form->CRCBox->setChecked(false);
      Form->MD5Box->setChecked(false);
      QVERIFY(Form->StartButton->isEnabled());
      Form->SHABox->setChecked(false);
      QVERIFY(Form->StartButton->isEnabled());
      Form->SHA256Box->setChecked(false);
      QVERIFY(!Form->StartButton->isEnabled());
      for (QCheckBox* Box : {Form->SHA512Box, Form->BLAKE2bBox}) {
        Box->setChecked(true);
        QVERIFY(Form->StartButton->isEnabled());
        Box->setChecked(false);
        QVERIFY(!Form->StartButton->isEnabled());
      }
      Form->FormDestroy(Form.get());
    }
    TFormPtr Again = CreateForm();
    for (QCheckBox* Box : {Again->CRCBox, Again->MD5Box, Again->SHABox, Again->SHA256Box}) QVERIFY(!Box->isChecked());
    QVERIFY(!Again->StartButton->isEnabled());
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo"));
    QStringList Names;
    Store.GetValueNames(Names);
    QStringList Options;
    for (const TChecksumKind& Kind : Checksums) Options << Kind.OptionName;
    QCOMPARE(Names.mid(Names.indexOf("CRC32")), Options);
    for (const QString& Name : Names.mid(Names.indexOf("CRC32"))) QCOMPARE(Store.ReadInteger(Name), 0);
  }

  void historyAndOptionsSurviveARestart() {
    const QString First = FFiles.Write("first.bin", "1");
    const QString Second = FFiles.Write("second.bin", "2");
    {
      TFormPtr Form = CreateForm();
      Form->MD5Box->setChecked(false);
      Form->SHA512Box->setChecked(true);
      Run(*Form, First);
      Run(*Form, Second);
      Run(*Form, First);  // already in the list: not again, not moved
      Form->FormDestroy(Form.get());
    }
    TFormPtr Again = CreateForm();
    QVERIFY(!Again->MD5Box->isChecked());
    QVERIFY(Again->CRCBox->isChecked());
    QVERIFY(Again->SHA512Box->isChecked() && Again->SHA512Edit->isEnabled());
    QVERIFY(!Again->BLAKE2bBox->isChecked());
    QCOMPARE(ComboItems(Again->FileEdit), (QStringList{Second, First}));
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo"));
    QCOMPARE(Store.ReadInteger("SHA512"), 1);
    QCOMPARE(Store.ReadInteger("BLAKE2b"), 0);
  }

  // Every checksum of the table has its row: a box with its caption, a field
  // named for it (on two lines beyond a line of digits), a checkable entry
  // in More checksums, in the table's order, and its value in the settings.
  void everyChecksumHasItsRow() {
    TFormPtr Form = CreateForm();
    Form->TurnOn(AllChecksums);
    const QList<QAction*> Entries = Form->MoreMenu->actions();
    QCOMPARE(Entries.size(), ChecksumCount);
    for (qsizetype I = 0; I < ChecksumCount; ++I) {
      const TChecksumKind& Kind = Checksums[size_t(I)];
      QCheckBox* Box = Form->ChecksumBox(Kind.Checksum);
      QVERIFY2(Box && Box->text() == Kind.Caption, Kind.Name);
      QVERIFY2(Form->RowShown(Kind.Checksum) && Box->isChecked(), Kind.Name);
      QWidget* Field = Form->ChecksumField(Kind.Checksum);
      QVERIFY2(Field && Field->isVisibleTo(Form.get()) && Field->isEnabled(), Kind.Name);
      QCOMPARE(Field->accessibleName(), QString(Kind.Name) + " checksum");
      QCOMPARE(qobject_cast<TDigitsField*>(Field) != nullptr, Kind.Digits > DigitsPerLine);
      QCOMPARE(Entries.at(I), Form->ChecksumAction(Kind.Checksum));
      QCOMPARE(Entries.at(I)->text(), QString(Kind.Caption));
      QVERIFY(Entries.at(I)->isCheckable() && Entries.at(I)->isChecked());
    }
    QCOMPARE(Form->SelectedChecksums(), AllChecksums);
    Form->FormDestroy(Form.get());
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo"));
    for (const TChecksumKind& Kind : Checksums) QCOMPARE(Store.ReadInteger(Kind.OptionName), 1);
  }

  // More checksums by keys alone: Alt+R opens its menu, BLAKE3's access key
  // there turns it on (its row shows ticked below the designed ones, and
  // the window grows by it); Space on the button opens it again, the arrows
  // and Space turn BLAKE3 off, and the window is as it was.
  void rowTurnedOnAndOffByKeyboard() {
    TFormPtr Form = CreateActiveForm();
    const QSize Before = Form->size();
    const int ExpectedAt = Form->ExpectedEdit->y();
    QWidget* Field = Form->ChecksumField(ckBLAKE3);
    AnswerNextMenu({Qt::Key_K});
    QTest::keyClick(Form.get(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(Form->ChecksumBox(ckBLAKE3)->isChecked());
    QVERIFY(Form->ChecksumAction(ckBLAKE3)->isChecked());
    QTRY_VERIFY(Field->isVisible() && Field->isEnabled());
    QTRY_VERIFY(Form->ExpectedEdit->y() > ExpectedAt);
    QVERIFY(Field->y() > Form->BLAKE2bEdit->geometry().bottom() &&
            Field->geometry().bottom() < Form->ExpectedEdit->y());
    QCOMPARE(Form->height() - Before.height(), Form->ExpectedEdit->y() - ExpectedAt);
    QCOMPARE(Form->width(), Before.width());

    // Opened by a key, the menu starts on its first entry.
    QList<int> Keys;
    for (const TChecksumKind& Kind : Checksums) {
      if (Kind.Checksum == ckBLAKE3) break;
      Keys << Qt::Key_Down;
    }
    // The offscreen platform leaves no window active, nor a focus, once a popup has gone.
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Form->MoreButton->setFocus();
    AnswerNextMenu(Keys << Qt::Key_Space);
    QTest::keyClick(Form->MoreButton, Qt::Key_Space);
    QTRY_VERIFY(!Form->ChecksumBox(ckBLAKE3)->isChecked());
    QTRY_VERIFY(!Field->isVisible());
    QTRY_COMPARE(Form->size(), Before);
    QCOMPARE(Form->ExpectedEdit->y(), ExpectedAt);
  }

  // The rows turned on come back at the next start, each checksum's choice
  // in the settings as 0 or 1 under its name; the window comes back at its
  // size, not grown again by the rows.
  void chosenRowsSurviveARestart() {
    QSize Size;
    {
      TFormPtr Form = CreateActiveForm();
      Form->TurnOn(ChecksumBit(ckBLAKE3) | ChecksumBit(ckXXH128));
      Form->SHA256Box->setChecked(false);
      QTRY_VERIFY(Form->ChecksumField(ckXXH128)->isVisible());
      Size = Form->size();
      Form->FormDestroy(Form.get());
    }
    {
      TRegistry Store;
      QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo"));
      for (const auto& [Option, Value] :
           {std::pair{"BLAKE3", 1}, {"XXH128", 1}, {"XXH3", 0}, {"SHA256", 0}, {"MD5", 1}})
        QCOMPARE(Store.ReadInteger(Option), Value);
    }
    TFormPtr Again = CreateActiveForm();
    QVERIFY(Again->RowShown(ckBLAKE3) && Again->ChecksumBox(ckBLAKE3)->isChecked());
    QVERIFY(Again->RowShown(ckXXH128) && !Again->RowShown(ckXXH3));
    QVERIFY(!Again->SHA256Box->isChecked() && Again->RowShown(ckSHA256));
    QCOMPARE(Again->size(), Size);
  }

  // No two controls share an access key, but Start and SHA-1's box (Alt+S
  // starts when the window can start): with every row shown and both offers
  // up. Nor two entries of More checksums.
  void accessKeysAreUnique() {
    TFormPtr Form = CreateForm();
    Form->TurnOn(AllChecksums);
    Form->CalculateButton->show();
    Form->CheckListButton->setText("Check the file it &lists");
    Form->CheckListButton->show();
    QMap<QString, QStringList> Users;
    for (QWidget* Control : Form->findChildren<QWidget*>()) {
      QString Caption;
      if (auto* Button = qobject_cast<QAbstractButton*>(Control)) Caption = Button->text();
      if (auto* Label = qobject_cast<QLabel*>(Control); Label && Label->buddy()) Caption = Label->text();
      const QKeySequence Key = QKeySequence::mnemonic(Caption);
      if (!Key.isEmpty()) Users[Key.toString()] << Control->objectName();
    }
    for (auto It = Users.cbegin(); It != Users.cend(); ++It)
      if (It.value().size() > 1)
        QVERIFY2(It.value() == (QStringList{"StartButton", "SHABox"}),
                 qPrintable(It.key() + ": " + It.value().join(", ")));
    QSet<QString> Entries;
    for (QAction* Entry : Form->MoreMenu->actions()) {
      const QString Key = QKeySequence::mnemonic(Entry->text()).toString();
      QVERIFY2(!Key.isEmpty() && !Entries.contains(Key), qPrintable(Entry->text()));
      Entries << Key;
    }
  }

  void loadFailuresKeepTheStoreAside_data() {
    QTest::addColumn<QByteArray>("Fault");  // the line that takes the place of Fault's name in the store
    QTest::addColumn<QString>("Error");     // how the error at start begins
    QTest::addColumn<int>("SHA");           // what the new store holds
    QTest::addColumn<QStringList>("History");
    QStringList Old;
    for (int I = 0; I < 20; ++I) Old << QStringLiteral("/data/old %1.iso").arg(I);
    const QString NotWhole = "could not be read whole. It is left as it is; the next save keeps it as \"";
    // SHA and the history were not loaded; the save writes the default and
    // keeps the history entries that it finds in the store.
    QTest::newRow("wrong type in the main key")
        << QByteArray("\"Top\"=hex:01") << "Invalid data type for 'Top'. The settings file \"%1\" " + NotWhole << 1
        << QStringList{"new"} + Old;
    // Entries from "5" on were not loaded; the save keeps those of text type.
    QTest::newRow("wrong type in the history")
        << QByteArray("\"5\"=dword:00000001") << "Invalid data type for '5'. The settings file \"%1\" " + NotWhole << 0
        << QStringList{"new"} + Old.mid(0, 5) + Old.mid(6);
    // Only that line is lost: the options and the whole history load, and
    // the save writes them again.
    QTest::newRow("damaged line") << QByteArray("\"Left\"=dword:")
                                  << "The settings file \"%1\" is damaged: line 5 could not be read (dword: must be "
                                     "followed by"
                                  << 0 << QStringList{"new"} + Old;
  }
  // A store that cannot be loaded whole is reported at start, left as it is,
  // and kept byte for byte before the close writes the window's save. The
  // settings folder's name holds %1%2: the messages name it as it is.
  void loadFailuresKeepTheStoreAside() {
    QFETCH(QByteArray, Fault);
    QFETCH(QString, Error);
    QFETCH(int, SHA);
    QFETCH(QStringList, History);
    FEnvironment.UseSettingsFolder("config %1%2");
    const QString File = FEnvironment.Settings().StoreFile();
    QByteArray Store = "Ombrisk settings store, version 1\n\n[Software\\Quenlar\\dulo]\n";
    for (const char* Name : {"Top", "Left", "Width", "Height"}) Store += '"' + QByteArray(Name) + "\"=dword:00000100\n";
    Store += "\"State\"=dword:00000000\n\"CRC32\"=dword:00000001\n\"MD5\"=dword:00000001\n\"SHA\"=dword:00000000\n";
    Store += "\n[Software\\Quenlar\\dulo\\FileName]\n";
    for (int I = 0; I < 20; ++I) Store += QStringLiteral("\"%1\"=\"/data/old %1.iso\"\n").arg(I).toUtf8();
    const QByteArray Name = Fault.left(Fault.indexOf('='));
    const qsizetype At = Store.indexOf(Name + '=', Store.indexOf(Fault.startsWith("\"5") ? "FileName" : "dulo]"));
    Store.replace(At, Store.indexOf('\n', At) - At, Fault);
    WriteFileBytes(File, Store);

    TFormPtr Form = CreateForm();
    QCOMPARE(FErrors.size(), 1);
    QVERIFY2(FErrors[0].startsWith(Error.arg(File)), qPrintable(FErrors[0]));
    const QString KeptAs = FErrors[0].section('"', 3, 3);
    QVERIFY2(KeptAs.startsWith(File + ".damaged-"), qPrintable(FErrors[0]));
    QCOMPARE(ReadFileBytes(File), Store);

    const QString New = FFiles.Write("new", "x");
    Form->FileEdit->setEditText("");
    QTest::keyClicks(Form->FileEdit, New);
    QTest::mouseClick(Form->StartButton, Qt::LeftButton);
    WaitIdle(*Form);
    QCOMPARE(Form->CRCEdit->text(), "8CDC1683");
    Form->FormDestroy(Form.get());
    QCOMPARE(ReadFileBytes(KeptAs), Store);
    TRegistry Saved;
    QVERIFY(Saved.OpenKeyReadOnly("\\Software\\Quenlar\\dulo"));
    QCOMPARE(Saved.ReadInteger("Top"), Form->Top());
    QCOMPARE(Saved.ReadInteger("SHA"), SHA);
    QVERIFY(Saved.OpenKeyReadOnly("FileName"));
    QStringList Names, Entries;
    Saved.GetValueNames(Names);
    for (const QString& Value : Names) Entries << Saved.ReadString(Value);
    History.replace(0, New);
    QCOMPARE(Entries, History);
  }

  // A save the disk refuses part way (a file size limit, which binds root
  // too) is shown naming the save's first value and writes nothing of it.
  void refusedSaveWritesNothing() {
    TFormPtr Form = CreateForm();
    Form->FormDestroy(Form.get());
    const QString File = FEnvironment.Settings().StoreFile();
    const QByteArray Before = ReadFileBytes(File);
    Form->SHABox->setChecked(false);
    Form->FileEdit->addItem(QString(8192, u'x'));
    {
      const TFileSizeLimit FullDisk(4096);
      QVERIFY(FullDisk.Active());
      Application()->Protect([&] { Form->FormDestroy(Form.get()); });
    }
    QCOMPARE(FErrors, QStringList{"Failed to set data for 'Top'. The settings were not saved to \"" + File +
                                  "\": " + QString::fromLocal8Bit(strerror(EFBIG))});
    QCOMPARE(ReadFileBytes(File), Before);
    QCOMPARE(QDir(FEnvironment.Settings().StoreFolder()).entryList({".dulo-*"}, QDir::Files | QDir::Hidden),
             QStringList());
  }

  void twoWindowsInTwoProcesses_data() {
    QTest::addColumn<bool>("AtOnce");
    QTest::addColumn<int>("Rounds");
    QTest::newRow("closed at once") << true << 4;
    QTest::newRow("closed one after the other") << false << 1;
  }
  // Two windows, each in its own process on the same store with a history,
  // each checks a file of its own and closes: every entry of both is in the
  // history afterwards, and so is every entry it held before.
  void twoWindowsInTwoProcesses() {
    QFETCH(bool, AtOnce);
    QFETCH(int, Rounds);
    QStringList Expected{"/data/before 0.iso", "/data/before 1.iso"};
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey("\\Software\\Quenlar\\dulo\\FileName", true));
      Store.WriteString("0", Expected[0]);
      Store.WriteString("1", Expected[1]);
    }
    for (int Round = 0; Round < Rounds; ++Round) {
      QProcess A, B;
      const QString FileA = FFiles.Write(QStringLiteral("a%1").arg(Round), "a");
      const QString FileB = FFiles.Write(QStringLiteral("b%1").arg(Round), "b");
      A.start(WINDOW_HELPER, {FileA});
      B.start(WINDOW_HELPER, {FileB});
      for (QProcess* Window : {&A, &B}) {
        QVERIFY(Window->waitForReadyRead(30000));
        QCOMPARE(Window->readLine(), "ready\n");
      }
      A.write("close\n");
      if (AtOnce) B.write("close\n");
      QVERIFY(A.waitForFinished(30000));
      if (!AtOnce) B.write("close\n");
      QVERIFY(B.waitForFinished(30000));
      for (QProcess* Window : {&A, &B}) {
        // Whole, for a sanitizer's report: a failure message is cut short.
        if (Window->exitCode() != 0) std::fputs(Window->readAllStandardError().constData(), stderr);
        QCOMPARE(Window->exitCode(), 0);
      }
      Expected << FileA << FileB;
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo\\FileName"));
    QStringList Names, Entries;
    Store.GetValueNames(Names);
    for (const QString& Name : Names) Entries << Store.ReadString(Name);
    QCOMPARE(Entries.size(), Expected.size());
    for (const QString& Entry : Expected) QVERIFY2(Entries.contains(Entry), qPrintable(Entry));
  }

  void fileNameFromTheCommandLine_data() {
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("options skipped") << QByteArrayList{"dulo", "-x", "file.bin"} << "file.bin";
    QTest::newRow("absolute path") << QByteArrayList{"dulo", "/data/disk image.iso"} << "/data/disk image.iso";
    QTest::newRow("option alone") << QByteArrayList{"dulo", "-x"} << "";
    QTest::newRow("first name wins") << QByteArrayList{"dulo", "a.bin", "b.bin"} << "a.bin";
    QTest::newRow("after --") << QByteArrayList{"dulo", "--", "-name.bin"} << "-name.bin";
    QTest::newRow("empty skipped") << QByteArrayList{"dulo", "", "c.bin"} << "c.bin";
    QTest::newRow("program only") << QByteArrayList{"dulo"} << "";
  }
  void fileNameFromTheCommandLine() {
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, fileName);
    QCOMPARE(FileNameArgument(arguments), fileName);
  }

  // One file goes into the name box; several files, or a folder, open the
  // list window at work on them; anything but local files is refused.
  void droppedFiles() {
    TFormPtr Form = CreateForm();
    const auto Drop = [&](const QList<QUrl>& Urls) {
      QMimeData Data;
      Data.setUrls(Urls);
      QDragEnterEvent Enter(QPoint(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form.get(), &Enter);
      if (!Enter.isAccepted()) return false;
      QDropEvent Dropped(QPointF(50, 50), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form.get(), &Dropped);
      return true;
    };
    const QString Dropped = FFiles.Write("dropped/name.bin", "x");
    const QString Other = FFiles.Write("dropped/other.bin", "123456789");
    QVERIFY(Drop({QUrl::fromLocalFile(Dropped)}));
    QCOMPARE(Form->FileEdit->currentText(), Dropped);
    QVERIFY(OpenListWindows().isEmpty());

    for (const QList<QUrl>& Urls : {QList<QUrl>{QUrl::fromLocalFile(Dropped), QUrl::fromLocalFile(Other)},
                                    QList<QUrl>{QUrl::fromLocalFile(FFiles.Path("dropped"))}}) {
      QVERIFY(Drop(Urls));
      QCOMPARE(Form->FileEdit->currentText(), Dropped);
      QCOMPARE(OpenListWindows().size(), 1);
      QPointer<TListMainForm> List = OpenListWindows().first();
      QTRY_VERIFY(!List->Processing());
      QCOMPARE(List->Model->rowCount(), 2);
      QCOMPARE(List->Model->index(1, List->Model->ColumnOf(TListModel::ckDigest, ckCRC32)).data().toString(),
               "CBF43926");
      List->close();
      QTRY_VERIFY(!List);
    }
    QVERIFY(!Drop({QUrl("https://example.org/disk.iso")}));
    QCOMPARE(Form->FileEdit->currentText(), Dropped);
  }

  // A checksum file named in the box is offered for checking, once the name
  // rests; one click opens the list window checking what it lists, and
  // nothing happens without it.
  void checksumFileOffered() {
    const QString Folder = FFiles.Path("offered");
    FFiles.Write("offered/a.iso", "a");
    FFiles.Write("offered/b.iso", "b");
    QProcess Tool;
    Tool.setWorkingDirectory(Folder);
    Tool.start("sha256sum", {"a.iso", "b.iso"});
    QVERIFY(Tool.waitForFinished() && Tool.exitCode() == 0);
    const QString Sums = FFiles.Write("offered/SHA256SUMS", Tool.readAllStandardOutput());
    TFormPtr Form = CreateActiveForm();
    Form->FileEdit->clearEditText();
    Form->FileEdit->setFocus();
    QTest::keyClicks(Form->FileEdit, Sums);
    QTRY_VERIFY(Form->CheckListButton->isVisible());
    QCOMPARE(Form->CheckListButton->text(), "Check the 2 files it &lists");
    QVERIFY(OpenListWindows().isEmpty());
    // Another name takes the offer away at once; not a checksum file, none comes.
    QTest::keyClick(Form->FileEdit, Qt::Key_Backspace);
    QVERIFY(!Form->CheckListButton->isVisible());
    QTest::keyClicks(Form->FileEdit, "S");
    QTRY_VERIFY(Form->CheckListButton->isVisible());
    QTest::keyClick(Form.get(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(OpenListWindows().size(), 1);
    QPointer<TListMainForm> List = OpenListWindows().first();
    QTRY_VERIFY(!List->Processing());
    QCOMPARE(List->Mode(), lmCheck);
    QCOMPARE(List->Model->rowCount(), 2);
    QCOMPARE(List->Model->index(0, List->Model->ColumnOf(TListModel::ckResult)).data().toString(), "OK");
    List->close();
    QTRY_VERIFY(!List);
    Form->FileEdit->setEditText(FFiles.Path("offered/a.iso"));
    QTest::qWait(TVerifier::TypingPause);
    QVERIFY(!Form->CheckListButton->isVisible());
  }

  void browseDialog() {
    TFormPtr Form = CreateForm();
    const QString Current = FFiles.Write("current.bin", "x");
    const QString Chosen = FFiles.Write("chosen.bin", "y");
    Form->FileEdit->setEditText(Current);
    // Not made before it is needed: it would start reading its folder.
    QVERIFY(!Form->OpenDialog);

    QString SelectedAtOpen;
    QStringList Filters;
    QFileDialog::FileMode Mode = QFileDialog::AnyFile;
    QTimer::singleShot(0, [&] {
      QPointer<QFileDialog> Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      // A failed check below must not leave the dialog waiting for ever.
      const auto Close = qScopeGuard([&] {
        if (Dialog && Dialog->isVisible()) Dialog->reject();
      });
      QVERIFY(Dialog);
      SelectedAtOpen = Dialog->selectedFiles().value(0);
      Filters = Dialog->nameFilters();
      Mode = Dialog->fileMode();
      auto* Name = Dialog->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(Name);
      // As a person waits for the folder to show before typing over the name.
      QTRY_COMPARE(Name->text(), QFileInfo(Current).fileName());
      // Typing replaces the dialog's choice only where the name field has the focus.
      Dialog->activateWindow();
      Name->setFocus();
      QTRY_VERIFY(Name->hasFocus());
      Name->selectAll();
      QTest::keyClicks(Name, QFileInfo(Chosen).fileName());
      QTest::keyClick(Name, Qt::Key_Return);
    });
    QTest::mouseClick(Form->FileButton, Qt::LeftButton);
    QCOMPARE(SelectedAtOpen, Current);
    // Every file, with or without a dot in its name.
    QCOMPARE(Filters, QStringList{"All files (*)"});
    QCOMPARE(Mode, QFileDialog::ExistingFile);
    QCOMPARE(Form->FileEdit->currentText(), Chosen);
  }

  void openErrors_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << FFiles.Path("missing.bin") << "No such file or directory";
    QTest::newRow("directory") << FFiles.Folder() << "Is a directory";
    QTest::newRow("unreadable") << FFiles.Write("secret.bin", "x") << "Permission denied";
  }
  void openErrors() {
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    if (reason == "Permission denied") {
      if (geteuid() == 0) QSKIP("root reads every file: a file without read permission needs another user");
      QVERIFY(QFile::setPermissions(fileName, QFileDevice::WriteOwner));
    }
    TFormPtr Form = CreateForm();
    Form->FileEdit->addItem("/some/other.bin");
    Run(*Form, fileName);
    const QString Message = QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, reason);
    QCOMPARE(FErrors, QStringList{Message});
    QCOMPARE(TApplication::ErrorBoxText(Message), Message + ".");
    QVERIFY(!Form->Processing());
    QVERIFY(Form->CloseButton->isEnabled());
    QCOMPARE(Form->StartButton->text(), "&Start");
    QCOMPARE(Form->windowTitle(), Application()->Title());
    QCOMPARE(Form->FileEdit->itemText(0), fileName);
    QCOMPARE(Form->StatusBar->PanelText(1), QLatin1Char(' ') + Message);
  }

  // However a run ends without results, no earlier checksums stay beside the name.
  void noStaleResults_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("status");
    QTest::newRow("aborted") << "abort"
                             << " Processing aborted by user!";
    QTest::newRow("missing file") << "missing"
                                  << " Cannot open file";
    QTest::newRow("directory") << "directory"
                               << " Cannot open file";
    QTest::newRow("file cut short") << "cut"
                                    << " Cannot read file";
    QTest::newRow("file grows") << "grow"
                                << " Cannot read file";
  }
  void noStaleResults() {
    QFETCH(QString, how);
    QFETCH(QString, status);
    TFormPtr Form = CreateForm();
    Form->show();
    Run(*Form, FFiles.Write("check", "123456789"));
    QCOMPARE(Form->CRCEdit->text(), "CBF43926");
    QString FileName = how == "missing"     ? FFiles.Path("missing.bin")
                       : how == "directory" ? FFiles.Folder()
                                            : LargeFile();
    // Both arrive through the run's event pump.
    if (how == "abort") {
      QTimer::singleShot(0, Form.get(), [&] {
        AnswerNextMessageBox("&Yes");
        Form->StartButton->click();
      });
    } else if (how == "cut" || how == "grow") {
      Form->RunOptions.BeforeRead = [&](int64_t Offset) {
        if (Offset == 65536)
          QVERIFY(::truncate(QFile::encodeName(FileName), how == "cut" ? 65536 + 100 : 1 << 30) == 0);
      };
    }
    Run(*Form, FileName);
    QVERIFY2(Form->StatusBar->PanelText(1).startsWith(status), qPrintable(Form->StatusBar->PanelText(1)));
    for (QLineEdit* Field : {Form->CRCEdit, Form->MD5Edit, Form->SHAEdit, Form->SHA256Edit})
      QCOMPARE(Field->text(), QString());
    QVERIFY(!Form->Processing());
    if (how == "abort") {
      // The next start clears the request and runs to the end.
      QVERIFY(Form->Aborted());
      Run(*Form, FFiles.Write("check", "123456789"));
      QVERIFY(!Form->Aborted());
      QCOMPARE(Form->CRCEdit->text(), "CBF43926");
    }
  }

  // "&Start" and "&SHA-1" share Alt+S: the base window's control comes first,
  // the first enabled one acts.
  void accessKeys_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("unchecked");
    QTest::newRow("idle: Alt+S starts") << "idle" << int(Qt::Key_S) << 1 << ""
                                        << "";
    QTest::newRow("no algorithm: Alt+S ticks SHA-1") << "none" << int(Qt::Key_S) << 0 << "SHABox"
                                                     << "CRC32Box MD5Box";
    QTest::newRow("busy: Alt+S does nothing") << "busy" << int(Qt::Key_S) << 1 << ""
                                              << "";
    QTest::newRow("idle: Alt+C toggles CRC32") << "idle" << int(Qt::Key_C) << 0 << "CRC32Box"
                                               << "CRC32Box";
    QTest::newRow("idle: Alt+M toggles MD5") << "idle" << int(Qt::Key_M) << 0 << "MD5Box"
                                             << "MD5Box";
    QTest::newRow("idle: Alt+F goes to the name") << "idle" << int(Qt::Key_F) << 0 << "FileEdit"
                                                  << "";
    QTest::newRow("idle: Alt+E goes to the expected checksum") << "idle" << int(Qt::Key_E) << 0 << "ExpectedEdit"
                                                               << "";
    QTest::newRow("idle: Alt+5 ticks SHA-512") << "idle" << int(Qt::Key_5) << 0 << "SHA512Box"
                                               << "";
    QTest::newRow("idle: Alt+B ticks BLAKE2b") << "idle" << int(Qt::Key_B) << 0 << "BLAKE2bBox"
                                               << "";
  }
  void accessKeys() {
    QFETCH(QString, state);
    QFETCH(int, key);
    QFETCH(int, starts);
    QFETCH(QString, focus);
    QFETCH(QString, unchecked);
    TFormPtr Form = CreateActiveForm();
    Form->FileEdit->setEditText(state == "busy" ? LargeFile() : FFiles.Write("check", "123456789"));
    if (state == "none")
      for (QCheckBox* Box : {Form->CRCBox, Form->MD5Box, Form->SHABox, Form->SHA256Box}) Box->setChecked(false);
    Form->CloseButton->setFocus();
    const auto Press = [&] { QTest::keyClick(Form.get(), Qt::Key(key), Qt::AltModifier); };
    if (state == "busy") Form->StartButton->click();
    Press();
    WaitIdle(*Form);
    QCOMPARE(Form->Starts, starts);
    QVERIFY(!Form->Processing());
    if (!focus.isEmpty())
      QCOMPARE(QApplication::focusWidget(), Form->findChild<QWidget*>(focus)->focusProxy()
                                                ? Form->findChild<QWidget*>(focus)->focusProxy()
                                                : Form->findChild<QWidget*>(focus));
    for (QCheckBox* Box : {Form->CRCBox, Form->MD5Box, Form->SHABox})
      QCOMPARE(Box->isChecked(), !unchecked.split(' ').contains(Box->objectName()));
    QCOMPARE(Form->SHA256Box->isChecked(), state != "none");
    for (QCheckBox* Box : {Form->SHA512Box, Form->BLAKE2bBox}) QCOMPARE(Box->isChecked(), Box->objectName() == focus);
    if (starts) QCOMPARE(Form->SHAEdit->text().isEmpty(), false);
  }

  // The name that runs is the text typed, key by key, and Enter starts it.
  void typedNameRunsAsTyped_data() {
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("historyAfter");
    QTest::newRow("prefix of an entry") << QStringList{"nine.txt.bak"} << "nine.txt"
                                        << QStringList{"nine.txt", "nine.txt.bak"};
    QTest::newRow("differs in case") << QStringList{"nine.txt"} << "NINE.txt" << QStringList{"NINE.txt", "nine.txt"};
    QTest::newRow("exact") << QStringList{"other.txt", "nine.txt"} << "nine.txt"
                           << QStringList{"other.txt", "nine.txt"};
  }
  void typedNameRunsAsTyped() {
    QFETCH(QStringList, history);
    QFETCH(QString, typed);
    QFETCH(QStringList, historyAfter);
    const QString Folder = FFiles.Path("typed") + QLatin1Char('/');
    for (const QString Name : {"nine.txt", "nine.txt.bak", "NINE.txt", "other.txt"})
      FFiles.Write(QStringLiteral("typed/") + Name, Name.toUtf8());
    const auto Prefixed = [&](QStringList Names) {
      for (QString& Name : Names) Name.prepend(Folder);
      return Names;
    };
    TFormPtr Form = CreateActiveForm();
    Form->FileEdit->addItems(Prefixed(history));
    Form->FileEdit->setEditText(QString());
    Form->FileEdit->setFocus();
    QTest::keyClicks(Form->FileEdit, Folder + typed);
    QCOMPARE(Form->FileEdit->currentText(), Folder + typed);
    QTest::keyClick(Form->FileEdit, Qt::Key_Return);
    WaitIdle(*Form);
    QCOMPARE(Form->Starts, 1);
    QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
    QCOMPARE(Form->CRCEdit->text(), ZlibCRC32(typed.toUtf8()));
    QCOMPARE(Form->FileEdit->currentText(), Folder + typed);
    QCOMPARE(ComboItems(Form->FileEdit), Prefixed(historyAfter));
  }

  void abortWithCancelFinishes() {
    TFormPtr Form = CreateForm();
    Form->show();
    QString Question;
    QTimer::singleShot(0, Form.get(), [&] {
      AnswerNextMessageBox("Cancel", &Question);
      Form->StartButton->click();
    });
    Run(*Form, LargeFile());
    QCOMPARE(Question, "You really want to abort?");
    QVERIFY(Form->StatusBar->PanelText(1).startsWith(" Processed 268,435,456 bytes for "));
    QCOMPARE(Form->CRCEdit->text(), ZlibCRC32(QByteArray(256 << 20, '\0')));
  }

  // At the design font (8 points at 96 dpi) the window keeps its designed
  // look: every designed control within 4 pixels of its designed place and
  // size, the window its designed size.
  void designedPlaces() {
    TFormPtr Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    if (Form->LayoutScale().Multiplier != Form->LayoutScale().Divisor) QSKIP("not the design's font and screen");
    QCOMPARE(Form->size(), QSize(632, 395));
    for (const TDesigned& Designed : DesignedPlaces) {
      auto* Control = Form->findChild<QWidget*>(Designed.Name);
      QVERIFY2(Control, Designed.Name);
      const QRect Place(Control->mapTo(Form.get(), QPoint(0, 0)), Control->size());
      const QRect Off(Place.topLeft() - Designed.Place.topLeft(),
                      QSize(Place.width() - Designed.Place.width(), Place.height() - Designed.Place.height()));
      QVERIFY2(std::max({std::abs(Off.x()), std::abs(Off.y()), std::abs(Off.width()), std::abs(Off.height())}) <= 4,
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, designed %6,%7 %8x%9")
                              .arg(Designed.Name)
                              .arg(Place.x())
                              .arg(Place.y())
                              .arg(Place.width())
                              .arg(Place.height())
                              .arg(Designed.Place.x())
                              .arg(Designed.Place.y())
                              .arg(Designed.Place.width())
                              .arg(Designed.Place.height())));
    }
  }

  // At the design font and at larger desktop fonts (and on a 120 dpi screen,
  // another CTest entry), with the designed rows or all of them, with every
  // caption twice as long, at the first size and at the minimum: every
  // caption and field is whole and nothing overlaps.
  void layoutFitsTheFont_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("minimum");
    QTest::addColumn<bool>("allRows");
    QTest::addColumn<bool>("doubled");
    for (int Points : {8, 10, 12, 14, 16})
      for (const bool AllRows : {false, true})
        for (const bool Doubled : {false, true})
          for (const bool Minimum : {false, true})
            QTest::addRow("%d points%s%s%s", Points, AllRows ? ", all rows" : "", Doubled ? ", doubled captions" : "",
                          Minimum ? ", minimum size" : "")
                << Points << Minimum << AllRows << Doubled;
  }
  void layoutFitsTheFont() {
    QFETCH(int, points);
    QFETCH(bool, minimum);
    QFETCH(bool, allRows);
    QFETCH(bool, doubled);
    UseDesignFont(points);
    TFormPtr Form = CreateForm();
    UseDesignFont();
    if (allRows) Form->TurnOn(AllChecksums);
    if (doubled) DoubleCaptions(Form.get());
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QTRY_VERIFY(Form->size().width() >= Form->layout()->totalMinimumSize().width());
    // The minimum follows the layout's: the window cannot cut anything by being made small.
    QVERIFY(Form->minimumHeight() >= Form->layout()->totalMinimumSize().height());
    if (minimum) {
      Form->resize(1, 1);  // as small as the window lets itself be made
      QCOMPARE(Form->size(), Form->minimumSize());
    }
    QCoreApplication::processEvents();
    const int TextHeight = Form->fontMetrics().height();
    QList<QWidget*> Controls = Form->findChildren<QWidget*>();
    Controls.removeIf([](QWidget* W) {
      return W->isWindow() || !W->isVisible() || W->parentWidget()->inherits("QComboBox") ||
             W->parentWidget()->inherits("QLineEdit") || W->parentWidget()->inherits("QAbstractScrollArea");
    });
    for (QWidget* Control : Controls) {
      const QString Name = Control->objectName();
      const QRect Parent = Control->parentWidget()->rect();
      QVERIFY2(Parent.contains(Control->geometry()), qPrintable(Name + " leaves its parent"));
      // A push button's size hint has a style minimum; its caption is what must fit.
      const auto* Push = qobject_cast<QPushButton*>(Control);
      const int Needed = Push ? Push->fontMetrics().horizontalAdvance(QString(Push->text()).remove('&')) + 8
                              : Control->sizeHint().width();
      if (qobject_cast<QAbstractButton*>(Control) ||
          (qobject_cast<QLabel*>(Control) && Control != Form->VerdictIcon && Control != Form->SignatureIcon))
        QVERIFY2(
            Needed <= Control->width(),
            qPrintable(QStringLiteral("%1: text needs %2 px, has %3").arg(Name).arg(Needed).arg(Control->width())));
      if (auto* Label = qobject_cast<QLabel*>(Control); Label && !Label->text().isEmpty())
        QVERIFY2(Label->sizeHint().height() <= Label->height(), qPrintable(Name + " is lower than its lines"));
      if (qobject_cast<QAbstractButton*>(Control) || qobject_cast<QLineEdit*>(Control) ||
          qobject_cast<QComboBox*>(Control))
        QVERIFY2(TextHeight <= Control->height(), qPrintable(Name + " is lower than its text"));
      for (QWidget* Other : Controls)
        if (Other != Control && Other->parentWidget() == Control->parentWidget())
          QVERIFY2(!Control->geometry().intersects(Other->geometry()),
                   qPrintable(Name + " overlaps " + Other->objectName()));
    }
    QString Why;
    for (const TChecksumKind& Kind : Checksums) {
      QWidget* Field = Form->ChecksumField(Kind.Checksum);
      QCOMPARE(Field->isVisible(), allRows || Kind.DesignedRow);
      if (!Field->isVisible()) continue;
      if (auto* Line = qobject_cast<QLineEdit*>(Field))
        QVERIFY2(DigitsFit(Line, Kind.Digits, &Why), qPrintable(Why));
      else
        QVERIFY2(TwoLinesFit(static_cast<TDigitsField*>(Field), Kind.Digits, &Why), qPrintable(Why));
      // The fields of a line of digits or more run to the right edge, as SHA-256's.
      QCOMPARE(Field->x(), Form->SHA256Edit->x());
      if (Kind.Digits >= DigitsPerLine) QCOMPARE(Field->width(), Form->SHA256Edit->width());
    }
    // The two-line fields do not widen the window: at the design font it
    // keeps its designed width.
    if (points == 8 && !minimum && !doubled) {
      const TUtilMainForm::TLayoutScale Scale = Form->LayoutScale();
      QCOMPARE(Form->width(), MulDiv(632, Scale.Multiplier, Scale.Divisor));
    }
    QVERIFY(Form->StatusBar->height() >= TextHeight + 4);
  }

  // The last line of a 1 GiB run shows whole at the default size; a longer
  // one is cut with an ellipsis and shown whole as a tool tip.
  void finalLineOfALargeRunShowsWhole() {
    TFormPtr Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    const QString Line = StatisticsText(1073741824, 2403);
    QCOMPARE(Line, " Processed 1,073,741,824 bytes for 0:02, with average rate 446,833,884 bytes/sec");
    // A text the panel cuts shows whole as a tool tip: none, so none was cut.
    Form->StatusBar->SetPanelText(StatusPanel, Line);
    const QPoint Inside = Form->StatusBar->PanelRect(StatusPanel).center();
    QHelpEvent Help(QEvent::ToolTip, Inside, Form->StatusBar->mapToGlobal(Inside));
    QApplication::sendEvent(Form->StatusBar, &Help);
    QVERIFY2(QToolTip::text().isEmpty(), qPrintable(QToolTip::text()));
    Form->StatusBar->SetPanelText(StatusPanel, Line + Line);  // the check would see a cut line
    QApplication::sendEvent(Form->StatusBar, &Help);
    QVERIFY(QToolTip::text().contains(Line.trimmed()));
    QToolTip::hideText();
  }

  // A stored size is kept when it is not below the minimum, which grows with
  // the font: a window saved with a smaller font reopens at its minimum.
  void storedSizeAboveTheScaledMinimum_data() {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("wideKept");
    QTest::addColumn<bool>("highKept");
    QTest::addRow("wide and low") << QSize(780, 200) << true << false;
    QTest::addRow("saved at 8 points") << QSize(632, 273) << false << false;
    QTest::addRow("large") << QSize(780, 500) << true << true;
  }
  void storedSizeAboveTheScaledMinimum() {
    QFETCH(QSize, stored);
    QFETCH(bool, wideKept);
    QFETCH(bool, highKept);
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey("\\Software\\Quenlar\\dulo", true));
      Store.WriteInteger("Width", stored.width());
      Store.WriteInteger("Height", stored.height());
    }
    UseDesignFont(9);
    TFormPtr Form = CreateForm();
    UseDesignFont();
    QVERIFY(Form->minimumWidth() > 632 && Form->minimumHeight() > 273);
    QCOMPARE(Form->Width(), wideKept ? stored.width() : Form->minimumWidth());
    QCOMPARE(Form->Height(), highKept ? stored.height() : Form->minimumHeight());
  }

  // The verdict's text and the marked field's text are readable (contrast at
  // least 4.5:1, measured on the colours the window uses) in a light and a
  // dark palette, for a match and a mismatch; the mark still shows.
  void verdictColoursReadable_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("match");
    for (const bool Dark : {false, true})
      for (const bool Match : {true, false})
        QTest::addRow("%s palette, %s", Dark ? "dark" : "light", Match ? "match" : "mismatch") << Dark << Match;
  }
  void verdictColoursReadable() {
    QFETCH(bool, dark);
    QFETCH(bool, match);
    const QPalette Saved = QApplication::palette();
    QPalette Colours = Saved;
    if (dark) {  // Adwaita-Dark's
      Colours.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
      Colours.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
      Colours.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
      Colours.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    }
    QApplication::setPalette(Colours);
    const QByteArray Data = RandomBytes(1 << 16, 5);
    const QString FileName = FFiles.Write("colours/data.bin", Data);
    TFormPtr Form = CreateActiveForm();
    Run(*Form, FileName);
    QString Expected = OpenSSLDigestHex("SHA256", Data);
    if (!match) Expected.replace(0, 1, Expected.startsWith('0') ? "1" : "0");
    QTest::keyClicks(Form->ExpectedEdit, Expected);
    QTRY_COMPARE(Form->VerdictLabel->text(), match ? "Matches SHA-256" : "Does not match SHA-256");
    const QPalette Verdict = Form->VerdictLabel->palette(), Field = Form->SHA256Edit->palette();
    const double VerdictContrast = ContrastRatio(Verdict.color(QPalette::WindowText), Verdict.color(QPalette::Window));
    const double FieldContrast = ContrastRatio(Field.color(QPalette::Text), Field.color(QPalette::Base));
    QApplication::setPalette(Saved);
    QVERIFY2(VerdictContrast >= 4.5, qPrintable(QString::number(VerdictContrast)));
    QVERIFY2(FieldContrast >= 4.5, qPrintable(QString::number(FieldContrast)));
    QVERIFY(Field.color(QPalette::Base) != Colours.color(QPalette::Base));
    const QColor Shown = Verdict.color(QPalette::WindowText);
    QVERIFY(match ? Shown.green() > Shown.red() : Shown.red() > Shown.green());
  }

  // A checksum typed key by key gives one verdict for assistive technology,
  // the last, once the typing stops; the same verdict is not told twice.
  void verdictToldOnce() {
    const QByteArray Data = RandomBytes(1 << 16, 6);
    const QString FileName = FFiles.Write("told/data.bin", Data);
    TFormPtr Form = CreateActiveForm();
    Run(*Form, FileName);
    QSignalSpy Told(Form->VerdictLabel, &TNewsLabel::NewsTold);
    QTest::keyClicks(Form->ExpectedEdit, OpenSSLDigestHex("MD5", Data));
    QTRY_COMPARE(Told.size(), 1);
    QCOMPARE(Told.at(0).at(0).toString(), "Matches MD5");
    Form->ExpectedEdit->setText(Form->ExpectedEdit->text());
    QTest::qWait(1500);
    QCOMPARE(Told.size(), 1);
  }

  // Tab goes round the window in screen order: down the panel, each box
  // before its field (More checksums after the first row), a row turned on
  // in its place among them, Expected with its button, then the buttons and
  // the link below.
  void tabOrderFollowsTheScreen() {
    TFormPtr Form = CreateActiveForm();
    // Ticked, so that their fields are enabled: Tab passes a disabled field over.
    Form->SHA512Box->setChecked(true);
    Form->BLAKE2bBox->setChecked(true);
    Form->TurnOn(ChecksumBit(ckBLAKE3) | ChecksumBit(ckXXH3));
    QList<QWidget*> Order{Form->FileEdit, Form->FileButton};
    for (const TChecksumKind& Kind : Checksums)
      if (Form->RowShown(Kind.Checksum)) {
        Order << Form->ChecksumBox(Kind.Checksum) << Form->ChecksumField(Kind.Checksum);
        if (Kind.Checksum == ckCRC32) Order << Form->MoreButton;
      }
    Order << Form->ExpectedEdit << Form->ExpectedButton << Form->StartButton << Form->CloseButton << Form->AboutLabel
          << Form->FileEdit;
    QCOMPARE(Order.indexOf(Form->ChecksumBox(ckBLAKE3)), Order.indexOf(Form->BLAKE2bEdit) + 1);
    Form->FileEdit->setFocus();
    QTRY_VERIFY(Form->FileEdit->hasFocus());
    for (qsizetype I = 1; I < Order.size(); ++I) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(Order[I]->hasFocus(),
               qPrintable(QStringLiteral("after %1 came %2")
                              .arg(Order[I - 1]->objectName(), QApplication::focusWidget()->objectName())));
    }
  }

  // The verdict against the last run that finished for the name in the box.
  void verdicts_data() {
    // %1..%6: the file's CRC-32, MD5, SHA-1, SHA-256, SHA-512, BLAKE2b in lower case
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("marked");  // the result field marked, if any
    QTest::newRow("match, lower case") << "%4"
                                       << ""
                                       << "Matches SHA-256"
                                       << "SHA256Edit";
    QTest::newRow("match, a GNU line pasted") << "%2  data.bin"
                                              << "paste"
                                              << "Matches MD5"
                                              << "MD5Edit";
    QTest::newRow("match, SFV") << "data.bin %1"
                                << ""
                                << "Matches CRC32"
                                << "CRC32Edit";
    QTest::newRow("mismatch") << "0000000000000000000000000000000000000000"
                              << ""
                              << "Does not match SHA-1"
                              << "SHAEdit";
    QTest::newRow("not calculated") << "%4"
                                    << "without SHA-256"
                                    << "SHA-256, SHA3-256 and BLAKE3 were not calculated"
                                    << "";
    QTest::newRow("not a checksum") << "the checksum is %4"
                                    << ""
                                    << "Not a checksum"
                                    << "";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
    QTest::newRow("file name changed") << "%4"
                                       << "rename"
                                       << ""
                                       << "";
    QTest::newRow("failed run") << "%4"
                                << "fail"
                                << ""
                                << "";
    QTest::newRow("aborted run") << "%4"
                                 << "abort"
                                 << ""
                                 << "";
    QTest::newRow("SHA-512, both ticked") << "%5"
                                          << "with SHA-512 and BLAKE2b"
                                          << "Matches SHA-512"
                                          << "SHA512Edit";
    QTest::newRow("BLAKE2b, both ticked") << "%6"
                                          << "with SHA-512 and BLAKE2b"
                                          << "Matches BLAKE2b"
                                          << "BLAKE2bEdit";
    QTest::newRow("b2sum's line pasted") << "%6  data.bin"
                                         << "paste with SHA-512 and BLAKE2b"
                                         << "Matches BLAKE2b"
                                         << "BLAKE2bEdit";
    QTest::newRow("128 digits of neither") << QString(128, '0') << "with SHA-512 and BLAKE2b"
                                           << "Does not match SHA-512 or BLAKE2b"
                                           << "";
    QTest::newRow("BLAKE2b's digits, only SHA-512 ticked") << "%6"
                                                           << "with SHA-512"
                                                           << "Does not match SHA-512"
                                                           << "SHA512Edit";
  }
  void verdicts() {
    QFETCH(QString, expected);
    QFETCH(QString, then);
    QFETCH(QString, verdict);
    QFETCH(QString, marked);
    const QByteArray Data = RandomBytes(8 << 20, 11);
    const QString FileName = FFiles.Write("verdicts/data.bin", Data);
    const auto Lower = [&](const char* Name) { return OpenSSLDigestHex(Name, Data).toLower(); };
    expected.replace("%1", ZlibCRC32(Data).toLower())
        .replace("%2", Lower("MD5"))
        .replace("%3", Lower("SHA1"))
        .replace("%4", Lower("SHA256"))
        .replace("%5", Lower("SHA512"))
        .replace("%6", Lower("BLAKE2B512"));
    TFormPtr Form = CreateActiveForm();
    if (then == "without SHA-256") Form->SHA256Box->setChecked(false);
    Form->SHA512Box->setChecked(then.contains("SHA-512"));
    Form->BLAKE2bBox->setChecked(then.contains("BLAKE2b"));
    Run(*Form, FileName);
    if (then.startsWith("paste")) {
      QGuiApplication::clipboard()->setText(expected);
      Form->ExpectedEdit->setFocus();
      QTest::keySequence(Form->ExpectedEdit, QKeySequence::Paste);
    } else {
      QTest::keyClicks(Form->ExpectedEdit, expected);
      // Typed text waits for the pause.
      QCOMPARE(Form->VerdictLabel->text(), QString());
    }
    QCOMPARE(Form->ExpectedEdit->text(), expected);
    if (then == "rename") {
      Form->FileEdit->setFocus();
      QTest::keyClick(Form->FileEdit, Qt::Key_Backspace);
    } else if (then == "fail" || then == "abort") {
      QTimer::singleShot(0, Form.get(), [&] {
        if (then == "abort") {
          AnswerNextMessageBox("&Yes");
          Form->StartButton->click();
        }
      });
      if (then == "fail")
        Form->RunOptions.BeforeRead = [&](int64_t Offset) {
          if (Offset == 65536) QVERIFY(::truncate(QFile::encodeName(FileName), 65536 + 100) == 0);
        };
      Run(*Form, FileName);
    }
    QTRY_COMPARE(Form->VerdictLabel->text(), verdict);
    QCOMPARE(Form->Verifier->Verdict().Text, verdict);
    const bool Judged = verdict.startsWith("Matches") || verdict.startsWith("Does not");
    QCOMPARE(!Form->VerdictIcon->pixmap().isNull(), Judged);
    QCOMPARE(Form->VerdictIcon->accessibleName(), !Judged                         ? QString()
                                                  : verdict.startsWith("Matches") ? QString("Match")
                                                                                  : QString("Mismatch"));
    QCOMPARE(Form->ExpectedEdit->accessibleDescription(), verdict);
    for (QWidget* Field : std::initializer_list<QWidget*>{Form->CRCEdit, Form->MD5Edit, Form->SHAEdit, Form->SHA256Edit,
                                                          Form->SHA512Edit, Form->BLAKE2bEdit}) {
      QCOMPARE(Field->accessibleDescription(), Field->objectName() == marked ? verdict : QString());
      // The field the verdict concerns is tinted, the others not.
      QCOMPARE(Field->palette().isBrushSet(QPalette::Active, QPalette::Base), Field->objectName() == marked);
    }
    if (Judged) {
      const QColor Colour = Form->VerdictLabel->palette().color(QPalette::WindowText);
      QVERIFY(verdict.startsWith("Matches") ? Colour.green() > Colour.red() : Colour.red() > Colour.green());
    }
  }

  // Before a run, an expected checksum of one that is off turns it on: the
  // first of those it may be, in the table's order, once for that checksum:
  // a box the user turns off again stays off. One of them on already, or
  // the verdict after a run: no box changes.
  void expectedChecksumTurnsItsBoxOn() {
    TFormPtr Form = CreateActiveForm();
    const QSize Before = Form->size();
    TVerdict Verdict{vsNone, std::nullopt, QString(), QString(64, 'a')};
    Verdict.Wanted = ChecksumBit(ckBLAKE3) | ChecksumBit(ckSHA3_256);
    emit Form->Verifier->VerdictShown(Verdict);
    QVERIFY(Form->ChecksumBox(ckSHA3_256)->isChecked() && Form->RowShown(ckSHA3_256));
    QVERIFY(!Form->ChecksumBox(ckBLAKE3)->isChecked() && !Form->RowShown(ckBLAKE3));
    QTRY_VERIFY(Form->height() > Before.height());
    Form->ChecksumBox(ckSHA3_256)->setChecked(false);
    emit Form->Verifier->VerdictShown(Verdict);
    QVERIFY(!Form->ChecksumBox(ckSHA3_256)->isChecked());
    QTRY_COMPARE(Form->size(), Before);

    Verdict.ExpectedHex = QString(64, 'b');
    Form->TurnOn(ChecksumBit(ckBLAKE3));
    emit Form->Verifier->VerdictShown(Verdict);
    QVERIFY(!Form->ChecksumBox(ckSHA3_256)->isChecked());
    Verdict.State = vsNotCalculated;
    Verdict.Wanted = ChecksumBit(ckXXH128);
    emit Form->Verifier->VerdictShown(Verdict);
    QVERIFY(!Form->ChecksumBox(ckXXH128)->isChecked());
  }

  // After a run, "... was not calculated" offers to calculate it: Enter in
  // the expected field, Enter on the offer or its access key turn it on and
  // start a run; the run's own verdict takes the offer away.
  void notCalculatedOffersToCalculate_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter in the expected field") << "field";
    QTest::newRow("Enter on the offer") << "button";
    QTest::newRow("its access key") << "key";
  }
  void notCalculatedOffersToCalculate() {
    QFETCH(QString, how);
    TFormPtr Form = CreateActiveForm();
    Run(*Form, FFiles.Write("offer/data.bin", "123456789"));
    QTRY_VERIFY(!Form->Verifier->Reading());
    QVERIFY(!Form->CalculateButton->isVisible());
    TVerdict Verdict{vsNotCalculated, ckSHA3_256, "SHA3-256 was not calculated", QString(64, 'a')};
    Verdict.Wanted = ChecksumBit(ckSHA3_256);
    emit Form->Verifier->VerdictShown(Verdict);
    QVERIFY(Form->CalculateButton->isVisible());
    QCOMPARE(Form->CalculateButton->text(), "Calc&ulate");
    QVERIFY(!Form->ChecksumBox(ckSHA3_256)->isChecked());
    // Beside the verdict, at its height: nothing below it moves.
    QCOMPARE(Form->CalculateButton->y(), Form->VerdictLabel->y());
    QVERIFY(!Form->CalculateButton->geometry().intersects(Form->SignatureLabel->geometry()));
    if (how == "field") {
      Form->ExpectedEdit->setFocus();
      QTest::keyClick(Form->ExpectedEdit, Qt::Key_Return);
    } else if (how == "button") {
      Form->ExpectedEdit->setFocus();
      QTest::keyClick(Form->ExpectedEdit, Qt::Key_Tab);
      QTest::keyClick(Form->ExpectedButton, Qt::Key_Tab);
      QVERIFY(Form->CalculateButton->hasFocus());
      QTest::keyClick(Form->CalculateButton, Qt::Key_Return);
    } else {
      QTest::keyClick(Form.get(), Qt::Key_U, Qt::AltModifier);
    }
    QCOMPARE(Form->Starts, 2);
    QVERIFY(Form->ChecksumBox(ckSHA3_256)->isChecked() && Form->RowShown(ckSHA3_256));
    WaitIdle(*Form);
    QTRY_VERIFY(!Form->CalculateButton->isVisible());
  }

  // The same with the verdicts as verification draws them: a SHA3-256 line
  // as rhash --bsd prints it, pasted before a run, turns SHA3-256 on and the
  // run matches it; run without it, the verdict offers it and Enter
  // calculates it.
  void offerFromRealVerdicts() {
    const QByteArray Data = RandomBytes(1 << 16, 29);
    const QString FileName = FFiles.Write("real offer/data.bin", Data);
    const QString Line = "SHA3-256 (data.bin) = " + OpenSSLDigestHex("SHA3-256", Data).toLower();
    TFormPtr Form = CreateActiveForm();
    Form->FileEdit->setEditText(FileName);
    QGuiApplication::clipboard()->setText(Line);
    Form->ExpectedEdit->setFocus();
    QTest::keySequence(Form->ExpectedEdit, QKeySequence::Paste);
    if (Form->Verifier->Verdict().Wanted == 0) QSKIP("verification does not name the checksums a verdict wants yet");
    QVERIFY(Form->ChecksumBox(ckSHA3_256)->isChecked());
    Form->StartButton->click();
    WaitIdle(*Form);
    QTRY_COMPARE(Form->VerdictLabel->text(), "Matches SHA3-256");
    Form->ChecksumBox(ckSHA3_256)->setChecked(false);
    Form->StartButton->click();
    WaitIdle(*Form);
    QTRY_COMPARE(Form->VerdictLabel->text(), "SHA3-256 was not calculated");
    QVERIFY(Form->CalculateButton->isVisible());
    Form->ExpectedEdit->setFocus();
    QTest::keyClick(Form->ExpectedEdit, Qt::Key_Return);
    WaitIdle(*Form);
    QTRY_COMPARE(Form->VerdictLabel->text(), "Matches SHA3-256");
  }

  void checksumFileBesideTheFile() {
    const QString FileName = FFiles.Write("beside/disk.iso", "123456789");
    const QString SHA256 = OpenSSLDigestHex("SHA256", "123456789").toLower();
    FFiles.Write("beside/SHA256SUMS", (SHA256 + "  ./disk.iso\n").toUtf8());
    FFiles.Write("beside/disk.iso.md5", "00000000000000000000000000000000  disk.iso\n");
    TFormPtr Form = CreateForm();
    Run(*Form, FileName);
    QTRY_COMPARE(Form->VerdictLabel->text(), "Matches SHA-256 (from SHA256SUMS)");
    QCOMPARE(Form->ExpectedEdit->text(), SHA256);
    // Without SHA-256 the next strongest that was calculated: here a wrong MD5.
    Form->SHA256Box->setChecked(false);
    Run(*Form, FileName);
    QTRY_COMPARE(Form->VerdictLabel->text(), "Does not match MD5 (from disk.iso.md5)");
    // Another file with nothing beside it: the earlier hint goes.
    Run(*Form, FFiles.Write("alone/other.iso", "x"));
    QTRY_VERIFY(!Form->Verifier->Reading());
    QCOMPARE(Form->ExpectedEdit->text(), QString());
    QCOMPARE(Form->VerdictLabel->text(), QString());
    // What the user gave stays, whatever lies beside the file.
    Form->SHA256Box->setChecked(true);
    QTest::keyClicks(Form->ExpectedEdit, "0123");
    Run(*Form, FileName);
    QTRY_COMPARE(Form->VerdictLabel->text(), "Not a checksum");
    QCOMPARE(Form->ExpectedEdit->text(), "0123");
  }

  // Debian's layout: SHA512SUMS beside SHA256SUMS. With SHA-512 ticked the
  // stronger decides; the expected field shows the start of its 128 digits.
  void sha512SumsBesideTheFile() {
    const QString FileName = FFiles.Write("debian/disk.iso", "123456789");
    const QString SHA512 = OpenSSLDigestHex("SHA512", "123456789").toLower();
    FFiles.Write("debian/SHA512SUMS", (SHA512 + "  disk.iso\n").toUtf8());
    FFiles.Write("debian/SHA256SUMS", (OpenSSLDigestHex("SHA256", "123456789").toLower() + "  disk.iso\n").toUtf8());
    TFormPtr Form = CreateActiveForm();
    QTest::keyClick(Form.get(), Qt::Key_5, Qt::AltModifier);
    Run(*Form, FileName);
    QTRY_COMPARE(Form->VerdictLabel->text(), "Matches SHA-512 (from SHA512SUMS)");
    QCOMPARE(Form->ExpectedEdit->text(), SHA512);
    QCOMPARE(Form->ExpectedEdit->cursorPosition(), 0);
    QCOMPARE(Form->SHA512Edit->accessibleDescription(), "Matches SHA-512 (from SHA512SUMS)");
    QVERIFY(Form->SHA512Edit->palette().isBrushSet(QPalette::Active, QPalette::Base));
    // Without it, SHA-256 decides as before.
    QTest::keyClick(Form.get(), Qt::Key_5, Qt::AltModifier);
    Run(*Form, FileName);
    QTRY_COMPARE(Form->VerdictLabel->text(), "Matches SHA-256 (from SHA256SUMS)");
  }

  // Every outcome in plain words, as the window shows it: text pasted,
  // checksum files beside the file, a checksum file dropped on the expected
  // field or chosen with its button.
  void verdictTexts_data() {
    QTest::addColumn<QString>("given");      // "paste:<text>", "beside", "drop:<file>", "browse:<file>"
    QTest::addColumn<QStringList>("files");  // name=content, in the folder of disk.iso or, "../x", beside it
    QTest::addColumn<bool>("withSHA256");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("icon");
    // %4 the SHA-256 of disk.iso, %5 another one, %6 its SHA-512.
    QTest::newRow("another file's line") << "paste:%4  other.iso" << QStringList() << true
                                         << "Listed for another file: other.iso"
                                         << "";
    QTest::newRow("a list without the file")
        << "paste:%4  a.iso\n%5  b.iso" << QStringList() << true << "No line for disk.iso"
        << "";
    QTest::newRow("SHA-512, not ticked") << "paste:%6" << QStringList() << true
                                         << "SHA-512, BLAKE2b and SHA3-512 were not calculated"
                                         << "";
    QTest::newRow("pasted lines that disagree")
        << "paste:SHA256 (disk.iso) = %4\nSHA256 (disk.iso) = %5" << QStringList() << true << "Conflicting checksums"
        << "Mismatch";
    QTest::newRow("beside, SHA-256 not selected") << "beside" << QStringList{"SHA256SUMS=%4  disk.iso\n"} << false
                                                  << "SHA-256 was not calculated (from SHA256SUMS)"
                                                  << "";
    QTest::newRow("beside, two sources that disagree")
        << "beside" << QStringList{"SHA256SUMS=%4  disk.iso\n", "disk.iso.sha256=%5  disk.iso\n"} << true
        << "Conflicting checksums (from SHA256SUMS and disk.iso.sha256)"
        << "Mismatch";
    QTest::newRow("beside, one source with lines that disagree")
        << "beside" << QStringList{"SHA256SUMS=%4  disk.iso\n%5  disk.iso\n"} << true
        << "Conflicting checksums (from SHA256SUMS)"
        << "Mismatch";
    QTest::newRow("dropped checksum file")
        << "drop:../elsewhere/SHA256SUMS" << QStringList{"../elsewhere/SHA256SUMS=%5  a.iso\n%4  disk.iso\n"} << true
        << "Matches SHA-256 (from SHA256SUMS)"
        << "Match";
    QTest::newRow("dropped file without the file")
        << "drop:../elsewhere/SHA256SUMS" << QStringList{"../elsewhere/SHA256SUMS=%4  a.iso\n"} << true
        << "No line for disk.iso (in SHA256SUMS)"
        << "";
    QTest::newRow("chosen checksum file") << "browse:published.txt" << QStringList{"published.txt=sha256:%4\n"} << true
                                          << "Matches SHA-256 (from published.txt)"
                                          << "Match";
  }
  void verdictTexts() {
    QFETCH(QString, given);
    QFETCH(QStringList, files);
    QFETCH(bool, withSHA256);
    QFETCH(QString, verdict);
    QFETCH(QString, icon);
    const QString Folder = FFiles.Path(QStringLiteral("texts/%1/iso").arg(QTest::currentDataTag()));
    const QString FileName =
        FFiles.Write(QStringLiteral("texts/%1/iso/disk.iso").arg(QTest::currentDataTag()), "123456789");
    const auto Filled = [](QString Text) {
      return Text.replace("%4", OpenSSLDigestHex("SHA256", "123456789").toLower())
          .replace("%5", OpenSSLDigestHex("SHA256", "other").toLower())
          .replace("%6", OpenSSLDigestHex("SHA512", "123456789").toLower());
    };
    for (const QString& File : files)
      WriteFileBytes(Folder + '/' + File.section('=', 0, 0), Filled(File.section('=', 1)).toUtf8());
    TFormPtr Form = CreateActiveForm();
    Form->SHA256Box->setChecked(withSHA256);
    Run(*Form, FileName);
    QTRY_VERIFY(!Form->Verifier->Reading());
    const QString How = given.section(':', 0, 0), What = given.section(':', 1);
    if (How == "paste") {
      QGuiApplication::clipboard()->setText(Filled(What));
      Form->ExpectedEdit->setFocus();
      QTest::keySequence(Form->ExpectedEdit, QKeySequence::Paste);
      // Pasted text is judged at once.
      QCOMPARE(Form->VerdictLabel->text(), verdict);
    } else if (How == "drop") {
      QMimeData Data;
      Data.setUrls({QUrl::fromLocalFile(QDir::cleanPath(Folder + '/' + What))});
      const QPoint At = Form->ExpectedEdit->rect().center();
      QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form->ExpectedEdit, &Enter);
      QVERIFY(Enter.isAccepted());
      QDropEvent Drop(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form->ExpectedEdit, &Drop);
      // A checksum file, not the file to check.
      QCOMPARE(Form->FileEdit->currentText(), FileName);
    } else if (How == "browse") {
      QString StartedIn;
      QTimer::singleShot(0, [&] {
        QPointer<QFileDialog> Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const auto Close = qScopeGuard([&] {
          if (Dialog && Dialog->isVisible()) Dialog->reject();
        });
        QVERIFY(Dialog);
        StartedIn = Dialog->directory().absolutePath();
        auto* Name = Dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(Name);
        Dialog->activateWindow();
        Name->setFocus();
        QTRY_VERIFY(Name->hasFocus());
        QTest::keyClicks(Name, What);
        QTest::keyClick(Name, Qt::Key_Return);
      });
      QTest::mouseClick(Form->ExpectedButton, Qt::LeftButton);
      QCOMPARE(StartedIn, QDir(Folder).absolutePath());
    }
    QTRY_COMPARE(Form->VerdictLabel->text(), verdict);
    QCOMPARE(Form->VerdictIcon->accessibleName(), icon);
    QCOMPARE(Form->ExpectedEdit->accessibleDescription(), verdict);
    if (icon == "Mismatch") QCOMPARE(Form->SHA256Edit->accessibleDescription(), verdict);
  }

  // A checksum typed by hand, key by key: no verdict before the pause (no
  // red cross at 8, 32 or 40 digits), then the verdict; Enter judges at once
  // and starts no run.
  void typedChecksumWaitsForThePause() {
    TFormPtr Form = CreateActiveForm();
    Run(*Form, FFiles.Write("typed/disk.iso", "123456789"));
    QTRY_VERIFY(!Form->Verifier->Reading());
    const QString SHA256 = OpenSSLDigestHex("SHA256", "123456789").toLower();
    Form->ExpectedEdit->setFocus();
    QElapsedTimer Typing;
    Typing.start();
    for (const QChar Digit : SHA256) {
      QTest::keyClick(Form->ExpectedEdit, Digit.toLatin1());
      // Only if the keys came faster than the pause can the verdict be asked to wait.
      if (Typing.restart() < TVerifier::TypingPause / 2) QCOMPARE(Form->VerdictLabel->text(), QString());
    }
    QTRY_COMPARE(Form->VerdictLabel->text(), "Matches SHA-256");
    QCOMPARE(Form->VerdictIcon->accessibleName(), "Match");

    QTest::keyClick(Form->ExpectedEdit, Qt::Key_Backspace);
    QTest::keyClick(Form->ExpectedEdit, '0');
    QCOMPARE(Form->VerdictLabel->text(), QString());
    QTest::keyClick(Form->ExpectedEdit, Qt::Key_Return);
    QCOMPARE(Form->VerdictLabel->text(), "Does not match SHA-256");
    QCOMPARE(Form->Starts, 1);
  }

  // The expected field takes a paste while a run goes; the verdict comes when it ends.
  void pasteDuringARun() {
    const QByteArray Data = RandomBytes(4 * 65536, 5);
    TFormPtr Form = CreateActiveForm();
    TBlockedRead Blocked;
    Form->RunOptions.BeforeRead = Blocked.At(2 * 65536);
    Form->FileEdit->setEditText(FFiles.Write("during/disk.iso", Data));
    Form->StartButton->click();
    QVERIFY(Blocked.WaitBlocked());
    QVERIFY(Form->Processing());
    QVERIFY(Form->ExpectedEdit->isEnabled() && Form->ExpectedButton->isEnabled());
    QVERIFY(!Form->FileEdit->isEnabled() && !Form->SHA256Box->isEnabled());
    QGuiApplication::clipboard()->setText(OpenSSLDigestHex("SHA256", Data).toLower());
    Form->ExpectedEdit->setFocus();
    QTest::keySequence(Form->ExpectedEdit, QKeySequence::Paste);
    QCOMPARE(Form->ExpectedEdit->text(), OpenSSLDigestHex("SHA256", Data).toLower());
    QCOMPARE(Form->VerdictLabel->text(), QString());
    Blocked.Release();
    WaitIdle(*Form);
    QTRY_COMPARE(Form->VerdictLabel->text(), "Matches SHA-256");
    // The controls the run disabled are back as they were.
    QVERIFY(Form->FileEdit->isEnabled() && Form->SHA256Box->isEnabled() && Form->SHA256Edit->isEnabled());
  }

  void copyAsChecksumLine_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("tool");  // checks the line; none for SFV
    QTest::newRow("SHA-256") << "SHA256Edit" << OpenSSLDigestHex("SHA256", "123456789").toLower() + "  the file.bin"
                             << "sha256sum";
    QTest::newRow("MD5") << "MD5Edit"
                         << "25f9e794323b453885f5181f1b624d0b  the file.bin"
                         << "md5sum";
    QTest::newRow("CRC-32 as SFV") << "CRC32Edit"
                                   << "the file.bin CBF43926"
                                   << "";
    QTest::newRow("SHA-512, tagged") << "SHA512Edit"
                                     << "SHA512 (the file.bin) = " + OpenSSLDigestHex("SHA512", "123456789").toLower()
                                     << "sha512sum";
    QTest::newRow("BLAKE2b, tagged") << "BLAKE2bEdit"
                                     << "BLAKE2b (the file.bin) = " +
                                            OpenSSLDigestHex("BLAKE2B512", "123456789").toLower()
                                     << "b2sum";
  }
  void copyAsChecksumLine() {
    QFETCH(QString, field);
    QFETCH(QString, line);
    QFETCH(QString, tool);
    TFormPtr Form = CreateActiveForm();
    Form->SHA512Box->setChecked(true);
    Form->BLAKE2bBox->setChecked(true);
    const QString FileName = FFiles.Write("copy/the file.bin", "123456789");
    Run(*Form, FileName);
    auto* Field = Form->findChild<QWidget*>(field);
    // A right click reaches a text edit through its viewport.
    auto* Scrolled = qobject_cast<QAbstractScrollArea*>(Field);
    QWidget* Clicked = Scrolled ? Scrolled->viewport() : Field;
    QGuiApplication::clipboard()->clear();
    QString Offered;
    // Checked after the menu has gone: a failure here must not leave it open.
    QTimer::singleShot(0, Form.get(), [&] {
      auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!Menu) return;
      for (QAction* Action : Menu->actions())
        if (Action->text() == "Copy as checksum line") {
          Offered = Action->text();
          Menu->setActiveAction(Action);
          QTest::keyClick(Menu, Qt::Key_Return);
        }
      Menu->close();
    });
    QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(10, 10), Clicked->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(Clicked, &Event);
    QCOMPARE(Offered, "Copy as checksum line");
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
    if (tool.isEmpty()) return;
    QProcess Check;
    Check.setWorkingDirectory(QFileInfo(FileName).path());
    Check.start(tool, {"-c", "-"});
    Check.write((line + "\n").toUtf8());
    Check.closeWriteChannel();
    QVERIFY(Check.waitForFinished(10000));
    QCOMPARE(Check.readAllStandardOutput(), "the file.bin: OK\n");
    QCOMPARE(Check.exitCode(), 0);
  }

  // SHA-512 and BLAKE2b ticked with their access keys: the results are
  // what sha512sum and b2sum say, shown whole on two lines of 64, copied as
  // one line, and a screen reader reads all 128 digits.
  void longDigestsShowWhole() {
    TFormPtr Form = CreateActiveForm();
    Form->CloseButton->setFocus();
    QTest::keyClick(Form.get(), Qt::Key_5, Qt::AltModifier);
    QTest::keyClick(Form.get(), Qt::Key_B, Qt::AltModifier);
    QVERIFY(Form->SHA512Box->isChecked() && Form->BLAKE2bBox->isChecked());
    const QByteArray Data = RandomBytes(3 * 65536 + 129, 21);
    const QString FileName = FFiles.Write("long/data.bin", Data);
    Run(*Form, FileName);
    const auto ToolSays = [&](const QString& Tool) {
      QProcess Process;
      Process.start(Tool, {"--", FileName});
      if (!Process.waitForFinished(10000)) return QString();
      return QString::fromLatin1(Process.readAllStandardOutput()).section(u' ', 0, 0).toUpper();
    };
    const std::pair<TDigitsField*, const char*> Rows[] = {{Form->SHA512Edit, "sha512sum"},
                                                          {Form->BLAKE2bEdit, "b2sum"}};
    for (const auto& [Field, Tool] : Rows) {
      QCOMPARE(Field->text(), ToolSays(Tool));
      QTextLayout* Layout = Field->document()->firstBlock().layout();
      QCOMPARE(Layout->lineCount(), 2);
      QCOMPARE(Layout->lineAt(1).textLength(), 64);
      QCOMPARE(Field->verticalScrollBar()->maximum(), 0);

      QTest::mouseClick(Field->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
      QVERIFY(Field->hasFocus());
      QGuiApplication::clipboard()->clear();
      QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(Field, Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(QGuiApplication::clipboard()->text(), Field->text());

      QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Field);
      QCOMPARE(Accessible->text(QAccessible::Name),
               QString(Tool == QLatin1String("b2sum") ? "BLAKE2b checksum" : "SHA-512 checksum"));
      QAccessibleTextInterface* Text = Accessible->textInterface();
      QVERIFY(Text);
      QCOMPARE(Text->characterCount(), 128);
      QCOMPARE(Text->text(0, 128), Field->text());
      // The break is only on screen: a screen reader's line is all 128 digits.
      int LineStart = -1, LineEnd = -1;
      QCOMPARE(Text->textAtOffset(100, QAccessible::LineBoundary, &LineStart, &LineEnd), Field->text());
      QCOMPARE(LineStart, 0);
      QCOMPARE(LineEnd, 128);
      // Orca speaks a line run by run: the run at each digit must reach the last.
      for (int Offset : {0, 63, 64, 127}) {
        int Start = -1, End = -1;
        Text->attributes(Offset, &Start, &End);
        QVERIFY2(Start <= Offset && Offset < End && End == 128,
                 qPrintable(QStringLiteral("at %1: %2 to %3").arg(Offset).arg(Start).arg(End)));
      }
    }
  }

  // What a screen reader finds: named fields, the status panels, the progress as a value, the link.
  void accessibleNamesAndValues() {
    TFormPtr Form = CreateForm();
    Form->show();
    const auto Name = [](QWidget* Control) {
      return QAccessible::queryAccessibleInterface(Control)->text(QAccessible::Name);
    };
    QCOMPARE(Name(Form->CRCEdit), "CRC32 checksum");
    QCOMPARE(Name(Form->MD5Edit), "MD5 checksum");
    QCOMPARE(Name(Form->SHAEdit), "SHA-1 checksum");
    QCOMPARE(Name(Form->SHA256Edit), "SHA-256 checksum");
    QCOMPARE(Name(Form->ChecksumField(ckBLAKE3)), "BLAKE3 checksum");
    QCOMPARE(Name(Form->MoreButton), "More checksums");
    // Screen readers on Linux name a combo box by its label.
    const auto Labels = QAccessible::queryAccessibleInterface(Form->FileEdit)->relations(QAccessible::Label);
    QVERIFY(!Labels.isEmpty());
    QCOMPARE(Labels.first().first->object(), Form->FileLabel);
    QCOMPARE(Name(Form->ExpectedEdit), "Expected checksum");
    QCOMPARE(Name(Form->SHA256Box), "SHA-256");
    QCOMPARE(QAccessible::queryAccessibleInterface(Form->AboutLabel)->role(), QAccessible::Link);
    QAccessibleInterface* Bar = QAccessible::queryAccessibleInterface(Form->StatusBar);
    QCOMPARE(Bar->child(0)->text(QAccessible::Name), "Progress");
    QCOMPARE(Bar->child(1)->text(QAccessible::Name), "Status");
    double SeenDuringTheRun = -1;
    Form->FileEdit->setEditText(LargeFile());
    Form->StartButton->click();
    (void)QTest::qWaitFor([&] {
      if (QAccessibleValueInterface* Value = Bar->child(0)->valueInterface())
        SeenDuringTheRun = Value->currentValue().toDouble();
      return SeenDuringTheRun >= 0 || !Form->Processing();
    });
    WaitIdle(*Form);
    QVERIFY2(SeenDuringTheRun >= 0 && SeenDuringTheRun <= 100, qPrintable(QString::number(SeenDuringTheRun)));
    QVERIFY(!Bar->child(0)->valueInterface());  // no bar after the run
    QVERIFY(Bar->child(1)->text(QAccessible::Value).startsWith("Processed 268,435,456 bytes"));
  }

  // The window follows a run that blocks in a read (a stalled network
  // share): it goes on handling events, Abort asks at once and Yes makes it
  // idle at once; the blocked thread ends when its read returns and is not
  // left behind. Where the read blocks: before the first piece, in the
  // middle, at the last piece.
  void abortDuringAStalledRead_data() {
    QTest::addColumn<qint64>("blockedAt");
    QTest::newRow("before the first piece") << qint64(0);
    QTest::newRow("in the middle") << qint64(8 * 65536);
    QTest::newRow("at the last piece") << qint64((256 << 20) - 65536);
  }
  void abortDuringAStalledRead() {
    QFETCH(qint64, blockedAt);
    TFormPtr Form = CreateActiveForm();
    TBlockedRead Blocked;
    Form->RunOptions.BeforeRead = Blocked.At(blockedAt);
    Form->FileEdit->setEditText(LargeFile());
    Form->FileEdit->setFocus();
    QTest::keyClick(Form->FileEdit, Qt::Key_Return);
    QVERIFY(Form->Processing());
    QVERIFY(Blocked.WaitBlocked());
    // The window answers while the read is blocked: it repaints, and Abort asks.
    int Paints = 0;
    TPaintCounter Counter(Form->StatusBar, Paints);
    Form->StatusBar->Invalidate();
    QTRY_VERIFY(Paints > 0);
    QCOMPARE(QApplication::focusWidget(), Form->StartButton);
    QTest::keyClick(Form->StartButton, Qt::Key_Space);
    QVERIFY(Form->AbortQuestion());
    QTest::keyClick(Form->AbortQuestion(), Qt::Key_Return);
    QVERIFY(!Form->Processing());
    QCOMPARE(Form->StatusBar->PanelText(1), " Processing aborted by user!");
    QCOMPARE(Form->StartButton->text(), "&Start");
    QCOMPARE(Form->AbandonedRuns(), 1);
    for (QLineEdit* Field : {Form->CRCEdit, Form->MD5Edit, Form->SHAEdit, Form->SHA256Edit})
      QCOMPARE(Field->text(), QString());
    // A new run waits for the blocked one before it reads.
    Form->RunOptions.BeforeRead = nullptr;
    Form->FileEdit->setEditText(FFiles.Write("check", "123456789"));
    Form->StartButton->click();
    QTest::qWait(50);
    QVERIFY(Form->Processing());
    QCOMPARE(Form->AbandonedRuns(), 1);
    // It says why it waits, and can be aborted meanwhile.
    QTRY_COMPARE(Form->StatusBar->PanelText(1), " Waiting for the earlier read of large.bin to return");
    QTest::keyClick(Form->StartButton, Qt::Key_Space);
    QVERIFY(Form->AbortQuestion());
    QTest::keyClick(Form->AbortQuestion(), Qt::Key_Return);
    QVERIFY(!Form->Processing());
    QTRY_COMPARE(Form->AbandonedRuns(), 1);  // the waiting one ends at once
    Form->StartButton->click();
    QTRY_COMPARE(Form->StatusBar->PanelText(1), " Waiting for the earlier read of large.bin to return");
    Blocked.Release();
    QTRY_COMPARE(Form->AbandonedRuns(), 0);
    WaitIdle(*Form);
    QCOMPARE(Form->CRCEdit->text(), "CBF43926");
  }

  // A run that ends while the question is up: the answer changes nothing.
  void runEndsWhileTheQuestionIsUp() {
    TFormPtr Form = CreateActiveForm();
    TBlockedRead Blocked;
    Form->RunOptions.BeforeRead = Blocked.At((256 << 20) - 65536);
    Form->FileEdit->setEditText(LargeFile());
    Form->StartButton->click();
    QVERIFY(Blocked.WaitBlocked());
    Form->StartButton->click();
    QPointer<QMessageBox> Question = Form->AbortQuestion();
    QVERIFY(Question);
    Blocked.Release();
    WaitIdle(*Form);
    QVERIFY(Question);
    QVERIFY(Form->StatusBar->PanelText(1).startsWith(" Processed 268,435,456 bytes for "));
    for (QAbstractButton* Button : Question->buttons())
      if (Button->text() == "&Yes") Button->click();
    QTRY_VERIFY(!Question);
    QVERIFY(Form->StatusBar->PanelText(1).startsWith(" Processed 268,435,456 bytes for "));
    QCOMPARE(Form->CRCEdit->text(), ZlibCRC32(QByteArray(256 << 20, '\0')));
  }

  // Closing during a run aborts it without a question (also while the
  // question is up, and while a read is blocked) and the window goes at once.
  void closingDuringARun_data() {
    QTest::addColumn<bool>("questionUp");
    QTest::newRow("a read blocked") << false;
    QTest::newRow("a read blocked, the question up") << true;
  }
  void closingDuringARun() {
    QFETCH(bool, questionUp);
    TFormPtr Form = CreateActiveForm();
    TBlockedRead Blocked;
    Form->RunOptions.BeforeRead = Blocked.At(4 * 65536);
    Form->FileEdit->setEditText(LargeFile());
    Form->StartButton->click();
    QVERIFY(Blocked.WaitBlocked());
    QPointer<QMessageBox> Question;
    if (questionUp) {
      QTest::keyClick(Form.get(), Qt::Key_Escape);
      Question = Form->AbortQuestion();
      QVERIFY(Question);
    }
    QVERIFY(Form->close());
    QVERIFY(!Form->isVisible());
    QVERIFY(!Form->Processing());
    QVERIFY(Form->Aborted());
    QTRY_VERIFY(!Question);
    Blocked.Release();
    QTRY_COMPARE(Form->AbandonedRuns(), 0);
  }

  // A run whose read stalls with bytes done: after a while without a byte
  // the live line drops the time left, which would only grow.
  void noTimeLeftWhileNothingMoves() {
    TFormPtr Form = CreateActiveForm();
    std::atomic<int64_t> Clock = 0;
    TBlockedRead Blocked;
    const auto Block = Blocked.At(4 * 65536);
    Form->RunOptions.Clock = [&] { return Clock.load(); };
    Form->RunOptions.Placement = TPlacement{};  // every byte read has reached every digest
    Form->RunOptions.BeforeRead = [&](int64_t Offset) {
      Clock = Offset / 65536 * 100;  // moving
      Block(Offset);
    };
    Form->FileEdit->setEditText(LargeFile());
    Form->StartButton->click();
    QVERIFY(Blocked.WaitBlocked());
    Clock = 1500;
    QTRY_VERIFY2(Form->StatusBar->PanelText(1).endsWith(" left"), qPrintable(Form->StatusBar->PanelText(1)));
    QVERIFY2(Form->StatusBar->PanelText(1).startsWith(" Calculating 0 of 268 MB, 0 MB/s, "),
             qPrintable(Form->StatusBar->PanelText(1)));
    Clock = 400 + StalledDelay;
    QTRY_COMPARE(Form->StatusBar->PanelText(1), " Calculating 0 of 268 MB, 0 MB/s");
    Blocked.Release();
    WaitIdle(*Form);
  }

  // A name on a share whose reads never return: looking whether it is a
  // checksum file, and for checksum files beside it, holds neither the
  // window nor its end.
  void readsThatNeverReturnHoldNeitherTheWindowNorItsEnd() {
    const QString Sums = FFiles.Write("dead/SHA256SUMS", QByteArray(64, 'a') + "  a.iso\n");
    struct TStall {
      std::promise<void> Unblock;
      std::shared_future<void> Unblocked = Unblock.get_future().share();
      std::atomic<int> Blocked = 0;
    };
    const auto Stall = std::make_shared<TStall>();
    QTRY_COMPARE(ThreadsLeftRunning(), 0);  // none left by an earlier test
    TFormPtr Form = CreateActiveForm();
    for (TExpectationReader* Reader : Form->findChildren<TExpectationReader*>())
      Reader->BeforeRead = [Stall] {
        ++Stall->Blocked;
        Stall->Unblocked.wait();
      };
    Form->FileEdit->clearEditText();
    Form->FileEdit->setFocus();
    QTest::keyClicks(Form->FileEdit, Sums);
    QTRY_VERIFY(Stall->Blocked >= 1);                    // the probe of the checksum file
    QTest::keyClick(Form->FileEdit, Qt::Key_Backspace);  // the window answers
    QCOMPARE(Form->FileEdit->currentText(), Sums.chopped(1));
    QVERIFY(!Form->CheckListButton->isVisible());
    QElapsedTimer Ending;
    Ending.start();
    Form.reset();
    // The read never returns meanwhile: ending at all shows nothing waits
    // for it; the bound, far above the grace, that nothing waits long.
    QVERIFY2(Ending.elapsed() < 1000 * SlowDown, qPrintable(QString::number(Ending.elapsed())));
    QVERIFY(ThreadsLeftRunning() > 0);
    Stall->Unblock.set_value();
    QTRY_COMPARE(ThreadsLeftRunning(), 0);
  }

  // Last: it ends the application's event loop for good. The program ends
  // at once, its settings saved, while the read stays blocked: its thread is
  // left to the process.
  void closingTheMainWindowDuringAStalledReadEndsTheProgram() {
    const QString FileName = LargeFile();
    TDuloMainForm* Form = Application()->CreateForm<TDuloMainForm>();
    QCOMPARE(Application()->MainForm(), Form);
    // Shared with the run's thread, which outlives the window.
    const auto Blocked = std::make_shared<TBlockedRead>();
    Form->RunOptions.BeforeRead = [Blocked, Block = Blocked->At(4 * 65536)](int64_t Offset) { Block(Offset); };
    QTRY_COMPARE(ThreadsLeftRunning(), 0);  // none left by an earlier test
    bool ClosedAtOnce = false;
    QElapsedTimer Ending;
    QTimer::singleShot(0, Form, [&] {
      Form->FileEdit->setEditText(FileName);
      Form->StartButton->click();
      QVERIFY(Blocked->WaitBlocked());
      Ending.start();
      Form->close();
      ClosedAtOnce = !Form->isVisible() && !Form->Processing();
    });
    Application()->Run();  // returns once the window has closed; deletes it
    // The read never returns meanwhile: ending at all shows nothing waits
    // for it; the bound, far above the grace, that nothing waits long.
    QVERIFY2(Ending.elapsed() < 1000 * SlowDown, qPrintable(QString::number(Ending.elapsed())));
    QVERIFY(ClosedAtOnce);
    QVERIFY(!Blocked->Released());
    QVERIFY(ThreadsLeftRunning() >= 1);  // the run's, and any reader job still busy
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo\\FileName"));
    QCOMPARE(Store.ReadString("0"), FileName);
    // Here the read returns, so that the test ends with no thread about.
    Blocked->Release();
    QTRY_COMPARE(ThreadsLeftRunning(), 0);
  }

  // The download's signature is checked with the run's own SHA-512, which
  // the user has off: the row says what gpg says, the box stays off, its
  // field stays empty, and the settings keep the user's choice.
  void signedDownloadLeavesTheChoiceAlone() {
    static std::unique_ptr<TTestKeyring> Keyring;
    if (!Keyring) Keyring = std::make_unique<TTestKeyring>();
    for (const bool Changed : {false, true}) {
      const QString Folder = Changed ? QStringLiteral("changed") : QStringLiteral("signed");
      QByteArray Data = RandomBytes(2 << 20, 41);
      const QByteArray Signature = Keyring->Sign(TTestKeyring::Publisher, Data, TTestKeyring::kfBinary,
                                                 {QStringLiteral("--digest-algo"), QStringLiteral("SHA512")});
      if (Changed) Data[1000] = char(Data[1000] ^ 1);
      const QString FileName = FFiles.Write(Folder + QStringLiteral("/disk.iso"), Data);
      const QString SignatureFile = FFiles.Write(Folder + QStringLiteral("/disk.iso.sig"), Signature);
      TDownloadSignatureCheck Gpg;
      Gpg.Begin(FileName, SignatureFile);
      Gpg.Update(Data);
      const TSignature ByGpg = Gpg.Finish();
      QCOMPARE(ByGpg.State, Changed ? ssBad : ssValid);

      TFormPtr Form = CreateForm();
      const TChecksumSet Chosen = Form->SelectedChecksums();
      QVERIFY(!Contains(Chosen, ckSHA512));
      Run(*Form, FileName);
      QVERIFY2(FErrors.isEmpty(), qPrintable(FErrors.join('\n')));
      QCOMPARE(Form->SignatureLabel->text(), SignatureText(ByGpg));
      QCOMPARE(Form->SignatureLabel->toolTip(), SignatureToolTip(ByGpg));
      QCOMPARE(Form->SelectedChecksums(), Chosen);
      QVERIFY(!Form->SHA512Box->isChecked());
      QVERIFY(Form->SHA512Edit->text().isEmpty());
      QCOMPARE(Form->SHA256Edit->text(), OpenSSLDigestHex("SHA256", Data));
      Form->FormDestroy(Form.get());
      TRegistry Store;
      QVERIFY(Store.OpenKeyReadOnly("\\Software\\Quenlar\\dulo"));
      QCOMPARE(Store.ReadInteger("SHA512"), 0);
    }
  }
};

DULO_TEST_MAIN(TestDuloMain)
#include "tst_dulomain.moc"
