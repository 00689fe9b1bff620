// The list window checking a long checksum file, aborted after a while and
// closed: how long Abort and the close hold the window's thread, for each
// moment of the run (reading the file, planning, sizing, reading the files).
// Prints one line per moment, in seconds, and the peak memory.
//
// Usage: bench_listclose CHECKSUM-FILE [MILLISECONDS...]   (default 250 1000 3000)

#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "application.h"
#include "listmain.h"
#include "listmodel.h"

namespace {

double Seconds(const QElapsedTimer& Timer) { return double(Timer.nsecsElapsed()) / 1e9; }

long PeakResidentKiB() {
  rusage Usage{};
  return getrusage(RUSAGE_SELF, &Usage) == 0 ? Usage.ru_maxrss : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's window takes what its command line names: this one's is the bench's own.
  int Arguments = 1;
  TApplication App(Arguments, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CHECKSUM-FILE [MILLISECONDS...]\n", argv[0]);
    return 2;
  }
  QList<int> Moments;
  for (int I = 2; I < argc; ++I) Moments << QString::fromLocal8Bit(argv[I]).toInt();
  if (Moments.isEmpty()) Moments = {250, 1000, 3000};
  Application()->SetTitle(QStringLiteral("Ombrisk"));
  Application()->OnException = [](const QString& Message) { std::printf("error: %s\n", qPrintable(Message)); };
  for (const int Moment : Moments) {
    auto* Form = Application()->CreateForm<TListMainForm>();
    Form->show();
    Form->CheckChecksumFile(QString::fromLocal8Bit(argv[1]));
    QTest::qWait(Moment);
    const bool Running = Form->Processing();
    QElapsedTimer Clock;
    Clock.start();
    if (Running) Form->AbortProcessing();
    const double Aborted = Seconds(Clock);
    const int Rows = Form->Model->rowCount();
    Clock.restart();
    Form->close();
    delete Form;
    const double Closed = Seconds(Clock);
    // The heap in use once the window has gone: what a closed list leaves.
    QTest::qWait(100);
    std::printf("after_ms %d running %d rows %d abort_s %.3f close_s %.3f peak_rss_kib %ld heap_after_kib %ld\n",
                Moment, int(Running), Rows, Aborted, Closed, PeakResidentKiB(), long(mallinfo2().uordblks / 1024));
  }
  return 0;
}
