#include "dulomain.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QUrl>
#include <cmath>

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

// How often the window follows a run: the display's rate, about.
constexpr int FollowInterval = 16;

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
  // A caption label is as wide as its text; in the design's pixels, since
  // FormCreate scales the layout to the font.
  FileLabel->resize(std::max(FileLabel->width(), DesignPixels(FileLabel->sizeHint().width())), FileLabel->height());
  // Beside Start and Close, and moved with them as the layout grows.
  SetAnchors(CheckListButton, akLeft | akBottom);
  FitLayoutToFont();
  SetAnchors(MainPanel, akLeft | akTop | akRight | akBottom);
  for (QWidget* Control :
       std::initializer_list<QWidget*>{FileEdit, SHA256Edit, SHA512Edit, BLAKE2bEdit, ExpectedEdit, VerdictLabel})
    SetAnchors(Control, akLeft | akTop | akRight);
  // Three lines at least: a download's signature and its checksum file's,
  // either of which may wrap; a taller window gives it more.
  SetAnchors(SignatureLabel, akLeft | akTop | akRight | akBottom);
  SetAnchors(FileButton, akTop | akRight);
  SetAnchors(ExpectedButton, akTop | akRight);
  // Tab follows the screen: down the panel, each box before its field,
  // Expected with its button, then the buttons and the link below it.
  const QList<QWidget*> TabOrder{FileEdit,       FileButton,  CRCBox,      CRCEdit,         MD5Box,
                                 MD5Edit,        SHABox,      SHAEdit,     SHA256Box,       SHA256Edit,
                                 SHA512Box,      SHA512Edit,  BLAKE2bBox,  BLAKE2bEdit,     ExpectedEdit,
                                 ExpectedButton, StartButton, CloseButton, CheckListButton, AboutLabel};
  for (qsizetype I = 1; I < TabOrder.size(); ++I) setTabOrder(TabOrder[I - 1], TabOrder[I]);

  setAcceptDrops(true);
  // The name that runs is exactly what the box shows: Qt's default completer
  // would fill in history entries inline and match them in any letter case.
  FileEdit->setCompleter(nullptr);
  // Enter in the name reaches the window as its default action; the list
  // changes only by the history rules.
  FileEdit->setInsertPolicy(QComboBox::NoInsert);

  for (const TChecksumRow& Row : ChecksumRows()) {
    connect(Row.Box, &QCheckBox::toggled, this, Guarded([this, Box = Row.Box](bool) { CRCBoxClick(Box); }));
    Row.Field->setAccessibleName(QStringLiteral("%1 checksum").arg(QLatin1String(ChecksumName(Row.Checksum))));
  }
  ExpectedEdit->setAccessibleName(QStringLiteral("Expected checksum"));
  FileButton->setAccessibleName(QStringLiteral("Browse for the file"));
  ExpectedButton->setAccessibleName(QStringLiteral("Choose a checksum file"));
  ExpectedButton->setToolTip(QStringLiteral("Choose a checksum file that lists this file"));
  Verifier = new TVerifier({ExpectedEdit,
                            VerdictIcon,
                            VerdictLabel,
                            {CRCEdit, MD5Edit, SHAEdit, SHA256Edit, SHA512Edit, BLAKE2bEdit},
                            SignatureIcon,
                            SignatureLabel},
                           this);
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
  FRunNotices = new TMailbox(this);
  FRunTimer = new QTimer(this);
  FRunTimer->setInterval(FollowInterval);
  connect(FRunTimer, &QTimer::timeout, this, Guarded([this](auto...) { FollowRun(); }));
}

TDuloMainForm::~TDuloMainForm() {
  // Here, while the window is whole: a run's thread posts to it until it
  // ends or is left. Every run is asked to stop first, so that their graces
  // run together.
  if (FRun) FRun->RequestAbort();
  FRun.reset();
  FAbandonedRuns.clear();
}

