#include "utilmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include "aboutbox.h"
#include "application.h"
#include "history.h"
#include "muldiv.h"
#include "numbertext.h"
#include "registry.h"
#include "shell.h"
#include "statusbar.h"
#include "strutils.h"
#include "versioninfo.h"

namespace {

// The access key a control's caption gives it; empty for none.
QKeySequence AccessKeyOf(const QWidget* Control) {
  if (const auto* Button = qobject_cast<const QAbstractButton*>(Control)) return QKeySequence::mnemonic(Button->text());
  if (const auto* Label = qobject_cast<const QLabel*>(Control))
    if (Label->buddy()) return QKeySequence::mnemonic(Label->text());
  return QKeySequence();
}

// Control and everything inside it, depth first: the order in which the
// window's layouts create them.
void CollectInCreationOrder(QWidget* Control, QList<QWidget*>& Controls) {
  for (QObject* Child : Control->children()) {
    auto* Widget = qobject_cast<QWidget*>(Child);
    if (!Widget || Widget->isWindow()) continue;
    Controls.append(Widget);
    CollectInCreationOrder(Widget, Controls);
  }
}

// The main window's title once it was created: the program's with its
// version, which a program's other windows show too.
QString MainWindowTitle;
// The program's name: the application's title as the program start set it.
QString ProgramTitle;

}  // namespace

// Sees the access-key events that Qt's shortcut map sends to the window's
// controls, before the controls do: a key two controls share is then not
// Qt's focus cycling. Installed on the application, since a control may be
// added at any time; it looks at nothing but shortcut events.
class TUtilMainForm::TAccessKeyFilter : public QObject {
 public:
  explicit TAccessKeyFilter(TUtilMainForm* Form) : QObject(Form), FForm(Form) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() != QEvent::Shortcut || !Watched->isWidgetType()) return false;
    auto* Control = static_cast<QWidget*>(Watched);
    const auto* Shortcut = static_cast<QShortcutEvent*>(Event);
    // Only this window's own access keys; other shortcuts keep Qt's handling.
    if (Control == FForm || Control->window() != FForm || AccessKeyOf(Control) != Shortcut->key()) return false;
    Application()->Protect([&] { FForm->HandleAccessKey(Shortcut->key()); });
    return true;
  }

 private:
  TUtilMainForm* FForm;
};

TUtilMainForm::TUtilMainForm(QWidget* Parent) : TForm(Parent) {
  setupUi(this);
  // The desktop's UI font at its own size; FormCreate scales the layout to it.
  setFont(QApplication::font());
  //: The link below the buttons; the second line is the maker's web address
  AboutLabel->setText(tr("Freeware by Quenlar\nwww.quenlar.example"));

  StatusBar->AddPanel(100);  // ProgressPanel
  StatusBar->AddPanel(50);   // StatusPanel
  StatusBar->setAccessibleName(tr("Status bar"));
  //: The accessible name of the status bar's panel that shows how far a run is
  StatusBar->SetPanelAccessibleName(ProgressPanel, tr("Progress"));
  //: The accessible name of the status bar's panel with the status line
  StatusBar->SetPanelAccessibleName(StatusPanel, tr("Status"));
  StatusBar->OnDrawPanel = [this](TStatusBar* Bar, int Panel, QPainter& Canvas, const QRect& Rect) {
    StatusBarDrawPanel(Bar, Panel, Canvas, Rect);
  };

  LayOut();

  connect(StartButton, &QPushButton::clicked, this, Guarded([this](bool) { StartButtonClick(StartButton); }));
  connect(CloseButton, &QPushButton::clicked, this, Guarded([this](bool) { CloseButtonClick(CloseButton); }));
  connect(AboutLabel, &TLinkLabel::MouseMoved, this,
          Guarded([this](Qt::KeyboardModifiers Shift, int X, int Y) { AboutLabelMouseMove(AboutLabel, Shift, X, Y); }));
  connect(AboutLabel, &TLinkLabel::Clicked, this, Guarded([this] { AboutLabelClick(AboutLabel); }));
  // Enter on a focused button presses that button, as in a dialog; elsewhere
  // it reaches the window as its default action.
  for (QPushButton* Button : {StartButton, CloseButton}) Button->setAutoDefault(true);
  new TAccessKeyFilter(this);
  MakeShortcuts();
}

