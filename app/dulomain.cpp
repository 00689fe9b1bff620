#include "dulomain.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "application.h"
#include "backgroundrun.h"
#include "commandline.h"
#include "digitsfield.h"
#include "downloadsignature.h"
#include "drops.h"
#include "expectationreader.h"
#include "filedialog.h"
#include "listmain.h"
#include "muldiv.h"
#include "numbertext.h"
#include "registry.h"
#include "signature.h"
#include "statusbar.h"
#include "verifier.h"

namespace {

// The least width of a result field, in design pixels: the designed CRC32 field's.
constexpr int LeastFieldWidth = 80;

void SetResultText(QWidget* Field, const QString& Text) {
  if (auto* Digits = qobject_cast<TDigitsField*>(Field))
    Digits->setText(Text);
  else
    static_cast<QLineEdit*>(Field)->setText(Text);
}

// How long the name rests before the window looks whether it names a
// checksum file.
constexpr int ListProbeDelay = 300;

// The one local file a drop carries, if it carries exactly one.
QString DroppedFileName(const QMimeData* Data) {
  const QStringList Names = DroppedFileNames(Data);
  return Names.size() == 1 ? Names.first() : QString();
}

bool IsFolder(const QString& Name) { return QFileInfo(Name).isDir(); }

// Several files, or a folder, go to the list window.
bool ForTheList(const QStringList& Names) { return Names.size() > 1 || (Names.size() == 1 && IsFolder(Names.first())); }

}  // namespace

TDuloMainForm::TDuloMainForm(QWidget* Parent) : TUtilMainForm(Parent) {
  Ui::DuloMainForm::setupUi(this);
  MoreMenu = new QMenu(MoreButton);
  MoreMenu->installEventFilter(this);
  MoreButton->setMenu(MoreMenu);
  MoreButton->setAccessibleName(tr("More checksums"));
  LayOutPanel();
  // Tab follows the screen: down the panel, each box before its field (More
  // checksums after the first row's), Expected with its button and the offer
  // beside the verdict, then the buttons and the link below it.
  QList<QWidget*> TabOrder{FileEdit, FileButton};
  for (const TChecksumRow& Row : FRows) {
    TabOrder << Row.Box << Row.Field;
    if (&Row == &FRows.first()) TabOrder << MoreButton;
  }
  TabOrder << ExpectedEdit << ExpectedButton << CalculateButton << StartButton << CloseButton << AboutLabel;
  for (qsizetype I = 1; I < TabOrder.size(); ++I) setTabOrder(TabOrder[I - 1], TabOrder[I]);
  AddButtonBesideClose(CheckListButton);
  // Enter on it takes up the offer, as on Start and Close.
  CalculateButton->setAutoDefault(true);
  CalculateButton->setToolTip(tr("Turn the checksum on and calculate again"));

  setAcceptDrops(true);
  // The name that runs is exactly what the box shows: Qt's default completer
  // would fill in history entries inline and match them in any letter case.
  FileEdit->setCompleter(nullptr);
  // Enter in the name reaches the window as its default action; the list
  // changes only by the history rules.
  FileEdit->setInsertPolicy(QComboBox::NoInsert);
  // File names and the expected checksum (hex, or a checksum line) read left
  // to right in a right-to-left window too: else a name's closing bracket or
  // a line's trailing blank would move to the front.
  FileEdit->lineEdit()->setLayoutDirection(Qt::LeftToRight);
  FileEdit->view()->setLayoutDirection(Qt::LeftToRight);
  ExpectedEdit->setLayoutDirection(Qt::LeftToRight);

  for (const TChecksumRow& Row : FRows) {
    connect(Row.Box, &QCheckBox::toggled, this, Guarded([this, Row](bool On) {
              Row.Action->setChecked(On);
              CRCBoxClick(Row.Box);
            }));
    connect(Row.Action, &QAction::triggered, this, Guarded([Row](bool On) { Row.Box->setChecked(On); }));
  }
  connect(CalculateButton, &QPushButton::clicked, this,
          Guarded([this](bool) { CalculateButtonClick(CalculateButton); }));
  ExpectedEdit->setAccessibleName(tr("Expected checksum"));
  FileButton->setAccessibleName(tr("Browse for the file"));
  ExpectedButton->setAccessibleName(tr("Choose a checksum file"));
  ExpectedButton->setToolTip(tr("Choose a checksum file that lists this file"));
  std::array<QWidget*, ChecksumCount> Results{};
  for (const TChecksumRow& Row : FRows) Results[Row.Checksum] = Row.Field;
  Verifier = new TVerifier({ExpectedEdit, VerdictIcon, VerdictLabel, Results, SignatureIcon, SignatureLabel}, this);
  connect(Verifier, &TVerifier::VerdictShown, this,
          Guarded([this](const TVerdict& Verdict) { VerdictShown(Verdict); }));
  connect(FileEdit, &QComboBox::currentTextChanged, this, Guarded([this](const QString& Text) {
            Verifier->SetFileName(Text);
            FileNameChanged();
          }));
  FListedFiles = new TExpectationReader(this);
  connect(FListedFiles, &TExpectationReader::Counted, this,
          Guarded([this](quint64 Request, qsizetype Count) { ListedFilesCounted(Request, Count); }));
  FListProbeTimer = new QTimer(this);
  FListProbeTimer->setSingleShot(true);
  FListProbeTimer->setInterval(ListProbeDelay);
  connect(FListProbeTimer, &QTimer::timeout, this, Guarded([this](auto...) { ProbeListedFiles(); }));
  connect(CheckListButton, &QPushButton::clicked, this,
          Guarded([this](bool) { CheckListButtonClick(CheckListButton); }));
  ExpectedEdit->installEventFilter(this);
  connect(FileButton, &QPushButton::clicked, this, Guarded([this](bool) { FileButtonClick(FileButton); }));
  connect(ExpectedButton, &QPushButton::clicked, this, Guarded([this](bool) { ExpectedButtonClick(ExpectedButton); }));
  FRuns.OnFollow = Guarded([this](const TBackgroundRun& Run) { FollowRun(Run); });
  FRuns.OnEnded = Guarded([this](const TBackgroundRun& Run) { RunEnded(Run); });
}

