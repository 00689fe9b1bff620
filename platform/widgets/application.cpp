#include "application.h"

#include <QMessageBox>

#include "numbertext.h"

namespace {

TApplication* TheApplication = nullptr;

// Bounds one pump: a source that is always ready (a 0 ms repeating timer)
// must not keep the caller from its own work for ever.
constexpr int MaxPumpMilliseconds = 100;

constexpr int DisplayFrameMilliseconds = 33;

// Ends Argc before the first "--" and returns the arguments from there on.
QByteArrayList TakeFromOptionsEnd(int& Argc, char** Argv) {
  QByteArrayList Taken;
  for (int I = 1; I < Argc; ++I) {
    if (qstrcmp(Argv[I], "--") != 0) continue;
    for (int J = I; J < Argc; ++J) Taken << QByteArray(Argv[J]);
    Argc = I;
    break;
  }
  return Taken;
}

}  // namespace

TApplication* Application() { return TheApplication; }

// Qt would take its options anywhere, so it is shown only what comes before "--".
TApplication::TApplication(int& Argc, char** Argv) : TApplication(Argc, Argv, TakeFromOptionsEnd(Argc, Argv)) {}

TApplication::TApplication(int& Argc, char** Argv, const QByteArrayList& FromOptionsEnd) : QApplication(Argc, Argv) {
  // Qt has removed its own options from Argv and counted them off Argc.
  for (int I = 0; I < Argc; ++I) FArguments << QByteArray(Argv[I]);
  FArguments << FromOptionsEnd;
  TheApplication = this;
  FDeferredTitle.setSingleShot(true);
  connect(&FDeferredTitle, &QTimer::timeout, this, [this] { ShowTitle(); });
  ReadLocaleFormatSettings();
}

bool TApplication::event(QEvent* Event) {
  if (Event->type() == QEvent::LocaleChange) ReadLocaleFormatSettings();
  return QApplication::event(Event);
}

TApplication::~TApplication() {
  if (TheApplication == this) TheApplication = nullptr;
}

void TApplication::SetTitle(const QString& Title) {
  FTitle = Title;
  ShowTitle();
}

void TApplication::ShowTitle() {
  if (!FMainForm || FDeferredTitle.isActive()) return;
  const qint64 Since = FTitleShown.isValid() ? FTitleShown.elapsed() : DisplayFrameMilliseconds;
  if (Since < DisplayFrameMilliseconds) {
    FDeferredTitle.start(static_cast<int>(DisplayFrameMilliseconds - Since));
    return;
  }
  FMainForm->setWindowTitle(FTitle);
  FTitleShown.start();
}

void TApplication::ProcessMessages() {
  // The timed overload repeats dispatcher passes until one handles nothing.
  QCoreApplication::processEvents(QEventLoop::AllEvents, MaxPumpMilliseconds);
  // Some dispatchers do not count posted events as handled: deliver what the
  // last pass posted (this also delivers what those events post in turn).
  QCoreApplication::sendPostedEvents();
}

QString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

QString TApplication::ErrorBoxText(const QString& Message) {
  if (!Message.isEmpty() && Message.back() > QLatin1Char('.')) return Message + QLatin1Char('.');
  return Message;
}

void TApplication::ShowException(const std::exception& E) { ShowErrorMessage(QString::fromUtf8(E.what())); }

void TApplication::ShowUnknownException() { ShowErrorMessage(tr("Unknown error")); }

void TApplication::ShowErrorMessage(const QString& Message) {
  if (OnException) {
    OnException(Message);
    return;
  }
  QMessageBox Box(QMessageBox::Critical, FTitle, ErrorBoxText(Message), QMessageBox::Ok, activeWindow());
  Box.setTextFormat(Qt::PlainText);
  Box.exec();
}

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
  bool Handled = false;
  Protect([&] { Handled = QApplication::notify(Receiver, Event); });
  return Handled;
}

int TApplication::Run() {
  if (!FMainForm) return 0;
  int Result = 0;
  if (!FTerminated) {
    FMainForm->show();
    if (!FTerminated) Result = exec();
  }
  Protect([this] { FMainForm->FormDestroy(FMainForm); });
  delete FMainForm.data();
  return Result;
}

void TApplication::Terminate() {
  // Not exit(): that would also end every event loop started from now on,
  // the confirmation and error boxes of the job still running among them.
  FTerminated = true;
}