void TUtilMainForm::LayOut() {
  // The designed sizes, scaled: the least these controls take. The link's
  // lines may outgrow its designed height: the row keeps that height instead.
  for (QWidget* Control : std::initializer_list<QWidget*>{StartButton, CloseButton})
    Control->setMinimumSize(Scaled(Control->size()));
  AboutLabel->setMinimumWidth(Scaled(AboutLabel->width()));
  StatusBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  FButtonRow = new QHBoxLayout;
  FButtonRow->addStrut(Scaled(AboutLabel->height()));
  FButtonRow->setSpacing(Scaled(13));
  FButtonRow->setContentsMargins(0, 0, Scaled(2), 0);
  FButtonRow->addWidget(StartButton, 0, Qt::AlignTop);
  FButtonRow->addWidget(CloseButton, 0, Qt::AlignTop);
  FButtonRow->addStretch(1);
  FButtonRow->addWidget(AboutLabel, 0, Qt::AlignTop);
  FBody = new QVBoxLayout;
  FBody->setContentsMargins(0, 0, 0, 0);
  FBody->addStretch(1);  // until a main panel takes the room
  auto* Content = new QVBoxLayout;
  Content->setContentsMargins(Scaled(8), Scaled(8), Scaled(8), Scaled(6));
  Content->setSpacing(Scaled(11));
  Content->addLayout(FBody, 1);
  Content->addLayout(FButtonRow);
  auto* Whole = new QVBoxLayout(this);
  // The minimum is the window's own business: the layout's, and at least the design's.
  Whole->setSizeConstraint(QLayout::SetNoConstraint);
  Whole->setContentsMargins(0, 0, 0, 0);
  Whole->setSpacing(0);
  Whole->addLayout(Content, 1);
  Whole->addWidget(StatusBar);
}

void TUtilMainForm::AddButtonBesideClose(QPushButton* Button) {
  QWidget* After = FBesideClose.isEmpty() ? static_cast<QWidget*>(CloseButton) : FBesideClose.last();
  FButtonRow->insertWidget(FButtonRow->indexOf(After) + 1, Button, 0, Qt::AlignTop);
  Button->setMinimumHeight(CloseButton->minimumHeight());
  FBesideClose.append(Button);
  setTabOrder(After, Button);
  setTabOrder(Button, AboutLabel);
}

void TUtilMainForm::FollowLayout() {
  // Layouts learn of a control shown or hidden at the next turn of the event
  // loop, those inside others not at all before the window is first shown.
  for (QLayout* Layout : findChildren<QLayout*>()) Layout->invalidate();
  if (FMainPanel) FMainPanel->updateGeometry();
  FitToLayout();
}

void TUtilMainForm::FitToLayout() {
  if (!FLaidOut) return;
  const QSize Minimum = layout()->totalMinimumSize().expandedTo(FDesignMinimum);
  if (Minimum == minimumSize()) return;
  const QSize Before = size();
  const int Grow = Minimum.height() - minimumHeight();
  setMinimumSize(Minimum);
  // A row more or less: the window grows or shrinks by it, and keeps the
  // room the user gave it beside.
  if (FFollowsHeight && WindowState() == wsNormal)
    resize(std::max(Before.width(), Minimum.width()), std::max(Before.height() + Grow, Minimum.height()));
}

bool TUtilMainForm::event(QEvent* Event) {
  const bool Handled = TForm::event(Event);
  if (Event->type() == QEvent::LayoutRequest) FitToLayout();
  return Handled;
}

void TUtilMainForm::MakeShortcuts() {
  const auto Key = [this](const QKeySequence& Sequence, auto Action) {
    connect(new QShortcut(Sequence, this), &QShortcut::activated, this, Guarded([Action](auto...) { Action(); }));
  };
  Key(QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
    if (!FProcessing) OpenFiles();
  });
  Key(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
  Key(QKeySequence(Qt::CTRL | Qt::Key_Q), [] { QApplication::closeAllWindows(); });
  Key(QKeySequence(Qt::Key_F1), [this] { ShowAbout(); });
}