// The keeper ends every run with the window's members, while the window is whole.
TDuloMainForm::~TDuloMainForm() = default;

void TDuloMainForm::FormCreate(QObject* Sender) {
  // Settings that could not be loaded are reported once creation is done:
  // the boxes and the file the command line names still take effect, so that
  // another file does not stand in the box in place of the one asked for.
  std::exception_ptr SettingsError;
  try {
    TUtilMainForm::FormCreate(Sender);
  } catch (...) {
    SettingsError = std::current_exception();
  }
  CRCBoxClick(this);
  try {
    const QString FileName = FileNameArgument(Application()->Arguments());
    if (!FileName.isEmpty()) FileEdit->setEditText(FileName);
    // The file manager's action: the run starts once the window is up.
    if (!FileName.isEmpty() && IsMainWindow() && StartRequested(Application()->Arguments()))
      QTimer::singleShot(0, this, Guarded([this] { DefaultAction(); }));
  } catch (...) {
    if (SettingsError) Application()->Protect([&] { std::rethrow_exception(SettingsError); });
    throw;
  }
  if (SettingsError) std::rethrow_exception(SettingsError);
}

void TDuloMainForm::LayOutPanel() {
  auto* Panel = new QVBoxLayout(MainPanel);
  // The design measures from the panel's outer edge; the layout, inside its frame.
  const int Frame = MainPanel->frameWidth();
  Panel->setContentsMargins(Scaled(8) - Frame, Scaled(8) - Frame, Scaled(9) - Frame, Scaled(5) - Frame);
  Panel->setSpacing(0);
  FileLabel->setMinimumHeight(Scaled(FileLabel->height()));
  Panel->addWidget(FileLabel, 0, Qt::AlignLeft);
  Panel->addSpacing(Scaled(2));
  // The small buttons beside the fields are as high as the fields and at
  // least as wide as designed.
  for (QPushButton* Button : {FileButton, ExpectedButton}) {
    Button->setMinimumWidth(Scaled(Button->width()));
    Button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  }
  const auto Beside = [this](QWidget* Field, QWidget* Button) {
    auto* Row = new QHBoxLayout;
    Row->setSpacing(Scaled(8));
    Row->addWidget(Field, 1);
    Row->addWidget(Button);
    return Row;
  };
  Panel->addLayout(Beside(FileEdit, FileButton));
  Panel->addSpacing(Scaled(18));
  auto* Grid = new QGridLayout;
  Grid->setHorizontalSpacing(Scaled(4));
  Grid->setVerticalSpacing(Scaled(2));
  Panel->addLayout(Grid, 1);
  MakeChecksumRows(Grid);

  const int ExpectedRow = Grid->rowCount();
  Grid->addWidget(ExpectedLabel, ExpectedRow, 0, Qt::AlignVCenter);
  Grid->addLayout(Beside(ExpectedEdit, ExpectedButton), ExpectedRow, 1);
  for (QLabel* Icon : {VerdictIcon, SignatureIcon}) Icon->setFixedSize(Scaled(QSize(16, 16)));
  // A long verdict (a long name) may be cut rather than widen the window;
  // the offer stands at the row's end, as high as the verdict.
  VerdictLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  CalculateButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  auto* Verdict = new QHBoxLayout;
  Verdict->setSpacing(Scaled(4));
  Verdict->addWidget(VerdictIcon);
  Verdict->addWidget(VerdictLabel, 1);
  Verdict->addWidget(CalculateButton);
  // Three lines at least: a download's signature and its checksum file's,
  // either of which may wrap; a taller window gives it more.
  SignatureLabel->setMinimumHeight(Scaled(42));
  SignatureLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  auto* Signature = new QHBoxLayout;
  Signature->setSpacing(Scaled(4));
  Signature->addWidget(SignatureIcon, 0, Qt::AlignTop);
  Signature->addWidget(SignatureLabel, 1);
  auto* Notes = new QVBoxLayout;
  Notes->setSpacing(Scaled(4));
  Notes->addLayout(Verdict);
  Notes->addLayout(Signature, 1);
  Grid->addLayout(Notes, ExpectedRow + 1, 1);
  Grid->setRowStretch(ExpectedRow + 1, 1);
  Grid->setColumnStretch(1, 1);
}

