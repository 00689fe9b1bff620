#include "listmain.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "application.h"
#include "backgroundrun.h"
#include "commandline.h"
#include "drops.h"
#include "filedialog.h"
#include "listmodel.h"
#include "numbertext.h"
#include "registry.h"
#include "signature.h"
#include "signaturerow.h"
#include "statusbar.h"
#include "timetext.h"

namespace {

// The name column's width in average letters: at least, and at the
// window's first size.
constexpr int NameLettersAtLeast = 12;
constexpr int NameLettersAtFirst = 24;

bool IsFolder(const QString& Name) {
  struct stat Status;
  return ::stat(QFile::encodeName(Name).constData(), &Status) == 0 && S_ISDIR(Status.st_mode);
}

bool IsHexDigit(QChar C) { return (C >= u'0' && C <= u'9') || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F'); }

// Names and checksums read left to right in a right-to-left window too: a
// name's closing bracket would move to its front. A word in a checksum
// column ("Missing") follows the window.
class TLeftToRightCells : public QStyledItemDelegate {
 public:
  TLeftToRightCells(const TListModel* Model, QObject* Parent) : QStyledItemDelegate(Parent), FModel(Model) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
    QStyledItemDelegate::initStyleOption(Option, Index);
    if (Index.column() < 0 || Index.column() >= FModel->Columns().size()) return;
    switch (FModel->Columns()[Index.column()].Kind) {
      case TListModel::ckName: Option->direction = Qt::LeftToRight; break;
      case TListModel::ckDigest:
        if (std::all_of(Option->text.begin(), Option->text.end(), IsHexDigit)) Option->direction = Qt::LeftToRight;
        break;
      case TListModel::ckSize:
      case TListModel::ckResult: break;
    }
  }

 private:
  const TListModel* FModel;
};

// A count as the numerus argument of tr(), which takes an int.
int PluralCount(int64_t Count) { return int(std::clamp<int64_t>(Count, 0, std::numeric_limits<int>::max())); }

// The status line while a run plans: its checksum file or folder is read.
QString PlanningText(bool SeveralToHash, const QString& FirstName) {
  //: The status line while the files to calculate are looked for
  return SeveralToHash
             ? QCoreApplication::translate("TListMainForm", " Looking for the files")
             //: The status line while a checksum file is read; %1 is its file name
             : QCoreApplication::translate("TListMainForm", " Reading %1").arg(QFileInfo(FirstName).fileName());
}

// The boxes stand in rows as long as the design's row of them.
constexpr int BoxesInARow() {
  int Designed = 0;
  for (const TChecksumKind& Kind : Checksums) Designed += Kind.DesignedRow ? 1 : 0;
  return Designed > 0 ? Designed : ChecksumCount;
}

}  // namespace

TListMainForm::TListMainForm(QWidget* Parent) : TUtilMainForm(Parent) {
  Ui::ListMainForm::setupUi(this);
  MakeChecksumBoxes();
  // However the window places the panel, it is never narrower than what
  // it holds needs.
  PanelLayout->setSizeConstraint(QLayout::SetMinimumSize);
  // The mark as tall as a line of the label.
  const int Mark = std::max(16, SignatureLabel->fontMetrics().height());
  SignatureIcon->setFixedSize(Mark, Mark);
  QList<QWidget*> TabOrder(ChecksumBoxes.begin(), ChecksumBoxes.end());
  TabOrder << SaveButton << FilesView << StartButton << CloseButton << AboutLabel;
  for (qsizetype I = 1; I < TabOrder.size(); ++I) setTabOrder(TabOrder[I - 1], TabOrder[I]);

  Model = new TListModel(this);
  FilesView->setModel(Model);
  FilesView->setItemDelegate(new TLeftToRightCells(Model, FilesView));
  FilesView->setSelectionBehavior(QAbstractItemView::SelectRows);
  FilesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FilesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FilesView->setWordWrap(false);
  FilesView->setTextElideMode(Qt::ElideMiddle);
  FilesView->verticalHeader()->hide();
  // Rows of one height, set once: a view that measured each of 100,000 rows
  // would read every row's data.
  FilesView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FilesView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  FilesView->horizontalHeader()->setStretchLastSection(false);
  FilesView->horizontalHeader()->setHighlightSections(false);
  Model->SetDigestFont(DigestFont());
  // A column the user widens or narrows takes from the name column or gives to it.
  connect(FilesView->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int Column, int, int) {
    if (Column != Model->ColumnOf(TListModel::ckName)) FitNameColumn();
  });
  FilesView->setAccessibleName(tr("Files"));
  FilesView->installEventFilter(this);
  FilesView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FilesView, &QWidget::customContextMenuRequested, this,
          Guarded([this](const QPoint& At) { ShowListMenu(At); }));

  EmptyLabel = new QLabel(tr("Drop files, folders or a checksum file here"), FilesView->viewport());
  EmptyLabel->setAlignment(Qt::AlignCenter);
  EmptyLabel->setTextFormat(Qt::PlainText);
  EmptyLabel->setForegroundRole(QPalette::PlaceholderText);
  EmptyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  FilesView->viewport()->installEventFilter(this);

  SignatureLabel->setAccessibleName(tr("Signature"));
  SaveButton->setToolTip(tr("Save the files' checksums as a checksum file that others can check"));
  setAcceptDrops(true);

  for (QCheckBox* Each : ChecksumBoxes)
    connect(Each, &QCheckBox::toggled, this, Guarded([this, Each](bool) { ChecksumBoxClick(Each); }));
  connect(SaveButton, &QPushButton::clicked, this, Guarded([this](bool) { SaveButtonClick(SaveButton); }));
  FRuns.OnFollow = Guarded([this](const TListRun& Run) { FollowRun(Run); });
  FRuns.OnPlanned = Guarded([this](const TListRun& Run) { RunPlanned(Run); });
  FRuns.OnEnded = Guarded([this](const TListRun& Run) { RunEnded(Run); });
  FRuns.OnAbandonedEnded = Guarded([this] { DeleteWhenDone(); });
  ShowSignature({});
}