void TUtilMainForm::ShowAbout() {
  if (!FAboutBox) {
    const std::optional<TFileVersion> Version = ReadFileVersion(Application()->ExeName());
    const QString VersionText =
        Version ? tr("%1 (build %2)").arg(Version->ReleaseText()).arg(Version->Build) : QString();
    FAboutBox = new TAboutBox(ProgramTitle.isEmpty() ? Application()->Title() : ProgramTitle, VersionText,
                              LibrariesUsed(), AboutLinkAddress(), this);
    FAboutBox->setAttribute(Qt::WA_DeleteOnClose);
  }
  FAboutBox->show();
  FAboutBox->raise();
  FAboutBox->activateWindow();
}

TAboutBox* TUtilMainForm::AboutBox() const { return FAboutBox; }

QStringList TUtilMainForm::LibrariesUsed() const { return {QStringLiteral("Qt %1").arg(QLatin1String(qVersion()))}; }

QWidget* TUtilMainForm::FirstFocus() {
  QWidget* Chosen = focusWidget();
  if (Chosen && Chosen != AboutLabel && Chosen->isEnabled()) return Chosen;
  if (StartButton->isEnabled()) return StartButton;
  for (QWidget* Next = nextInFocusChain(); Next != this; Next = Next->nextInFocusChain())
    if (Next != AboutLabel && Next->isEnabled() && Next->isVisibleTo(this) && (Next->focusPolicy() & Qt::TabFocus))
      return Next;
  return nullptr;
}

void TUtilMainForm::showEvent(QShowEvent* Event) {
  TForm::showEvent(Event);
  if (FShown) return;
  FShown = true;
  // Left alone, Qt gives the focus to whatever its focus chain begins with.
  if (QWidget* First = FirstFocus()) First->setFocus(Qt::OtherFocusReason);
  // The focus is seen from the start, not only after the first Tab: the
  // window starts as one the keyboard drives.
  setAttribute(Qt::WA_KeyboardFocusChange);
}

void TUtilMainForm::FormCreate(QObject* /*Sender*/) {
  if (IsMainWindow()) {
    ProgramTitle = Application()->Title();
    Application()->SetTitle(Application()->Title() + QLatin1Char(' ') + GetVersionText(false));
    MainWindowTitle = Application()->Title();
  }
  setWindowTitle(IsMainWindow() ? Application()->Title() : MainWindowTitle);

  // A derived window's main panel fills the room above the buttons.
  if (auto* Panel = findChild<QWidget*>(QStringLiteral("MainPanel"), Qt::FindDirectChildrenOnly)) {
    delete FBody->takeAt(0);
    FBody->addWidget(Panel);
    FMainPanel = Panel;
  }
  const QSize Design = size();
  FDesignMinimum = Scaled(minimumSize());
  FLaidOut = true;
  FitToLayout();
  resize(Scaled(Design).expandedTo(minimumSize()));
  const TLayoutScale Scale = LayoutScale();
  for (int Panel : {ProgressPanel, StatusPanel})
    StatusBar->SetPanelWidth(Panel, MulDiv(StatusBar->PanelWidth(Panel), Scale.Multiplier, Scale.Divisor));
  // From here on the height follows the layout's; the settings loaded
  // below hold a height that was saved with their rows.
  const auto FollowHeight = qScopeGuard([this] {
    FFollowsHeight = true;
    FitToLayout();
  });

  TRegistry Store;
  bool Opened;
  try {
    Opened = Store.OpenKeyReadOnly(SettingsKey());
  } catch (const ERegistryException& Error) {
    FSettingsCauseShown = Error.Cause();
    throw;
  }
  // A read-only store is said so here, and its refused save not again.
  FSettingsCauseShown = Store.LoadNoticeCause();
  // A damaged store's other values are loaded; then the user hears of it.
  if (!Opened) {
    if (!Store.LoadNotice().isEmpty()) throw ERegistryException(Store.LoadNotice());
    return;
  }
  try {
    LoadSettings(Store);
  } catch (const ERegistryException& Error) {
    // What was not loaded would be saved over with the defaults: the save
    // keeps the store aside first, as a damaged one is kept.
    FKeepSettingsAside = true;
    throw ERegistryException(
        //: %1 is what went wrong, %2 the settings file's name, %3 the name it is kept under
        tr("%1. The settings file \"%2\" could not be read whole. It is left as it is; the next save "
           "keeps it as \"%3\" and writes a new one")
            .arg(Error.Message(), TRegistry::StoreFileName(), Store.KeepAsideName()));
  }
  if (!Store.LoadNotice().isEmpty()) throw ERegistryException(Store.LoadNotice());
}