void TDuloMainForm::MakeChecksumRows(QGridLayout* Grid) {
  for (const TChecksumKind& Kind : Checksums) {
    const QString Name = QString::fromUtf8(Kind.OptionName);
    auto* Box = new QCheckBox(QCoreApplication::translate("Checksums", Kind.Caption), MainPanel);
    Box->setObjectName(Name + QStringLiteral("Box"));
    Box->setChecked(Kind.FirstStart);
    Box->setVisible(Kind.DesignedRow || Kind.FirstStart);
    QWidget* Field;
    if (Kind.Digits > DigitsPerLine)
      Field = new TDigitsField(MainPanel);
    else
      Field = new TDigitsLine(Kind.Digits, MainPanel);
    Field->setObjectName(Name + QStringLiteral("Edit"));
    //: The accessible name of a result field; %1 is the checksum's name, such as SHA-256
    Field->setAccessibleName(tr("%1 checksum").arg(QString::fromUtf8(Kind.Name)));
    Field->setVisible(Box->isVisibleTo(this));
    QAction* Action = MoreMenu->addAction(Box->text());
    Action->setCheckable(true);
    Action->setChecked(Kind.FirstStart);
    const int Row = Grid->rowCount();
    Grid->addWidget(Box, Row, 0, Qt::AlignTop);
    // Fields of fewer digits than a line are as wide as their digits, and
    // never narrower than the designed CRC32 field.
    // A field reads left to right in a mirrored window too, and its own
    // direction decides where a plain AlignLeft puts it: the window's
    // leading edge is named absolutely, beside the caption.
    const Qt::Alignment Leading =
        layoutDirection() == Qt::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::Alignment(Qt::AlignLeft);
    const Qt::Alignment Align = Kind.Digits < DigitsPerLine ? Leading : Qt::Alignment();
    if (Kind.Digits < DigitsPerLine) Field->setMinimumWidth(Scaled(LeastFieldWidth));
    if (FRows.isEmpty()) {
      // More checksums at the first row's end.
      MoreButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
      auto* First = new QHBoxLayout;
      First->setSpacing(Scaled(8));
      First->addWidget(Field, 0, Align);
      First->addStretch(1);
      First->addWidget(MoreButton);
      Grid->addLayout(First, Row, 1);
    } else {
      Grid->addWidget(Field, Row, 1, Align);
    }
    FRows.append({Kind.Checksum, Box, Field, Action});
    switch (Kind.Checksum) {
      case ckCRC32: CRCBox = Box, CRCEdit = static_cast<QLineEdit*>(Field); break;
      case ckMD5: MD5Box = Box, MD5Edit = static_cast<QLineEdit*>(Field); break;
      case ckSHA1: SHABox = Box, SHAEdit = static_cast<QLineEdit*>(Field); break;
      case ckSHA256: SHA256Box = Box, SHA256Edit = static_cast<QLineEdit*>(Field); break;
      case ckSHA512: SHA512Box = Box, SHA512Edit = static_cast<TDigitsField*>(Field); break;
      case ckBLAKE2b: BLAKE2bBox = Box, BLAKE2bEdit = static_cast<TDigitsField*>(Field); break;
      default: break;
    }
  }
}

