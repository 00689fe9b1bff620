#include <QCoreApplication>
#include <QDirIterator>
#include <QIcon>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "application.h"
#include "commandline.h"
#include "dulomain.h"
#include "languages.h"
#include "listmain.h"
#include "readingthread.h"

namespace {

// The window's class and the icon; the desktop entry's StartupWMClass names
// the same class, so that docks and task bars match the window with it.
const QString DesktopName = QStringLiteral("ombrisk");

// Standard output for --help and --version; a write that fails (a full disk)
// is told and gives exit status 1, never a silent success.
int WriteOut(const QString& Text) {
  const QByteArray Bytes = Text.toUtf8();
  if (std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), stdout) == size_t(Bytes.size()) &&
      std::fflush(stdout) == 0)
    return 0;
  const int Reason = errno;
  //: %1 is the system's reason, such as "No space left on device"
  const QByteArray Error = QCoreApplication::translate("CommandLine", "dulo: cannot write to standard output: %1\n")
                               .arg(QString::fromLocal8Bit(std::strerror(Reason)))
                               .toUtf8();
  std::fprintf(stderr, "%s", Error.constData());
  return 1;
}

// The icon theme's, so that it follows the user's theme; else the built-in
// copy of the installed images (from the build folder, or another prefix).
QIcon WindowIcon() {
  QIcon BuiltIn;
  QDirIterator Images(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
  while (Images.hasNext()) BuiltIn.addFile(Images.next());
  return QIcon::fromTheme(DesktopName, BuiltIn);
}

}  // namespace

int main(int argc, char** argv) {
  const QString Title = QStringLiteral("Ombrisk");
  // Decided before there is an application object, which needs a display.
  QByteArray UnknownOption;
  const auto Action = RequestedAction(ArgumentList(argc, argv), &UnknownOption);
  // The texts printed without a window are translated too; a core
  // application needs no display.
  std::optional<QCoreApplication> Texts;
  if (Action != paRun) {
    Texts.emplace(argc, argv);
    InstallTranslations();
  }
  switch (Action) {
    case paHelp: return WriteOut(HelpText());
    case paVersion: return WriteOut(VersionText(Title, QStringLiteral("/proc/self/exe")) + QLatin1Char('\n'));
    case paUnknownOption: {
      // As GNU tools do: the usage error's status, and no window.
      const QByteArray Message = UnknownOptionText(UnknownOption).toUtf8();
      std::fwrite(Message.constData(), 1, size_t(Message.size()), stderr);
      return 2;
    }
    case paRun: break;
  }
  int Result = 0;
  {
    TApplication App(argc, argv);
    if (InstallTranslations() == Qt::RightToLeft) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::setApplicationName(DesktopName);  // the class of the window (WM_CLASS)
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quenlar.ombrisk"));
    QApplication::setWindowIcon(WindowIcon());
    App.SetTitle(Title);
    // Many names, a folder or a checksum file to check: the list window.
    if (RequestedWindow(App.Arguments()) == wkList)
      App.CreateForm<TListMainForm>();
    else
      App.CreateForm<TDuloMainForm>();
    Result = App.Run();
  }
  // The windows are gone, their settings saved, and Qt has handed over the
  // clipboard. A thread still blocked in a read (a dead share) holds nothing
  // that must be written: the process ends without the static teardown that
  // could pull what it uses from under it should its read return now. The
  // quick exit still ends what must not outlive the program (gpg).
  if (ThreadsLeftRunning() > 0) {
    std::fflush(nullptr);
    std::quick_exit(Result);
  }
  return Result;
}