void TUtilMainForm::FormDestroy(QObject* /*Sender*/) {
  TRegistry Store;
  // One transaction: a save cut short at any moment leaves the whole old
  // settings or the whole new ones.
  TRegistryUpdate Update(Store);
  if (FKeepSettingsAside) Store.KeepAside();
  try {
    if (Store.OpenKey(SettingsKey(), true)) SaveSettings(Store);
    Update.Commit();
  } catch (const ERegistryException& Error) {
    // A store that could not be read, or is read-only, refuses the save for
    // the same cause: the user heard of it at creation.
    if (Error.Cause().isEmpty() || Error.Cause() != FSettingsCauseShown) throw;
    // No box that would hold up the exit: a line for whoever started us.
    qWarning("%s", qUtf8Printable(Error.Message()));
  }
  FKeepSettingsAside = false;
}

TUtilMainForm::TLayoutScale TUtilMainForm::LayoutScale() const {
  QFont DesignFont = font();
  DesignFont.setPointSize(DesignPointSize);
  const int FontHeight = QFontMetrics(font()).height();
  const int DesignFontHeight = std::max(1, QFontMetrics(DesignFont).height());
  const int Dpi = qRound((screen() ? screen() : QGuiApplication::primaryScreen())->logicalDotsPerInch());
  return {FontHeight * Dpi, DesignFontHeight * 96, FontHeight, DesignFontHeight, Dpi};
}

int TUtilMainForm::Scaled(int DesignPixels) const {
  const TLayoutScale Scale = LayoutScale();
  return MulDiv(DesignPixels, Scale.Multiplier, Scale.Divisor);
}

QSize TUtilMainForm::Scaled(const QSize& Design) const {
  return QSize(Scaled(Design.width()), Scaled(Design.height()));
}

int TUtilMainForm::DesignPixels(int Pixels) const {
  const TLayoutScale Scale = LayoutScale();
  // Rounded up, so that the scaled design is never short of Pixels.
  return int((int64_t(Pixels) * Scale.Divisor + Scale.Multiplier - 1) / Scale.Multiplier);
}

bool TUtilMainForm::IsMainWindow() const { return Application()->MainForm() == this; }

QString TUtilMainForm::Title() const { return IsMainWindow() ? Application()->Title() : windowTitle(); }

void TUtilMainForm::SetTitle(const QString& Title) {
  if (IsMainWindow())
    Application()->SetTitle(Title);
  else
    setWindowTitle(Title);
}

QString TUtilMainForm::SettingsKey() { return QStringLiteral("\\Software\\Quenlar\\") + GetProgramKey(); }

void TUtilMainForm::CloseButtonClick(QObject* /*Sender*/) { close(); }

void TUtilMainForm::closeEvent(QCloseEvent* Event) {
  // Closing says what the user wants of the job: no question.
  if (FProcessing) {
    if (FAbortQuestion) FAbortQuestion->close();
    AbortProcessing();
  }
  TForm::closeEvent(Event);
}

QString TUtilMainForm::GetProgramKey() { return Trim(Application()->Title()).toLower(); }

void TUtilMainForm::SaveSettings(TRegistry& Store) {
  if (WindowState() == wsNormal) {
    Store.WriteInteger(QStringLiteral("Top"), Top());
    Store.WriteInteger(QStringLiteral("Left"), Left());
    Store.WriteInteger(QStringLiteral("Width"), Width());
    Store.WriteInteger(QStringLiteral("Height"), Height());
  }
  Store.WriteInteger(QStringLiteral("State"), WindowState());
}

void TUtilMainForm::LoadSettings(TRegistry& Store) {
  if (Store.ValueExists(QStringLiteral("State")))
    SetWindowState(static_cast<TWindowState>(Store.ReadInteger(QStringLiteral("State"))));
  if (WindowState() != wsNormal) return;
  if (Store.ValueExists(QStringLiteral("Top"))) SetTop(Store.ReadInteger(QStringLiteral("Top")));
  if (Store.ValueExists(QStringLiteral("Left"))) SetLeft(Store.ReadInteger(QStringLiteral("Left")));
  if (Store.ValueExists(QStringLiteral("Width"))) SetWidth(Store.ReadInteger(QStringLiteral("Width")));
  if (Store.ValueExists(QStringLiteral("Height"))) SetHeight(Store.ReadInteger(QStringLiteral("Height")));
}