const TDuloMainForm::TChecksumRow& TDuloMainForm::RowOf(TChecksum Checksum) const {
  for (const TChecksumRow& Row : FRows)
    if (Row.Checksum == Checksum) return Row;
  return FRows.first();
}

QCheckBox* TDuloMainForm::ChecksumBox(TChecksum Checksum) const { return RowOf(Checksum).Box; }

QWidget* TDuloMainForm::ChecksumField(TChecksum Checksum) const { return RowOf(Checksum).Field; }

QAction* TDuloMainForm::ChecksumAction(TChecksum Checksum) const { return RowOf(Checksum).Action; }

bool TDuloMainForm::RowShown(TChecksum Checksum) const { return RowOf(Checksum).Box->isVisibleTo(this); }

TChecksumSet TDuloMainForm::SelectedChecksums() const {
  TChecksumSet Selected = 0;
  for (const TChecksumRow& Row : FRows)
    if (Row.Box->isChecked()) Selected |= ChecksumBit(Row.Checksum);
  return Selected;
}

void TDuloMainForm::TurnOn(TChecksumSet Turned) {
  for (const TChecksumRow& Row : FRows)
    if (Contains(Turned, Row.Checksum)) Row.Box->setChecked(true);
}

void TDuloMainForm::ShowRows() {
  bool Changed = false;
  for (const TChecksumRow& Row : FRows) {
    const bool Shown = KindOf(Row.Checksum).DesignedRow || Row.Box->isChecked();
    if (Row.Box->isVisibleTo(this) == Shown) continue;
    Row.Box->setVisible(Shown);
    Row.Field->setVisible(Shown);
    Changed = true;
  }
  if (Changed) FollowLayout();
}

void TDuloMainForm::CRCBoxClick(QObject* /*Sender*/) {
  for (const TChecksumRow& Row : FRows) Row.Field->setEnabled(Row.Box->isChecked());
  StartButton->setEnabled(SelectedChecksums() != 0);
  ShowRows();
}

