#include "console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "calculation.h"

namespace {

bool IsTerminal(int Handle) {
  if (!::isatty(Handle)) return false;
  const QByteArray Term = qgetenv("TERM");
  return Term != "dumb";
}

int TerminalColumns() {
  struct winsize Size {};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &Size) == 0 && Size.ws_col > 0) return Size.ws_col;
  return 80;
}

}  // namespace

TConsole::TConsole() : FTerminal(IsTerminal(STDERR_FILENO)), FOutIsTerminal(IsTerminal(STDOUT_FILENO)) {}

TConsole::~TConsole() {
  EndProgress();
  Flush();
}

void TConsole::Out(const QByteArray& Bytes) {
  if (FProgressShown && FOutIsTerminal) EndProgress();
  std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), stdout);
}

void TConsole::Flush() { std::fflush(stdout); }

void TConsole::WriteError(const QByteArray& Bytes) {
  for (qsizetype Done = 0; Done < Bytes.size();) {
    const ssize_t Written = ::write(STDERR_FILENO, Bytes.constData() + Done, size_t(Bytes.size() - Done));
    if (Written < 0 && errno == EINTR) continue;
    if (Written <= 0) return;
    Done += Written;
  }
}

void TConsole::Error(const QString& Text) { Note(QStringLiteral("dulosum: ") + Text); }

void TConsole::Note(const QString& Text) {
  EndProgress();
  // What went to standard output before stays before it.
  Flush();
  WriteError(Text.toUtf8() + '\n');
}

void TConsole::Progress(const QString& Text) {
  // Five times a second: a terminal over a slow link keeps up.
  if (!FTerminal || (FProgressShown && FSinceDrawn.isValid() && FSinceDrawn.elapsed() < 200)) return;
  FSinceDrawn.start();
  if (FOutIsTerminal) Flush();
  // One column spare: a line that fills the terminal would wrap on some.
  const QString Shown = Text.left(TerminalColumns() - 1);
  WriteError("\r" + Shown.toUtf8() + "\x1b[K");
  FProgressShown = true;
}

void TConsole::EndProgress() {
  if (!FProgressShown) return;
  WriteError("\r\x1b[K");
  FProgressShown = false;
}

QString ProgressLineText(int64_t Taken, int64_t Total, int64_t Elapsed, bool Stalled, const QString& FileName) {
  const QString Run = ProgressText(Taken, Total, Elapsed, Stalled).trimmed();
  if (FileName.isEmpty()) return Run;
  // A line break in a name would break the line that is redrawn.
  QString Name = QFileInfo(FileName).fileName();
  Name.replace(u'\n', u' ').replace(u'\r', u' ');
  return QCoreApplication::translate("dulosum", "%1: %2", "the progress, then the file being read").arg(Run, Name);
}
