// The list window's Save over a large folder, as a person meets it: the
// folder's files hashed (CRC-32 only, so that the hashing costs little),
// then Save. It measures how long the window's thread is held at each step:
// from the click until the dialog is up and answers, the longest the event
// loop stalled while the dialog shows the folder, and from Enter in the
// dialog until the file is written. Prints one line of figures, in seconds.
//
// Usage: bench_savedialog FOLDER   (bench/savedialog.sh makes one of 100,000 files)

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "application.h"
#include "listmain.h"
#include "listmodel.h"
#include "statusbar.h"

namespace {

double Seconds(const QElapsedTimer& Timer) { return double(Timer.nsecsElapsed()) / 1e9; }

// The longest gap between the ticks of a 10 ms timer: how long the window's
// thread was held at a stretch.
class TStallMeter {
 public:
  TStallMeter() {
    FTimer.setInterval(10);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      FLongest = std::max(FLongest, double(FSince.nsecsElapsed()) / 1e9);
      FSince.restart();
    });
  }
  void Start() {
    FLongest = 0;
    FSince.start();
    FTimer.start();
  }
  double Longest() {
    FTimer.stop();
    return std::max(FLongest, double(FSince.nsecsElapsed()) / 1e9);
  }

 private:
  QTimer FTimer;
  QElapsedTimer FSince;
  double FLongest = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's window takes what its command line names: this one's is the bench's own.
  int Arguments = 1;
  TApplication App(Arguments, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QString Folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  Application()->SetTitle(QStringLiteral("Ombrisk"));
  auto* Form = Application()->CreateForm<TListMainForm>();
  Form->show();
  for (QCheckBox* Box : Form->ChecksumBoxes) Box->setChecked(Box == Form->ChecksumBox(ckSHA256));

  QElapsedTimer Clock;
  Clock.start();
  Form->HashFiles({Folder});
  while (Form->Processing()) QTest::qWait(20);
  const double Hashed = Seconds(Clock);

  double Opened = 0, Shown = 0, Stalled = 0, Written = 0;
  TStallMeter Meter;
  QElapsedTimer Saving;
  QTimer::singleShot(0, Form, [&] {
    // Inside the dialog's loop: it is up and answers.
    Opened = Seconds(Clock);
    auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!Dialog) qFatal("no save dialog");
    // The dialog lists the folder on its own thread and fills its view as
    // the names come: the stalls while it does are the window's.
    Meter.Start();
    QTest::qWait(3000);
    Stalled = Meter.Longest();
    Shown = Seconds(Clock);
    auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!Name) qFatal("no file name box");
    Name->setText(QStringLiteral("checksums.sfv"));
    Saving.start();
    QTest::keyClick(Name, Qt::Key_Return);
  });
  Clock.restart();
  Form->SaveButtonClick(Form->SaveButton);
  Written = Saving.isValid() ? Seconds(Saving) : -1;
  const QString Status = Form->StatusBar->PanelText(StatusPanel);
  // Save's own steps once more, one by one: the lines, their text (read
  // back before it is written), the file.
  QElapsedTimer Step;
  Step.start();
  const QList<TChecksumFileLine> Lines = Form->Model->ChecksumFileLines(ckSHA256, Folder);
  const double LinesTaken = Seconds(Step);
  Step.restart();
  const QByteArray Text = ChecksumFileText(ckSHA256, Lines);
  const double TextTaken = Seconds(Step);
  Step.restart();
  WriteChecksumFile(Folder + QStringLiteral("/SHA256SUMS"), Text);
  const double WriteTaken = Seconds(Step);
  std::printf("%s\n", qPrintable(Status.trimmed()));
  std::printf("steps: lines_s %.3f text_s %.3f write_s %.3f\n", LinesTaken, TextTaken, WriteTaken);
  std::printf("rows %d hashed_s %.3f dialog_up_s %.3f longest_stall_s %.3f save_s %.3f\n", Form->Model->rowCount(),
              Hashed, Opened, Stalled, Written);
  Q_UNUSED(Shown);
  delete Form;
  return Status.startsWith(QLatin1String(" Saved")) ? 0 : 1;
}