void TDuloMainForm::VerdictShown(const TVerdict& Verdict) {
  const bool Offered = Verdict.State == vsNotCalculated && Verdict.Wanted != 0 && !Processing();
  if (CalculateButton->isVisible() != Offered) {
    // The focus on the offer stays in the expected field when the offer goes.
    if (!Offered && CalculateButton->hasFocus()) ExpectedEdit->setFocus(Qt::OtherFocusReason);
    CalculateButton->setVisible(Offered);
  }
  FOffered = Offered ? Verdict.Wanted : 0;
  // Before a run, a checksum the expected one may be, when none of them is on.
  if (Verdict.State == vsNotCalculated || Verdict.Wanted == 0 || (Verdict.Wanted & SelectedChecksums()) != 0 ||
      Processing())
    return;
  const QString For = Verdict.ExpectedHex + QLatin1Char(' ') + QString::number(Verdict.Wanted);
  if (For == FTurnedOnFor) return;
  FTurnedOnFor = For;
  for (const TChecksumKind& Kind : Checksums)
    if (Contains(Verdict.Wanted, Kind.Checksum)) return TurnOn(ChecksumBit(Kind.Checksum));
}

void TDuloMainForm::CalculateButtonClick(QObject* /*Sender*/) {
  TurnOn(FOffered);
  TUtilMainForm::DefaultAction();
}

void TDuloMainForm::DefaultAction() {
  if (CalculateButton->isVisible() && ExpectedEdit->hasFocus())
    CalculateButton->click();
  else
    TUtilMainForm::DefaultAction();
}

QFileDialog* TDuloMainForm::FileDialog() {
  if (OpenDialog) return OpenDialog;
  OpenDialog = new TFileDialog(this);
  OpenDialog->setFileMode(QFileDialog::ExistingFile);
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  // "*" and not "*.*": here a name need not contain a dot.
  //: A file dialog's filter: the pattern in parentheses stays as it is
  OpenDialog->setNameFilter(tr("All files (*)"));
  return OpenDialog;
}

QFileDialog* TDuloMainForm::ChecksumFileDialog() {
  if (ChecksumDialog) return ChecksumDialog;
  ChecksumDialog = new TFileDialog(this);
  ChecksumDialog->setFileMode(QFileDialog::ExistingFile);
  ChecksumDialog->setAcceptMode(QFileDialog::AcceptOpen);
  ChecksumDialog->setWindowTitle(tr("Choose a checksum file"));
  QStringList Patterns;
  for (const QString& Extension : ChecksumFileExtensions()) Patterns << QStringLiteral("*.") + Extension;
  Patterns << QStringLiteral("*SUMS") << QStringLiteral("*sums") << QStringLiteral("*sum.txt")
           << QStringLiteral("*CHECKSUM*") << QStringLiteral("*checksum*") << QStringLiteral("*.txt")
           << QStringLiteral("*.asc");
  //: A file dialog's filter: %1 is the patterns of the checksum files' names
  ChecksumDialog->setNameFilters({tr("Checksum files (%1)").arg(Patterns.join(QLatin1Char(' '))), tr("All files (*)")});
  return ChecksumDialog;
}

void TDuloMainForm::ExpectedButtonClick(QObject* /*Sender*/) {
  QFileDialog* Dialog = ChecksumFileDialog();
  // Publishers put their checksum files beside the download.
  const QFileInfo File(FileEdit->currentText());
  if (!FileEdit->currentText().isEmpty() && File.dir().exists()) Dialog->setDirectory(File.dir());
  if (Dialog->exec() == QDialog::Accepted && !Dialog->selectedFiles().isEmpty())
    Verifier->ChooseChecksumFile(Dialog->selectedFiles().first());
}

void TDuloMainForm::FileButtonClick(QObject* /*Sender*/) {
  QFileDialog* Dialog = FileDialog();
  const QString Current = FileEdit->currentText();
  if (!Current.isEmpty()) Dialog->selectFile(Current);
  if (Dialog->exec() == QDialog::Accepted && !Dialog->selectedFiles().isEmpty())
    FileEdit->setEditText(Dialog->selectedFiles().first());
}

QStringList TDuloMainForm::LibrariesUsed() const { return TUtilMainForm::LibrariesUsed() + CheckingLibraries(); }

void TDuloMainForm::OpenFiles() {
  if (FileButton->isEnabled()) FileButton->click();
}

QWidget* TDuloMainForm::FirstFocus() {
  return FileEdit->currentText().isEmpty() || !StartButton->isEnabled() ? static_cast<QWidget*>(FileEdit) : StartButton;
}

