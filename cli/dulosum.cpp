/*
 * Entry point of the command: it starts watching for Ctrl+C, keeps Qt's messages quiet, sets up
 * translations and parses the arguments, then hands off by mode. A usage error prints the reason
 * and a hint and exits with 1. Help and version print their text and exit with 0. Verify, check
 * and hash each run their own command, whose return value becomes the exit status.
 */
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "arguments.h"
#include "checkcommand.h"
#include "commandline.h"
#include "console.h"
#include "hashcommand.h"
#include "languages.h"
#include "runfollow.h"
#include "verifymode.h"

namespace {

// Errors reach the user as one line naming the file and the reason; Qt's
// own warnings only when asked for.
void QuietMessages(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
  // Read once, as a static. When DULOSUM_DEBUG is set every message is written; otherwise only
  // fatal ones are, and all the others are dropped.
  static const bool Debug = qEnvironmentVariableIsSet("DULOSUM_DEBUG");
  if (Debug || Type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(Type, Context, Message).toLocal8Bit().constData());
    std::fflush(stderr);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  WatchInterrupts();
  qInstallMessageHandler(QuietMessages);
  const QByteArrayList Arguments = ArgumentList(argc, argv);
  QCoreApplication Application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("dulosum"));
  InstallTranslations();
  TConsole Console;
  TCommandRequest Request;
  try {
    Request = ParseCommandLine(Arguments);
  } catch (const EUsageError& Error) {
    Console.Error(Error.Text());
    Console.Note(QCoreApplication::translate("dulosum", "Try 'dulosum --help' for more information."));
    return 1;
  }
  switch (Request.Mode) {
    case cmHelp: Console.Out(DulosumHelpText().toUtf8()); return 0;
    case cmVersion:
      Console.Out((VersionText(QStringLiteral("dulosum"), QCoreApplication::applicationFilePath()) + u'\n').toUtf8());
      return 0;
    case cmVerify: {
      // Verify writes through its own QTextStreams on stdout and stderr, so whatever the console
      // still holds is written out first to keep the order of the output.
      Console.Flush();
      QTextStream Out(stdout), Err(stderr);
      return VerifyDownload({Request.Names.value(0), Request.Expect, &Console}, Out, Err);
    }
    case cmCheck: return CheckFiles(Request, Console);
    case cmHash: break;
  }
  return HashFiles(Request, Console);
}