TListMainForm::~TListMainForm() {
  // Before its icon provider goes.
  delete SaveDialog;
  // The keeper ends every run with the window's members, while the window is whole.
}

void TListMainForm::MakeChecksumBoxes() {
  // In the table's order, row by row; the save button beside the first row.
  const int InARow = BoxesInARow();
  for (const TChecksumKind& Kind : Checksums) {
    auto* Each = new QCheckBox(QCoreApplication::translate("Checksums", Kind.Caption), MainPanel);
    Each->setObjectName(QString::fromLatin1(Kind.OptionName) + QStringLiteral("Box"));
    Each->setChecked(Kind.FirstStart);
    const auto Index = int(ChecksumBoxes.size());
    ChecksumGrid->addWidget(Each, Index / InARow, Index % InARow, Qt::AlignLeft | Qt::AlignVCenter);
    ChecksumBoxes << Each;
  }
  ChecksumGrid->setRowMinimumHeight(0, SaveButton->sizeHint().height());
}

QCheckBox* TListMainForm::ChecksumBox(TChecksum Checksum) const {
  for (qsizetype I = 0; I < ChecksumBoxes.size(); ++I)
    if (Checksums[size_t(I)].Checksum == Checksum) return ChecksumBoxes[I];
  return nullptr;
}

TChecksumSet TListMainForm::SelectedChecksums() const {
  TChecksumSet Selected = 0;
  for (qsizetype I = 0; I < ChecksumBoxes.size(); ++I)
    if (ChecksumBoxes[I]->isChecked()) Selected |= ChecksumBit(Checksums[size_t(I)].Checksum);
  return Selected;
}

void TListMainForm::FitFirstWidth() {
  // The list shows the checksums of a first start whole, beside names of
  // some length and a scroll bar, as far as the screen allows with room
  // for the window's frame; a narrower window scrolls them.
  constexpr int FrameRoom = 16;
  int Table = 2 * FilesView->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FilesView) +
              ColumnWidth({TListModel::ckSize});
  Table += ColumnWidth({TListModel::ckName}) * NameLettersAtFirst / NameLettersAtLeast;
  for (const TChecksumKind& Kind : Checksums)
    if (Kind.FirstStart) Table += ColumnWidth({TListModel::ckDigest, Kind.Checksum});
  // Laid out now, the list's width is its share of the window's; what the
  // window grows by goes to the list.
  if (layout()) layout()->activate();
  PanelLayout->activate();
  const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  const int Widest = Screen ? Screen->availableGeometry().width() - FrameRoom : width();
  const int Wanted = std::min(width() + Table - FilesView->width(), Widest);
  if (Wanted > width()) resize(Wanted, height());
}

QFont TListMainForm::DigestFont() const {
  QFont Font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QFont Text = FilesView->font();
  if (Text.pointSizeF() > 0)
    Font.setPointSizeF(Text.pointSizeF());
  else
    Font.setPixelSize(Text.pixelSize());
  return Font;
}