QString TDuloMainForm::GetProgramKey() { return QStringLiteral("dulo"); }

void TDuloMainForm::SaveSettings(TRegistry& Store) {
  TUtilMainForm::SaveSettings(Store);
  for (const TChecksumRow& Row : FRows)
    Store.WriteInteger(QString::fromUtf8(KindOf(Row.Checksum).OptionName), Row.Box->isChecked() ? 1 : 0);
  const QString BasePath = QLatin1Char('\\') + Store.CurrentPath();
  if (Store.OpenKey(BasePath + QStringLiteral("\\FileName"), true)) SaveHistory(Store, FileEdit);
  Store.OpenKey(BasePath, true);
}

void TDuloMainForm::LoadSettings(TRegistry& Store) {
  TUtilMainForm::LoadSettings(Store);
  for (const TChecksumRow& Row : FRows) {
    const QString Option = QString::fromUtf8(KindOf(Row.Checksum).OptionName);
    if (Store.ValueExists(Option)) Row.Box->setChecked(Store.ReadInteger(Option) != 0);
  }
  const QString BasePath = QLatin1Char('\\') + Store.CurrentPath();
  if (Store.OpenKeyReadOnly(BasePath + QStringLiteral("\\FileName"))) LoadHistory(Store, FileEdit);
  Store.OpenKeyReadOnly(BasePath);
}

void TDuloMainForm::StartProcessing() {
  BeginProcessing();
  // The expected checksum stays editable during a run; its verdict follows.
  KeepUsableWhileBusy(MainPanel, {ExpectedLabel, ExpectedEdit, ExpectedButton, VerdictIcon, VerdictLabel, SignatureIcon,
                                  SignatureLabel});
  try {
    FAborted = false;
    AddToHistory(FileEdit);
    Calculate();
  } catch (...) {
    EndProcessing();
    Verifier->RunEnded();
    throw;
  }
}

void TDuloMainForm::AbortProcessing() {
  FAborted = true;
  // The window is idle at once, even while a read is blocked: the run stops
  // after its piece, or when the read returns.
  if (!FRuns.Abort()) return;
  StatusBar->SetPanelText(StatusPanel, AbortedText);
  EndProcessing();
  Verifier->RunEnded();
}

void TDuloMainForm::Calculate() {
  const TChecksumSet Selected = SelectedChecksums();
  // Another file's checksums must never stand beside this name, whatever
  // becomes of this run.
  for (const TChecksumRow& Row : FRows) SetResultText(Row.Field, QString());
  Verifier->RunStarted();
  StatusBar->SetPanelText(StatusPanel, CalculatingText);
  FRunFileName = FileEdit->currentText();
  FRunSignature = std::make_shared<TDownloadSignatureReader>();
  // An aborted run still blocked in a read is waited for: one read at a time.
  FRuns.Start([&](const std::vector<std::shared_future<void>>& Before, const TRunNotices& Notices) {
    return std::make_unique<TBackgroundRun>(FRunFileName, Selected, RunOptions, Notices.Ended, Before, FRunSignature);
  });
}

void TDuloMainForm::FollowRun(const TBackgroundRun& Run) {
  if (Run.Waiting()) {
    if (const TBackgroundRun* Earlier = FRuns.Blocking())
      StatusBar->SetPanelText(StatusPanel, WaitingText(Earlier->FileName()));
    return;
  }
  const TBackgroundRun::TProgress Progress = Run.Progress();
  if (Progress.Value >= 0) SetProgress(Progress.Value);
  const int64_t Now = Run.Milliseconds();
  const int64_t Elapsed = Now - Run.StartTime();
  if (Run.Ending())
    StatusBar->SetPanelText(StatusPanel, Run.StatusText());
  else if (Progress.Total > 0 && Elapsed >= ProgressTextDelay)
    StatusBar->SetPanelText(
        StatusPanel, ProgressText(Progress.Taken, Progress.Total, Elapsed, Now - Run.LastMoved() >= StalledDelay));
  else
    StatusBar->SetPanelText(StatusPanel, CalculatingText);  // no more waiting
}