void TDuloMainForm::FormCreate(QObject* Sender) {
  // Settings that could not be loaded are reported once creation is done:
  // the boxes and the file the command line names still take effect, so that
  // another file does not stand in the box in place of the one asked for.
  std::exception_ptr SettingsError;
  // The layout as designed (and fitted to the font) is the smallest that
  // keeps every control whole: a narrower window would push the fixed fields
  // past the panel, a lower one the buttons onto it. A stored size below it,
  // saved with a smaller font, grows to it.
  const QSize Design = size();
  try {
    TUtilMainForm::FormCreate(Sender);
  } catch (...) {
    SettingsError = std::current_exception();
  }
  const TLayoutScale Scale = LayoutScale();
  setMinimumSize(minimumSize().expandedTo(QSize(MulDiv(Design.width(), Scale.Multiplier, Scale.Divisor),
                                                MulDiv(Design.height(), Scale.Multiplier, Scale.Divisor))));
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

void TDuloMainForm::FitLayoutToFont() {
  const auto Design = [this](int Pixels) { return DesignPixels(Pixels); };
  const QList<QWidget*> Captions{CRCBox, MD5Box, SHABox, SHA256Box, SHA512Box, BLAKE2bBox, ExpectedLabel};
  constexpr int DesignColumn = 60;
  int Column = DesignColumn;
  for (QWidget* Caption : Captions) Column = std::max(Column, Design(Caption->sizeHint().width()));
  const int Shift = Column - DesignColumn;
  for (QWidget* Caption : Captions) Caption->resize(Column, Caption->height());
  // A result field is as wide as its longest result, whatever the digits.
  QChar Widest = u'0';
  for (const QChar C : QStringLiteral("0123456789ABCDEF"))
    if (fontMetrics().horizontalAdvance(C) > fontMetrics().horizontalAdvance(Widest)) Widest = C;
  QStyleOptionFrame Frame;
  Frame.initFrom(CRCEdit);
  Frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Frame, CRCEdit);
  // The frame, the margin a line edit keeps around its text (2 each side)
  // and the cursor, which it keeps in view; in design pixels one more, as the
  // scaled edges round each on its own.
  const int Margins =
      CRCEdit->width() - style()->subElementRect(QStyle::SE_LineEditContents, &Frame, CRCEdit).width() + 4 + 1;
  const auto ResultWidth = [&](int Digits) {
    return Design(fontMetrics().horizontalAdvance(QString(Digits, Widest)) + Margins) + 1;
  };
  const std::pair<QLineEdit*, TChecksum> Fields[] = {{CRCEdit, ckCRC32}, {MD5Edit, ckMD5}, {SHAEdit, ckSHA1}};
  for (const auto& [Field, Checksum] : Fields)
    Field->setGeometry(Field->x() + Shift, Field->y(), std::max(Field->width(), ResultWidth(ChecksumDigits(Checksum))),
                       Field->height());
  // A two-line field holds 64 digits a line: as wide as SHA-256's field
  // needs, with its own frame and margins.
  const int DigitsWidth =
      Design(fontMetrics().horizontalAdvance(QString(SHA512Edit->Columns(), Widest)) + 2 * SHA512Edit->frameWidth() +
             2 * int(std::ceil(SHA512Edit->document()->documentMargin())) + 1) +
      1;
  // These run to the right edge: they give up what the column takes, and
  // the window grows when SHA-256 would not show whole.
  const int Needed = std::max(ResultWidth(ChecksumDigits(ckSHA256)), DigitsWidth);
  const int Grow = std::max(0, Needed - (SHA256Edit->width() - Shift));
  resize(width() + Grow, height());
  MainPanel->resize(MainPanel->width() + Grow, MainPanel->height());
  FileEdit->resize(FileEdit->width() + Grow, FileEdit->height());
  FileButton->move(FileButton->x() + Grow, FileButton->y());
  ExpectedButton->move(ExpectedButton->x() + Grow, ExpectedButton->y());
  for (QWidget* Field :
       QList<QWidget*>{SHA256Edit, SHA512Edit, BLAKE2bEdit, ExpectedEdit, VerdictLabel, SignatureLabel})
    Field->setGeometry(Field->x() + Shift, Field->y(), Field->width() - Shift + Grow, Field->height());
  for (QWidget* Icon : QList<QWidget*>{VerdictIcon, SignatureIcon}) Icon->move(Icon->x() + Shift, Icon->y());
  // One more: the scaled edges round each on its own.
  for (TDigitsField* Field : {SHA512Edit, BLAKE2bEdit}) GrowDown(Field, Design(Field->TwoLineHeight()) + 1);
}