int TListMainForm::ColumnWidth(const TListModel::TColumn& Column, int64_t LargestSize) const {
  // Measured for the view: without it, a platform may measure for another
  // rendering of the font (Wayland's measures wider).
  const QFontMetricsF Text(FilesView->font(), FilesView);
  // The item delegate keeps a margin either side of its text and of a mark;
  // the grid takes a line of the cell; a pixel more for rounding.
  const int Margin = FilesView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FilesView) + 1;
  qreal Content = 0;
  switch (Column.Kind) {
    case TListModel::ckName: Content = Text.horizontalAdvance(QString(NameLettersAtLeast, u'n')); break;
    case TListModel::ckSize:
      Content = Text.horizontalAdvance(
          FormatNumber(LargestSize >= 0 ? static_cast<long double>(LargestSize) : 999'999'999'999.0L, 0));
      break;
    case TListModel::ckResult:
      for (const TCheckResult Result : {crOK, crFailed, crMissing, crUnreadable, crNotChecked})
        Content = std::max(Content, Text.horizontalAdvance(TListModel::ResultText(Result)));
      Content += TListModel::MarkSize() + 2 * Margin;
      break;
    case TListModel::ckDigest: {
      const QFontMetricsF Digits(DigestFont(), FilesView);
      qreal Widest = 0;
      for (const QChar C : QStringLiteral("0123456789abcdefABCDEF"))
        Widest = std::max(Widest, Digits.horizontalAdvance(C));
      Content = Widest * ChecksumDigits(Column.Checksum);
      break;
    }
  }
  const int Cell = int(std::ceil(Content)) + 2 * Margin + (FilesView->showGrid() ? 1 : 0) + 1;
  QHeaderView* Header = FilesView->horizontalHeader();
  QStyleOptionHeader Heading;
  Heading.initFrom(Header);
  // As the header measures its sections: in bold, as a highlighted one shows.
  QFont Bold = Header->font();
  Bold.setBold(true);
  Heading.fontMetrics = QFontMetrics(Bold, Header);
  Heading.text = TListModel::Heading(Column);
  Heading.orientation = Qt::Horizontal;
  const int HeadingWidth =
      std::max(Header->minimumSectionSize(),
               Header->style()->sizeFromContents(QStyle::CT_HeaderSection, &Heading, QSize(), Header).width());
  return std::max(Cell, HeadingWidth);
}

int TListMainForm::NameColumnMinimum() const { return ColumnWidth({TListModel::ckName}); }

void TListMainForm::FormCreate(QObject* Sender) {
  std::exception_ptr SettingsError;
  try {
    TUtilMainForm::FormCreate(Sender);
  } catch (...) {
    SettingsError = std::current_exception();
  }
  FProgramTitle = Title();
  if (!FWidthStored) FitFirstWidth();
  FilesView->setFocus(Qt::OtherFocusReason);
  UpdateControls();
  // The program's own list window works on what its command line names; a
  // second one on what it is handed.
  if (IsMainWindow()) {
    try {
      const TListRequest Request = ListRequest(Application()->Arguments());
      if (!Request.ChecksumFile.isEmpty())
        CheckChecksumFile(Request.ChecksumFile);
      else if (!Request.Names.isEmpty())
        HashFiles(Request.Names);
    } catch (...) {
      if (SettingsError) Application()->Protect([&] { std::rethrow_exception(SettingsError); });
      throw;
    }
  }
  if (SettingsError) std::rethrow_exception(SettingsError);
}

QString TListMainForm::GetProgramKey() { return QStringLiteral("dulo\\List"); }

void TListMainForm::SaveSettings(TRegistry& Store) {
  TUtilMainForm::SaveSettings(Store);
  for (qsizetype I = 0; I < ChecksumBoxes.size(); ++I)
    Store.WriteInteger(QLatin1String(Checksums[size_t(I)].OptionName), ChecksumBoxes[I]->isChecked() ? 1 : 0);
}

void TListMainForm::LoadSettings(TRegistry& Store) {
  TUtilMainForm::LoadSettings(Store);
  FWidthStored = Store.ValueExists(QStringLiteral("Width"));
  for (qsizetype I = 0; I < ChecksumBoxes.size(); ++I) {
    const QString Name = QLatin1String(Checksums[size_t(I)].OptionName);
    if (Store.ValueExists(Name)) ChecksumBoxes[I]->setChecked(Store.ReadInteger(Name) != 0);
  }
}

void TListMainForm::ChecksumBoxClick(QObject* /*Sender*/) { UpdateControls(); }

TListMode TListMainForm::Mode() const { return Model->Rows().Mode; }

void TListMainForm::UpdateControls() {
  if (Processing()) return;
  // A check reads each file with the checksum its line gives.
  const bool Checking = FSource.Kind == skCheck;
  for (QCheckBox* Each : ChecksumBoxes) {
    Each->setEnabled(!Checking);
    Each->setToolTip(Checking ? tr("A check uses the checksum each line of the checksum file gives") : QString());
  }
  SaveButton->setEnabled(Mode() == lmHash && !Model->SavableChecksums().isEmpty());
  StartButton->setEnabled(FSource.Kind != skNone && (Checking || SelectedChecksums() != 0));
  EmptyLabel->setVisible(Model->rowCount() == 0);
}

void TListMainForm::CheckChecksumFile(const QString& ChecksumFile) { Start({skCheck, {ChecksumFile}}); }

void TListMainForm::HashFiles(const QStringList& Names) { Start({skHash, Names}); }

void TListMainForm::OpenDropped(const QStringList& Names) { Start({skDropped, Names}); }

QStringList TListMainForm::LibrariesUsed() const { return TUtilMainForm::LibrariesUsed() + CheckingLibraries(); }

void TListMainForm::OpenFiles() {
  TFileDialog Dialog(this, tr("Open files"));
  Dialog.setFileMode(QFileDialog::ExistingFiles);
  //: A file dialog's filter: the pattern in parentheses stays as it is
  Dialog.setNameFilter(tr("All files (*)"));
  if (Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty()) OpenDropped(Dialog.selectedFiles());
}

void TListMainForm::Start(const TSource& Source) {
  if (Processing()) return;
  FSource = Source.Names.isEmpty() ? TSource() : Source;
  ShowSourceInTitle();
  UpdateControls();
  StartProcessing();
}

void TListMainForm::StartProcessing() {
  if (FSource.Kind == skNone) return;
  BeginProcessing();
  // The list stays usable during a run: scrolled, selected, copied.
  KeepUsableWhileBusy(MainPanel, {FilesView});
  try {
    const TSource Source = FSource;
    const TChecksumSet Selected = SelectedChecksums();
    auto Planned = std::make_shared<TPlanned>();
    // On the run's thread: reading a checksum file, checking its signature
    // and walking folders may take their time.
    const TListPlanner Plan = [Source, Selected, Planned](const std::atomic<bool>& Abort) {
      TSourceKind Kind = Source.Kind;
      if (Kind == skDropped)
        Kind = Source.Names.size() == 1 && !IsFolder(Source.Names.first()) && ListedFileCount(Source.Names.first()) > 0
                   ? skCheck
                   : skHash;
      if (Kind == skCheck) {
        const TChecklist List = ReadChecklist(Source.Names.first(), &Abort);
        if (!List.Error.isEmpty()) throw Exception(List.Error);
        Planned->Plan = PlanCheck(List, &Abort);
        Planned->NameFolder = List.Folder.endsWith(u'/') ? List.Folder : List.Folder + u'/';
      } else {
        if (Selected == 0) throw Exception(tr("Choose at least one checksum to calculate"));
        Planned->Plan = PlanHash(Source.Names, Selected, &Abort);
        Planned->NameFolder = ShownNamesFolder(Source.Names, IsFolder);
      }
      Planned->Kind = Kind;
      return std::move(Planned->Plan.Files);
    };
    StatusBar->SetPanelText(StatusPanel,
                            PlanningText(FSource.Kind == skHash && FSource.Names.size() != 1, FSource.Names.value(0)));
    FPlanned = Planned;
    FShownFilesDone = -1;
    FShownSized = false;
    // An aborted run still blocked in a read is waited for: one list at a time.
    FRuns.Start([&](const std::vector<std::shared_future<void>>& Before, const TRunNotices& Notices) {
      return std::make_unique<TListRun>(Plan, RunOptions, Notices.Planned, Notices.Ended, Before);
    });
  } catch (...) {
    EndProcessing();
    UpdateControls();
    throw;
  }
}

void TListMainForm::AbortProcessing() {
  // The window is idle at once, even while a read is blocked.
  if (!FRuns.Abort()) return;
  Model->Refresh();
  StatusBar->SetPanelText(StatusPanel, AbortedText);
  EndProcessing();
  UpdateControls();
}

void TListMainForm::RunPlanned(const TListRun& Run) {
  if (!Run.Planned()) return;
  TPlanned& Planned = *FPlanned;
  FSource.Kind = Planned.Kind;
  FBadSignature = Planned.Plan.Signature.State == ssBad;
  ShowSignature(Planned.Plan.Signature);
  FFirstRowOfFile.assign(Run.Results()->Count(), -1);
  for (size_t Row = Planned.Plan.Rows.Count(); Row-- > 0;)
    if (Planned.Plan.Rows.Files[Row] >= 0) FFirstRowOfFile[size_t(Planned.Plan.Rows.Files[Row])] = int32_t(Row);
  Model->SetRows(std::move(Planned.Plan.Rows), Planned.NameFolder);
  Model->SetResults(Run.Results());
  SizeColumns();
  EmptyLabel->setVisible(Model->rowCount() == 0);
}

void TListMainForm::FollowRun(const TListRun& Run) {
  if (Run.Waiting()) {
    if (const TListRun* Earlier = FRuns.Blocking()) {
      // Blocked before it named a file: in reading its checksum file.
      const QString Name = Earlier->CurrentFileName();
      StatusBar->SetPanelText(StatusPanel, WaitingText(Name.isEmpty() ? FSource.Names.value(0) : Name));
    }
    return;
  }
  if (!Run.Planned())  // no more waiting
    return StatusBar->SetPanelText(
        StatusPanel, PlanningText(FSource.Kind == skHash && FSource.Names.size() != 1, FSource.Names.value(0)));
  if (!Model->Results()) return;
  const TListRun::TProgress Progress = Run.Progress();
  if (Progress.Value >= 0) SetProgress(Progress.Value);
  const bool Sized = Progress.Value >= 0;
  if (Progress.FilesDone != FShownFilesDone || Sized != FShownSized) {
    if (Sized && !FShownSized) FitSizeColumn();
    Model->Refresh();
    FShownFilesDone = Progress.FilesDone;
    FShownSized = Sized;
  }
  if (!Sized) {
    StatusBar->SetPanelText(StatusPanel,
                            //: The status line while the files are looked for; %1 is how many are found so far
                            tr(" Looking at %1 files", nullptr, PluralCount(Progress.Files))
                                .arg(FormatNumber(static_cast<long double>(Progress.Files), 0)));
    return;
  }
  const int FileCount = PluralCount(Progress.Files);
  const QString Done = FormatNumber(static_cast<long double>(std::min(Progress.FilesDone + 1, Progress.Files)), 0);
  const QString Files = FormatNumber(static_cast<long double>(Progress.Files), 0);
  //: The status line during a run: %1 is the file being read, of %2 files in all
  QString Text = Mode() == lmCheck ? tr(" Checking file %1 of %2", nullptr, FileCount).arg(Done, Files)
                                   //: The status line during a run: %1 is the file being read, of %2 files in all
                                   : tr(" Calculating file %1 of %2", nullptr, FileCount).arg(Done, Files);
  const int64_t Elapsed = Run.Milliseconds() - Run.StartTime();
  if (Progress.Total > 0 && Progress.Taken > 0 && Elapsed >= ProgressTextDelay) {
    constexpr long double Mega = 1e6;
    const long double Rate = static_cast<long double>(Progress.Taken) * 1000 / Elapsed;
    // While nothing moves the time left would only grow: not shown.
    if (Run.Milliseconds() - Progress.LastMoved >= StalledDelay)
      //: Follows the status line's file count: megabytes read of all, and the rate
      Text += tr(", %1 of %2 MB, %3 MB/s")
                  .arg(FormatNumber(Progress.Taken / Mega, 0), FormatNumber(Progress.Total / Mega, 0),
                       FormatNumber(Rate / Mega, 0));
    else
      //: Follows the status line's file count: megabytes read of all, the rate, and the time left
      Text += tr(", %1 of %2 MB, %3 MB/s, %4 left")
                  .arg(FormatNumber(Progress.Taken / Mega, 0), FormatNumber(Progress.Total / Mega, 0),
                       FormatNumber(Rate / Mega, 0),
                       ElapsedTimeText(double(static_cast<long double>(Progress.Total - Progress.Taken) / Rate)));
  }
  if (Progress.Current >= 0 && size_t(Progress.Current) < FFirstRowOfFile.size() &&
      FFirstRowOfFile[size_t(Progress.Current)] >= 0)
    Text += QStringLiteral(": ") + Model->ShownRowName(size_t(FFirstRowOfFile[size_t(Progress.Current)]));
  StatusBar->SetPanelText(StatusPanel, Text);
}

void TListMainForm::RunEnded(const TListRun& Run) {
  if (Run.Planned() && !Model->Results()) RunPlanned(Run);
  Model->Refresh();
  FitSizeColumn();
  const std::exception_ptr Error = Run.Error();
  if (Error) {
    try {
      std::rethrow_exception(Error);
    } catch (const std::exception& E) {
      StatusBar->SetPanelText(StatusPanel, QLatin1Char(' ') + QString::fromUtf8(E.what()));
    }
  } else {
    StatusBar->SetPanelText(StatusPanel, FinalStatusText(Model->Rows(), CountRows(Model->Rows(), Model->Results()),
                                                         FBadSignature, Run.EndTime() - Run.StartTime()));
  }
  EndProcessing();
  UpdateControls();
  DeleteWhenDone();
  // The error box comes once the window is idle again.
  if (Error) std::rethrow_exception(Error);
}

void TListMainForm::ShowSignature(const TSignature& Signature) {
  ShowSignatures(SignatureIcon, SignatureLabel, {Signature});
}

void TListMainForm::SizeColumns() {
  QHeaderView* Header = FilesView->horizontalHeader();
  for (int Column = 0; Column < Model->columnCount(); ++Column) {
    const TListModel::TColumn& Each = Model->Columns()[Column];
    if (Each.Kind == TListModel::ckName) {
      Header->setSectionResizeMode(Column, QHeaderView::Fixed);
    } else {
      Header->setSectionResizeMode(Column, QHeaderView::Interactive);
      Header->resizeSection(Column, ColumnWidth(Each));
    }
  }
  FitNameColumn();
}

void TListMainForm::FitNameColumn() {
  const int Name = Model->ColumnOf(TListModel::ckName);
  if (Name < 0) return;
  QHeaderView* Header = FilesView->horizontalHeader();
  int Others = 0;
  for (int Column = 0; Column < Header->count(); ++Column)
    if (Column != Name) Others += Header->sectionSize(Column);
  Header->resizeSection(Name, std::max(NameColumnMinimum(), FilesView->viewport()->width() - Others));
}

void TListMainForm::FitSizeColumn() {
  const int Size = Model->ColumnOf(TListModel::ckSize);
  const int64_t Largest = Model->LargestSize();
  if (Size >= 0 && Largest >= 0)
    FilesView->horizontalHeader()->resizeSection(Size, ColumnWidth({TListModel::ckSize}, Largest));
}

void TListMainForm::ShowSourceInTitle() {
  const auto Whole = [](const QString& Name) { return QDir::cleanPath(QFileInfo(Name).absoluteFilePath()); };
  const auto LastPart = [](const QString& Path) {
    const QString Part = QFileInfo(Path).fileName();
    return Part.isEmpty() ? Path : Part;
  };
  // A checksum file, a file or a folder by its name; several by the folder
  // they lie in.
  QString Named;
  if (FSource.Names.size() == 1) {
    Named = LastPart(Whole(FSource.Names.first()));
  } else {
    QStringList Names;
    for (const QString& Name : FSource.Names)
      if (!Name.isEmpty()) Names << Whole(Name);
    const QString Shared = ShownNamesFolder(Names, [](const QString&) { return false; });
    if (!Shared.isEmpty()) Named = LastPart(Whole(Shared));
  }
  //: The window's title: %1 is the file or folder named, %2 the program's name
  SetTitle(Named.isEmpty() ? FProgramTitle : tr("%1 – %2").arg(TListModel::ShownName(Named), FProgramTitle));
}

QString TListMainForm::SelectedText() const {
  QList<int> Rows;
  for (const QModelIndex& Index : FilesView->selectionModel()->selectedRows()) Rows << Index.row();
  return Model->CopyText(Rows);
}

void TListMainForm::CopySelected() {
  const QString Text = SelectedText();
  if (!Text.isEmpty()) QGuiApplication::clipboard()->setText(Text);
}

void TListMainForm::ShowListMenu(const QPoint& At) {
  QMenu Menu;
  QAction* Copy = Menu.addAction(Mode() == lmCheck ? tr("&Copy results") : tr("&Copy checksum lines"), this,
                                 Guarded([this](auto...) { CopySelected(); }));
  Copy->setShortcut(QKeySequence::Copy);
  Copy->setEnabled(!SelectedText().isEmpty());
  QAction* All = Menu.addAction(tr("Select &all"), FilesView, &QAbstractItemView::selectAll);
  All->setShortcut(QKeySequence::SelectAll);
  Menu.addSeparator();
  QAction* Save = Menu.addAction(SaveButton->text(), this, Guarded([this](auto...) { SaveButtonClick(SaveButton); }));
  Save->setEnabled(SaveButton->isEnabled() && !Processing());
  Menu.exec(FilesView->viewport()->mapToGlobal(At));
}

QString TListMainForm::CommonFolder() const {
  // Compared as text, part by part, without splitting 100,000 paths.
  QString Common;
  bool First = true;
  const TListRows& Rows = Model->Rows();
  for (size_t Row = 0; Row < Rows.Count(); ++Row) {
    if (Rows.Files[Row] < 0) continue;
    const QString& Name = Rows.Names[Row];
    const bool Plain =
        Name.startsWith(u'/') && !Name.contains(QLatin1String("/.")) && !Name.contains(QLatin1String("//"));
    const QString Path = Plain ? Name : QFileInfo(Name).absoluteFilePath();
    const QStringView Folder = QStringView(Path).left(std::max<qsizetype>(0, Path.lastIndexOf(u'/')));
    if (First) {
      Common = Folder.toString();
      First = false;
      continue;
    }
    while (!Common.isEmpty() &&
           !(Folder.startsWith(Common) && (Folder.size() == Common.size() || Folder[Common.size()] == u'/')))
      Common.truncate(std::max<qsizetype>(0, Common.lastIndexOf(u'/')));
  }
  return Common.isEmpty() ? QStringLiteral("/") : Common;
}

QFileDialog* TListMainForm::SaveFileDialog() {
  if (SaveDialog) return SaveDialog;
  SaveDialog = new TFileDialog(this);
  SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog->setFileMode(QFileDialog::AnyFile);
  SaveDialog->setWindowTitle(tr("Save checksum file"));
  return SaveDialog;
}

void TListMainForm::SaveButtonClick(QObject* /*Sender*/) {
  const QList<TChecksum> Savable = Model->SavableChecksums();
  if (Savable.isEmpty() || Processing()) return;
  // One filter per checksum, the strongest first: the one chosen is saved.
  const QList<TChecksum> Kinds = Savable;
  QStringList Filters;
  for (const TChecksum Kind : Kinds)
    Filters << QStringLiteral("%1 (%2)").arg(QLatin1String(ChecksumName(Kind)), DefaultChecksumFileName(Kind));
  QFileDialog* Dialog = SaveFileDialog();
  Dialog->setNameFilters(Filters);
  Dialog->selectNameFilter(Filters.first());
  Dialog->setDirectory(CommonFolder());
  Dialog->selectFile(DefaultChecksumFileName(Kinds.first()));
  // The customary name follows the checksum chosen, unless the user named it.
  const QMetaObject::Connection Follow =
      connect(Dialog, &QFileDialog::filterSelected, this, [Dialog, Kinds, Filters](const QString& Filter) {
        const qsizetype Chosen = Filters.indexOf(Filter);
        const QString Current = QFileInfo(Dialog->selectedFiles().value(0)).fileName();
        const bool Customary = std::any_of(Kinds.begin(), Kinds.end(),
                                           [&](TChecksum Kind) { return Current == DefaultChecksumFileName(Kind); });
        if (Chosen >= 0 && (Current.isEmpty() || Customary)) Dialog->selectFile(DefaultChecksumFileName(Kinds[Chosen]));
      });
  const bool Accepted = Dialog->exec() == QDialog::Accepted && !Dialog->selectedFiles().isEmpty();
  disconnect(Follow);
  if (!Accepted) return;
  const TChecksum Kind = Kinds.value(std::max<qsizetype>(0, Filters.indexOf(Dialog->selectedNameFilter())));
  const QString FileName = Dialog->selectedFiles().first();
  if (!SaveWithoutWhatWasNotRead()) return;
  const QList<TChecksumFileLine> Lines = Model->ChecksumFileLines(Kind, QFileInfo(FileName).absolutePath());
  TChecksumFileForm Form = cfCustomary;
  if (Kind == ckCRC32) {
    const QStringList Refused = NamesSFVCannotHold(Lines);
    if (!Refused.isEmpty()) {
      if (!SaveAsGNULines(Refused)) return;
      Form = cfGNU;
    }
  }
  WriteChecksumFile(FileName, ChecksumFileText(Kind, Lines, Form));
  const int Saved = PluralCount(Lines.size());
  //: The status line after a save: %1 is the checksum's name (SHA-256), %2 how many files, %3 the file saved
  StatusBar->SetPanelText(
      StatusPanel,
      Lines.size() == 1
          ? tr(" Saved the %1 of 1 file in %2", nullptr, Saved).arg(QLatin1String(ChecksumName(Kind)), FileName)
          //: The status line after a save: %1 is the checksum's name (SHA-256),
          //: %2 how many files, %3 the file saved
          : tr(" Saved the %1 of %2 files in %3", nullptr, Saved)
                .arg(QLatin1String(ChecksumName(Kind)), FormatNumber(static_cast<long double>(Lines.size()), 0),
                     FileName));
}

namespace {

// Names for a message box, one a line: the first few, and how many more.
QString NamesForMessage(const QStringList& Names) {
  constexpr qsizetype Shown = 10;
  QStringList Lines;
  for (qsizetype I = 0; I < std::min(Names.size(), Shown); ++I) Lines << TListModel::ShownName(Names[I]);
  if (Names.size() > Shown) Lines << TListMainForm::tr("and %n more", nullptr, int(Names.size() - Shown));
  return Lines.join(u'\n');
}

// A question with one button that goes on (the default) and Cancel; true for the first.
bool AskToGoOn(QWidget* Parent, const QString& Text, const QString& GoOn) {
  QMessageBox Box(QMessageBox::Warning, Application()->Title(), Text, QMessageBox::Cancel, Parent);
  Box.setTextFormat(Qt::PlainText);
  QPushButton* Button = Box.addButton(GoOn, QMessageBox::AcceptRole);
  Box.setDefaultButton(Button);
  Box.setEscapeButton(QMessageBox::Cancel);
  Box.exec();
  return Box.clickedButton() == Button;
}

}  // namespace

bool TListMainForm::SaveWithoutWhatWasNotRead() {
  const QStringList NotRead = NamesNotRead(Model->Rows(), Model->Results());
  if (NotRead.isEmpty()) return true;
  return AskToGoOn(this,
                   tr("These files and folders could not be read (%n); the checksum file will lack them:\n%1\n\n"
                      "Save it without them?",
                      nullptr, int(NotRead.size()))
                       .arg(NamesForMessage(NotRead)),
                   tr("&Save"));
}

bool TListMainForm::SaveAsGNULines(const QStringList& Refused) {
  return AskToGoOn(this,
                   tr("An SFV file cannot list these names (%n): they would read back as a comment "
                      "(\";\" or \"#\" first), cut (a blank at either end), broken (a line break) or "
                      "marked (\"*\" first, a \"\\\").\n%1\n\nSave the CRC32 checksums as "
                      "GNU lines instead (\"<checksum>  <name>\", which rhash -c reads)?",
                      nullptr, int(Refused.size()))
                       .arg(NamesForMessage(Refused)),
                   tr("Save as &GNU lines"));
}

void TListMainForm::dragEnterEvent(QDragEnterEvent* Event) {
  if (!Processing() && !DroppedFileNames(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

void TListMainForm::dropEvent(QDropEvent* Event) {
  const QStringList Names = DroppedFileNames(Event->mimeData());
  if (Processing() || Names.isEmpty()) return;
  Event->acceptProposedAction();
  OpenDropped(Names);
}

bool TListMainForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FilesView && (Event->type() == QEvent::KeyPress || Event->type() == QEvent::ShortcutOverride)) {
    auto* Key = static_cast<QKeyEvent*>(Event);
    if (Key->matches(QKeySequence::Copy)) {
      Key->accept();
      if (Event->type() == QEvent::KeyPress) Application()->Protect([this] { CopySelected(); });
      return true;
    }
  }
  if (Watched == FilesView->viewport() && Event->type() == QEvent::Resize) {
    EmptyLabel->setGeometry(FilesView->viewport()->rect());
    FitNameColumn();
  }
  return TUtilMainForm::eventFilter(Watched, Event);
}

void TListMainForm::closeEvent(QCloseEvent* Event) {
  TUtilMainForm::closeEvent(Event);
  if (!Event->isAccepted() || IsMainWindow() || FClosed) return;
  FClosed = true;
  Application()->Protect([this] { FormDestroy(this); });
  DeleteWhenDone();
}

void TListMainForm::DeleteWhenDone() {
  if (FClosed && !FRuns.AnyLeft()) deleteLater();
}

namespace {

TListMainForm* OpenListWindow() {
  auto* Form = Application()->CreateForm<TListMainForm>();
  if (!Form->IsMainWindow()) {
    // Its runs are joined before the program ends, however it ends.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit,
                     [Window = QPointer<TListMainForm>(Form)] { delete Window.data(); });
  }
  Form->show();
  return Form;
}

}  // namespace

TListMainForm* OpenListWindowToCheck(const QString& ChecksumFile) {
  TListMainForm* Form = OpenListWindow();
  Form->CheckChecksumFile(ChecksumFile);
  return Form;
}

TListMainForm* OpenListWindowForFiles(const QStringList& Names) {
  TListMainForm* Form = OpenListWindow();
  Form->HashFiles(Names);
  return Form;
}