QString TUtilMainForm::GetVersionText(bool Short) {
  const std::optional<TFileVersion> Version = ReadFileVersion(Application()->ExeName());
  if (!Version) return QString();
  if (Short) return Version->ReleaseText();
  //: The version in the window's title: %1 is the release (1.0.0), %2 the build number
  return tr("v%1 (build %2 )").arg(Version->ReleaseText()).arg(Version->Build);
}

bool TUtilMainForm::SetProgress(int32_t Value) {
  if (Value == FProgress) return false;
  FProgress = Value;
  StatusBar->Invalidate();
  if (FProcessing) StatusBar->SetPanelValue(ProgressPanel, Value < 0 ? std::nullopt : std::optional(Value / 10.0));
  SetTitle(PercentText(Value));
  return true;
}

void TUtilMainForm::BeginProcessing() {
  FFocusBeforeJob = focusWidget();
  StatusBar->SetPanelStyle(ProgressPanel, psOwnerDraw);
  FSavedStartCaption = StartButton->text();
  FSavedTitle = Title();
  //: The caption of Start while a run goes on: a verb
  StartButton->setText(tr("Abort"));
  EnableControls(false);
  // Space or Enter asks to abort: nothing else could take the keys now.
  StartButton->setFocus(Qt::OtherFocusReason);
  FProcessing = true;
  ++FJobs;
  FProgress = -1;
}

void TUtilMainForm::EndProcessing() {
  StatusBar->SetPanelStyle(ProgressPanel, psText);
  StatusBar->SetPanelValue(ProgressPanel, std::nullopt);
  StartButton->setText(FSavedStartCaption);
  SetTitle(FSavedTitle);
  EnableControls(true);
  for (const QPointer<QWidget>& Control : FDisabledForJob)
    if (Control) Control->setEnabled(true);
  FDisabledForJob.clear();
  FProcessing = false;
  if (FFocusBeforeJob && FFocusBeforeJob->isEnabled() && FFocusBeforeJob->window() == this)
    FFocusBeforeJob->setFocus(Qt::OtherFocusReason);
  FFocusBeforeJob = nullptr;
}

void TUtilMainForm::EnableControls(bool Enable) {
  for (QObject* Child : children()) {
    auto* Control = qobject_cast<QWidget*>(Child);
    if (Control && !Control->isWindow() && Control != StartButton) Control->setEnabled(Enable);
  }
}

void TUtilMainForm::KeepUsableWhileBusy(QWidget* Panel, const QList<QWidget*>& Kept) {
  Panel->setEnabled(true);
  for (QWidget* Control : Panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!Kept.contains(Control) && !Control->testAttribute(Qt::WA_Disabled)) {
      Control->setEnabled(false);
      FDisabledForJob.append(Control);
    }
}

void TUtilMainForm::StartButtonClick(QObject* /*Sender*/) {
  if (!FProcessing) {
    Application()->Protect([this] { StartProcessing(); });
    return;
  }
  AskToAbort();
}

void TUtilMainForm::AskToAbort() {
  if (FAbortQuestion) {
    FAbortQuestion->activateWindow();
    return;
  }
  //: The title of the question whether to abort the run
  auto* Confirm = new QMessageBox(QMessageBox::Question, tr("Confirm"), tr("You really want to abort?"),
                                  QMessageBox::NoButton, this);
  Confirm->setAttribute(Qt::WA_DeleteOnClose);
  // Modal, it would keep the window's close from reaching the window.
  Confirm->setWindowModality(Qt::NonModal);
  Confirm->setTextFormat(Qt::PlainText);
  QPushButton* Yes = Confirm->addButton(tr("&Yes"), QMessageBox::YesRole);
  QPushButton* Cancel = Confirm->addButton(tr("Cancel"), QMessageBox::RejectRole);
  Confirm->setDefaultButton(Yes);
  Confirm->setEscapeButton(Cancel);
  connect(Confirm, &QMessageBox::buttonClicked, this, Guarded([this, Yes, Job = FJobs](QAbstractButton* Button) {
            // A job that has ended meanwhile is not the one the answer is about.
            if (Button == Yes && FProcessing && FJobs == Job) AbortProcessing();
          }));
  connect(Confirm, &QDialog::finished, this, [this] { FAbortQuestion = nullptr; });
  FAbortQuestion = Confirm;
  Confirm->show();
}