void TDuloMainForm::GrowDown(QWidget* Field, int Height) {
  const int Grow = Height - Field->height();
  if (Grow <= 0) return;
  const int Bottom = Field->y() + Field->height();
  for (QWidget* Control : MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (Control->y() >= Bottom) Control->move(Control->x(), Control->y() + Grow);
  Field->resize(Field->width(), Height);
  MainPanel->resize(MainPanel->width(), MainPanel->height() + Grow);
  resize(width(), height() + Grow);
}

void TDuloMainForm::CRCBoxClick(QObject* /*Sender*/) {
  bool AnySelected = false;
  for (const TChecksumRow& Row : ChecksumRows()) {
    Row.Field->setEnabled(Row.Box->isChecked());
    AnySelected = AnySelected || Row.Box->isChecked();
  }
  StartButton->setEnabled(AnySelected);
}

QFileDialog* TDuloMainForm::FileDialog() {
  if (OpenDialog) return OpenDialog;
  OpenDialog = new TFileDialog(this);
  OpenDialog->setFileMode(QFileDialog::ExistingFile);
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  // "*" and not "*.*": here a name need not contain a dot.
  OpenDialog->setNameFilter(QStringLiteral("All files (*)"));
  return OpenDialog;
}

QFileDialog* TDuloMainForm::ChecksumFileDialog() {
  if (ChecksumDialog) return ChecksumDialog;
  ChecksumDialog = new TFileDialog(this);
  ChecksumDialog->setFileMode(QFileDialog::ExistingFile);
  ChecksumDialog->setAcceptMode(QFileDialog::AcceptOpen);
  ChecksumDialog->setWindowTitle(QStringLiteral("Choose a checksum file"));
  ChecksumDialog->setNameFilters({QStringLiteral("Checksum files (*.sha256 *.sha256sum *.sha1 *.md5 *.sfv *.sha512 "
                                                 "*.sha512sum *.b2 *SUMS *sums *sum.txt *CHECKSUM* *checksum* "
                                                 "*.txt *.asc)"),
                                  QStringLiteral("All files (*)")});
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

QList<TDuloMainForm::TChecksumRow> TDuloMainForm::ChecksumRows() const {
  return {{ckCRC32, CRCBox, CRCEdit, QStringLiteral("CRC32")},
          {ckMD5, MD5Box, MD5Edit, QStringLiteral("MD5")},
          {ckSHA1, SHABox, SHAEdit, QStringLiteral("SHA")},
          {ckSHA256, SHA256Box, SHA256Edit, QStringLiteral("SHA256")},
          {ckSHA512, SHA512Box, SHA512Edit, QStringLiteral("SHA512")},
          {ckBLAKE2b, BLAKE2bBox, BLAKE2bEdit, QStringLiteral("BLAKE2b")}};
}

void TDuloMainForm::SaveSettings(TRegistry& Store) {
  TUtilMainForm::SaveSettings(Store);
  for (const TChecksumRow& Row : ChecksumRows()) Store.WriteInteger(Row.OptionName, Row.Box->isChecked() ? 1 : 0);
  const QString BasePath = QLatin1Char('\\') + Store.CurrentPath();
  if (Store.OpenKey(BasePath + QStringLiteral("\\FileName"), true)) SaveHistory(Store, FileEdit);
  Store.OpenKey(BasePath, true);
}

void TDuloMainForm::LoadSettings(TRegistry& Store) {
  TUtilMainForm::LoadSettings(Store);
  for (const TChecksumRow& Row : ChecksumRows())
    if (Store.ValueExists(Row.OptionName)) Row.Box->setChecked(Store.ReadInteger(Row.OptionName) != 0);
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
  if (!FRun) return;
  // The window is idle at once, even while a read is blocked: the run stops
  // after its piece, or when the read returns.
  FRunTimer->stop();
  FRun->RequestAbort();
  FAbandonedRuns.push_back(std::move(FRun));
  StatusBar->SetPanelText(StatusPanel, AbortedText);
  EndProcessing();
  Verifier->RunEnded();
}

void TDuloMainForm::Calculate() {
  TChecksumSet Selected = 0;
  for (const TChecksumRow& Row : ChecksumRows())
    if (Row.Box->isChecked()) Selected |= ChecksumBit(Row.Checksum);
  // Another file's checksums must never stand beside this name, whatever
  // becomes of this run.
  for (const TChecksumRow& Row : ChecksumRows()) SetResultText(Row.Field, QString());
  Verifier->RunStarted();
  StatusBar->SetPanelText(StatusPanel, CalculatingText);
  FRunFileName = FileEdit->currentText();
  // An aborted run still blocked in a read is waited for: one read at a time.
  std::vector<std::shared_future<void>> Before;
  for (const auto& Run : FAbandonedRuns) Before.push_back(Run->EndedFuture());
  // The notice reaches the window's thread later; the run it names may have
  // been abandoned by then.
  const uint64_t Serial = ++FRunSerial;
  FRunSignature = std::make_shared<TDownloadSignatureReader>();
  FRun = std::make_unique<TBackgroundRun>(
      FRunFileName, Selected, RunOptions,
      [this, Notices = FRunNotices, Serial] { Notices->Post(Guarded([this, Serial] { RunEnded(Serial); })); }, Before,
      FRunSignature);
  FRunTimer->start();
}

void TDuloMainForm::FollowRun() {
  if (!FRun) return;
  if (FRun->Waiting()) {
    for (const auto& Earlier : FAbandonedRuns)
      if (!Earlier->Ended()) return StatusBar->SetPanelText(StatusPanel, WaitingText(Earlier->FileName()));
    return;
  }
  const TBackgroundRun::TProgress Progress = FRun->Progress();
  if (Progress.Value >= 0) SetProgress(Progress.Value);
  const int64_t Now = FRun->Milliseconds();
  const int64_t Elapsed = Now - FRun->StartTime();
  if (FRun->Ending())
    StatusBar->SetPanelText(StatusPanel, FRun->StatusText());
  else if (Progress.Total > 0 && Elapsed >= ProgressTextDelay)
    StatusBar->SetPanelText(
        StatusPanel, ProgressText(Progress.Taken, Progress.Total, Elapsed, Now - FRun->LastMoved() >= StalledDelay));
  else
    StatusBar->SetPanelText(StatusPanel, CalculatingText);  // no more waiting
}

void TDuloMainForm::RunEnded(uint64_t Serial) {
  if (!FRun || Serial != FRunSerial) {
    // An abandoned run whose read has returned: its thread is at its end.
    std::erase_if(FAbandonedRuns, [](const auto& Abandoned) { return Abandoned->Ended(); });
    return;
  }
  FRunTimer->stop();
  const std::unique_ptr<TBackgroundRun> Ended = std::move(FRun);
  StatusBar->SetPanelText(StatusPanel, Ended->StatusText());
  if (const auto& Calculated = Ended->Results()) {
    TResultTexts Results;
    for (const TChecksumRow& Row : ChecksumRows()) {
      const TDigestBytes& Digest = (*Calculated)[Row.Checksum];
      if (!Digest.Empty()) Results[Row.Checksum] = QString::fromStdString(HexOf(Digest, true));
      SetResultText(Row.Field, Results[Row.Checksum]);
    }
    Verifier->RunFinished(FRunFileName, Results, FRunSignature->Signature());
  }
  EndProcessing();
  Verifier->RunEnded();
  // The error box comes once the window is idle again.
  if (const std::exception_ptr Error = Ended->Error()) std::rethrow_exception(Error);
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
  CheckListButton->setText(Count == 1 ? QStringLiteral("Check the file it &lists")
                                      : QStringLiteral("Check the %1 files it &lists").arg(FormatNumber(Count, 0)));
  CheckListButton->resize(std::max(CheckListButton->sizeHint().width(), CheckListButton->height() * 4),
                          CheckListButton->height());
  CheckListButton->show();
}

void TDuloMainForm::CheckListButtonClick(QObject* /*Sender*/) { OpenListWindowToCheck(FileEdit->currentText()); }

void TDuloMainForm::dragEnterEvent(QDragEnterEvent* Event) {
  if (!Processing() && !DroppedFileNames(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

bool TDuloMainForm::eventFilter(QObject* Watched, QEvent* Event) {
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