void TDuloMainForm::RunEnded(const TBackgroundRun& Run) {
  StatusBar->SetPanelText(StatusPanel, Run.StatusText());
  if (const auto& Calculated = Run.Results()) {
    for (const TChecksumRow& Row : FRows) {
      const TDigestBytes& Digest = (*Calculated)[Row.Checksum];
      SetResultText(Row.Field, Digest.Empty() ? QString() : QString::fromStdString(HexOf(Digest, true)));
    }
    Verifier->RunFinished(FRunFileName, *Calculated, FRunSignature->Signature());
  }
  EndProcessing();
  Verifier->RunEnded();
  // The error box comes once the window is idle again.
  if (const std::exception_ptr Error = Run.Error()) std::rethrow_exception(Error);
}

void TDuloMainForm::FileNameChanged() {
  // Another name's offer must not stand beside this one, not even for a moment.
  CheckListButton->hide();
  FListedFiles->Cancel();
  FListProbeTimer->start();
}

void TDuloMainForm::ProbeListedFiles() {
  FProbedName = FileEdit->currentText();
  if (!FProbedName.isEmpty()) FListedRequest = FListedFiles->CountListed(FProbedName);
}

void TDuloMainForm::ListedFilesCounted(quint64 Request, qsizetype Count) {
  if (Request != FListedRequest || FProbedName != FileEdit->currentText() || Count <= 0) return;
  //: A button beside Close; %1 is how many files the named checksum file lists
  CheckListButton->setText(Count == 1
                               ? tr("Check the file it &lists", nullptr, int(Count))
                               : tr("Check the %1 files it &lists", nullptr, int(Count)).arg(FormatNumber(Count, 0)));
  CheckListButton->show();
}

void TDuloMainForm::CheckListButtonClick(QObject* /*Sender*/) { OpenListWindowToCheck(FileEdit->currentText()); }

void TDuloMainForm::dragEnterEvent(QDragEnterEvent* Event) {
  if (!Processing() && !DroppedFileNames(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

bool TDuloMainForm::eventFilter(QObject* Watched, QEvent* Event) {
  // Opened by its key, More checksums starts on its first entry, as a
  // keyboard-opened menu does: the keys and a screen reader are in it at once.
  if (Watched == MoreMenu && Event->type() == QEvent::Show && QGuiApplication::mouseButtons() == Qt::NoButton &&
      !MoreMenu->activeAction() && !MoreMenu->actions().isEmpty())
    MoreMenu->setActiveAction(MoreMenu->actions().first());
  // Space toggles the entry of More checksums the keys are on, as it toggles a
  // box, and leaves the menu open for the next; Enter toggles it and closes.
  if (Watched == MoreMenu && Event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Space && MoreMenu->activeAction()) {
    MoreMenu->activeAction()->trigger();
    return true;
  }
  if (Watched == ExpectedEdit && (Event->type() == QEvent::DragEnter || Event->type() == QEvent::Drop)) {
    auto* Drag = static_cast<QDropEvent*>(Event);
    if (Drag->mimeData() && Drag->mimeData()->hasUrls()) {
      // A file dropped here is a checksum file, to be read for its line of the file.
      const QString ChecksumFile = DroppedFileName(Drag->mimeData());
      if (ChecksumFile.isEmpty()) {
        Drag->ignore();
      } else {
        Drag->acceptProposedAction();
        if (Event->type() == QEvent::Drop) Verifier->ChooseChecksumFile(ChecksumFile);
      }
      return true;
    }
  }
  return TUtilMainForm::eventFilter(Watched, Event);
}

void TDuloMainForm::dropEvent(QDropEvent* Event) {
  const QStringList Names = DroppedFileNames(Event->mimeData());
  if (Processing() || Names.isEmpty()) return;
  Event->acceptProposedAction();
  if (ForTheList(Names))
    OpenListWindowForFiles(Names);
  else
    FileEdit->setEditText(Names.first());
}