bool TUtilMainForm::HandleAccessKey(const QKeySequence& Key) {
  if (Key.isEmpty()) return false;
  QList<QWidget*> Controls;
  CollectInCreationOrder(this, Controls);
  for (QWidget* Control : Controls) {
    if (!Control->isEnabled() || !Control->isVisible() || AccessKeyOf(Control) != Key) continue;
    if (auto* Box = qobject_cast<QCheckBox*>(Control)) {
      Box->setFocus(Qt::ShortcutFocusReason);
      Box->click();
    } else if (auto* Button = qobject_cast<QAbstractButton*>(Control)) {
      Button->click();
    } else if (auto* Label = qobject_cast<QLabel*>(Control)) {
      Label->buddy()->setFocus(Qt::ShortcutFocusReason);
    } else {
      Control->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
  }
  return false;
}

void TUtilMainForm::DefaultAction() {
  if (!FProcessing && StartButton->isEnabled()) StartButton->click();
}

void TUtilMainForm::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier && FProcessing) {
    AskToAbort();
    return;
  }
  if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) &&
      !(Event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
    DefaultAction();
    return;
  }
  TForm::keyPressEvent(Event);
}

void TUtilMainForm::StatusBarDrawPanel(TStatusBar* Bar, int Panel, QPainter& Canvas, const QRect& Rect) {
  if (Panel != ProgressPanel || Rect.width() <= 0) return;
  const int W = Rect.width();
  // -1, no value yet, shows as an empty bar.
  const QString Text = FProgress < 0 ? QString() : PercentText(FProgress);
  const int Filled = W * std::max(FProgress, 0) / 1000;
  const int Offset = (W - QFontMetrics(Bar->font()).horizontalAdvance(Text)) / 2;
  // The Active group: the bar is disabled with the other controls while it shows progress.
  const QColor Highlight = Bar->palette().color(QPalette::Active, QPalette::Highlight);
  const QColor HighlightText = Bar->palette().color(QPalette::Active, QPalette::HighlightedText);
  // Right to left the bar fills from the right.
  const Qt::LayoutDirection Direction = Bar->layoutDirection();
  const QRect Done = QStyle::visualRect(Direction, Rect, QRect(Rect.left(), Rect.top(), Filled, Rect.height()));
  const QRect Rest =
      QStyle::visualRect(Direction, Rect, QRect(Rect.left() + Filled, Rect.top(), W - Filled, Rect.height()));
  const QRect TextRect(Rect.left() + Offset, Rect.top(), W, Rect.height());

  // The percentage in Colour, only where it lies over Part.
  const auto DrawTextOver = [&](const QRect& Part, const QColor& Colour) {
    if (Text.isEmpty()) return;
    Canvas.save();
    Canvas.setClipRect(Part);
    Canvas.setPen(Colour);
    // Absolute: the offset already centres the text, in either direction.
    Canvas.drawText(TextRect, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    Canvas.restore();
  };
  Canvas.setFont(Bar->font());
  Canvas.setPen(Qt::NoPen);
  Canvas.fillRect(Done, Highlight);
  DrawTextOver(Done, HighlightText);
  Canvas.fillRect(Rest, HighlightText);
  DrawTextOver(Rest, Highlight);
}

void TUtilMainForm::LoadHistory(TRegistry& Store, QComboBox* Box) { ::LoadHistory(Store, Box); }

void TUtilMainForm::SaveHistory(TRegistry& Store, QComboBox* Box) { ::SaveHistory(Store, Box); }

void TUtilMainForm::AddToHistory(QComboBox* Box) { ::AddToHistory(Box); }

void TUtilMainForm::AboutLabelMouseMove(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int X, int Y) {
  AboutLabel->FollowPointer(X, Y);
}

void TUtilMainForm::AboutLabelClick(QObject* /*Sender*/) {
  AboutLabel->Leave();
  ShellOpen(AboutLinkAddress());
}

QString TUtilMainForm::AboutLinkAddress() {
  // A program's other windows keep their settings below its key: the
  // program is the key's first part.
  const QString Product = GetProgramKey().section(QLatin1Char('\\'), 0, 0);
  return AboutAddress + QStringLiteral("?prod=") + Product + QStringLiteral("&ver=") + GetVersionText(true);
}
