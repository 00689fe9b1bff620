#pragma once

// What window tests share: the program's application object as the test's
// main, answering message boxes, and a clean settings store per test.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "application.h"
#include "numbertext.h"
#include "testfiles.h"

// Like QTEST_MAIN, but with the program's application object, so that
// Application() works in the tests as in the program. A test started by hand
// without a platform named runs offscreen, as under CTest.
#define DULO_TEST_MAIN(TestObject)                                                              \
  int main(int argc, char** argv) {                                                             \
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    TApplication App(argc, argv);                                                               \
    App.setAttribute(Qt::AA_Use96Dpi, true);                                                    \
    UseDesignFont();                                                                            \
    TestObject Test;                                                                            \
    QTEST_SET_MAIN_SOURCE_PATH                                                                  \
    return QTest::qExec(&Test, argc, argv);                                                     \
  }

// The font the windows' layouts are drawn for (8 points), in the desktop's
// family, so that window tests compare with the design's pixels.
inline void UseDesignFont(int PointSize = 8) {
  QFont Font = QApplication::font();
  Font.setPointSize(PointSize);
  QApplication::setFont(Font);
}

// A window of the program made as the program makes it (its title set),
// owned by the test.
template <class TWindow>
std::unique_ptr<TWindow> CreateTestWindow() {
  Application()->SetTitle(QStringLiteral("Ombrisk"));
  return std::unique_ptr<TWindow>(Application()->CreateForm<TWindow>());
}

// The same, shown and active: access keys and other keys reach only the
// active window.
template <class TWindow>
std::unique_ptr<TWindow> CreateActiveTestWindow() {
  std::unique_ptr<TWindow> Window = CreateTestWindow<TWindow>();
  Window->show();
  Window->activateWindow();
  if (!QTest::qWaitForWindowActive(Window.get())) qFatal("the window did not become active");
  return Window;
}

inline QStringList ComboItems(const QComboBox* Box) {
  QStringList Items;
  for (int I = 0; I < Box->count(); ++I) Items << Box->itemText(I);
  return Items;
}

// The message box that is up: a modal one, or else a visible one of its own
// (the abort question does not block its window).
inline QMessageBox* ShownMessageBox() {
  if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return Box;
  for (QWidget* Window : QApplication::topLevelWidgets())
    if (auto* Box = qobject_cast<QMessageBox*>(Window); Box && Box->isVisible()) return Box;
  return nullptr;
}

// Once the next message box is up, lets Choose inspect it and press the
// button it returns (nullptr: Choose has dealt with the box itself).
inline void AnswerNextMessageBox(std::function<QAbstractButton*(QMessageBox*)> Choose) {
  QTimer::singleShot(0, [Choose] {
    QMessageBox* Box = ShownMessageBox();
    if (!Box) {
      AnswerNextMessageBox(Choose);  // not up yet
      return;
    }
    if (QAbstractButton* Button = Choose(Box)) Button->click();
  });
}

inline void AnswerNextMessageBox(const QString& ButtonText, QString* SeenText = nullptr) {
  AnswerNextMessageBox([ButtonText, SeenText](QMessageBox* Box) -> QAbstractButton* {
    if (SeenText) *SeenText = Box->text();
    for (QAbstractButton* Button : Box->buttons())
      if (Button->text() == ButtonText) return Button;
    return nullptr;
  });
}

// What every window test starts from: an empty settings store of its own,
// the default separators, and the error box replaced by a list of messages.
class TWindowTestEnvironment {
 public:
  QStringList Errors;

  void Begin() {
    FSettings = std::make_unique<TSettingsFolder>();
    SetFormatSettings(TFormatSettings{});
    Errors.clear();
    Application()->OnException = [this](const QString& Message) { Errors << Message; };
  }
  void End() {
    Application()->OnException = nullptr;
    FSettings.reset();
  }
  const TSettingsFolder& Settings() const { return *FSettings; }
  // Another empty settings store, in a folder of that name.
  void UseSettingsFolder(const QString& ConfigName) {
    FSettings.reset();  // first: it puts back the variable as it found it
    FSettings = std::make_unique<TSettingsFolder>(ConfigName);
  }

 private:
  std::unique_ptr<TSettingsFolder> FSettings;
};
