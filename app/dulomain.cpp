#include "dulomain.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QUrl>

#include "application.h"
#include "calculation.h"
#include "commandline.h"
#include "registry.h"
#include "statusbar.h"

namespace {

// Binds one run to the window: status panel 1, the progress value, the event
// pump and the abort flag.
class TWindowHost : public TCalculationHost {
 public:
  TWindowHost(TDuloMainForm& Form, const bool& Aborted) : FForm(Form), FAborted(Aborted) {}
  void SetStatusText(const QString& Text) override { FForm.StatusBar->SetPanelText(StatusPanel, Text); }
  void SetProgress(int32_t Value) override { FForm.SetProgress(Value); }
  void ProcessMessages() override { Application()->ProcessMessages(); }
  bool AbortRequested() const override { return FAborted; }

 private:
  TDuloMainForm& FForm;
  const bool& FAborted;
};

// The one local file a drop carries, if it carries exactly one.
QString DroppedFileName(const QMimeData* Data) {
  if (!Data || !Data->hasUrls() || Data->urls().size() != 1 || !Data->urls().first().isLocalFile()) return QString();
  return Data->urls().first().toLocalFile();
}

}  // namespace

TDuloMainForm::TDuloMainForm(QWidget* Parent) : TUtilMainForm(Parent) {
  Ui::DuloMainForm::setupUi(this);
  FileLabel->adjustSize();  // a caption label is as wide as its text
  SetAnchors(MainPanel, akLeft | akTop | akRight | akBottom);
  SetAnchors(FileEdit, akLeft | akTop | akRight);
  SetAnchors(FileButton, akTop | akRight);
  setTabOrder(StartButton, CloseButton);
  setTabOrder(CloseButton, FileEdit);

  OpenDialog = new QFileDialog(this);
  OpenDialog->setFileMode(QFileDialog::ExistingFile);
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  // "*" and not "*.*": here a name need not contain a dot.
  OpenDialog->setNameFilter(QStringLiteral("All files (*)"));
  setAcceptDrops(true);

  for (QCheckBox* Box : {CRCBox, MD5Box, SHABox})
    connect(Box, &QCheckBox::toggled, this, Guarded([this, Box](bool) { CRCBoxClick(Box); }));
  connect(FileButton, &QPushButton::clicked, this, Guarded([this](bool) { FileButtonClick(FileButton); }));
}

void TDuloMainForm::FormCreate(QObject* Sender) {
  TUtilMainForm::FormCreate(Sender);
  CRCBoxClick(this);
  const QString FileName = FileNameArgument(Application()->Arguments());
  if (!FileName.isEmpty()) FileEdit->setEditText(FileName);
}

void TDuloMainForm::CRCBoxClick(QObject* /*Sender*/) {
  CRCEdit->setEnabled(CRCBox->isChecked());
  MD5Edit->setEnabled(MD5Box->isChecked());
  SHAEdit->setEnabled(SHABox->isChecked());
  StartButton->setEnabled(CRCBox->isChecked() || MD5Box->isChecked() || SHABox->isChecked());
}

void TDuloMainForm::FileButtonClick(QObject* /*Sender*/) {
  const QString Current = FileEdit->currentText();
  if (!Current.isEmpty()) OpenDialog->selectFile(Current);
  if (OpenDialog->exec() == QDialog::Accepted && !OpenDialog->selectedFiles().isEmpty())
    FileEdit->setEditText(OpenDialog->selectedFiles().first());
}

QString TDuloMainForm::GetProgramKey() { return QStringLiteral("dulo"); }

QList<std::pair<QString, QCheckBox*>> TDuloMainForm::OptionBoxes() const {
  return {{QStringLiteral("CRC32"), CRCBox}, {QStringLiteral("MD5"), MD5Box}, {QStringLiteral("SHA"), SHABox}};
}

void TDuloMainForm::SaveSettings(TRegistry& Store) {
  TUtilMainForm::SaveSettings(Store);
  for (const auto& [Name, Box] : OptionBoxes()) Store.WriteInteger(Name, Box->isChecked() ? 1 : 0);
  const QString BasePath = QLatin1Char('\\') + Store.CurrentPath();
  if (Store.OpenKey(BasePath + QStringLiteral("\\FileName"), true)) SaveHistory(Store, FileEdit);
  Store.OpenKey(BasePath, true);
}

void TDuloMainForm::LoadSettings(TRegistry& Store) {
  TUtilMainForm::LoadSettings(Store);
  for (const auto& [Name, Box] : OptionBoxes())
    if (Store.ValueExists(Name)) Box->setChecked(Store.ReadInteger(Name) != 0);
  const QString BasePath = QLatin1Char('\\') + Store.CurrentPath();
  if (Store.OpenKeyReadOnly(BasePath + QStringLiteral("\\FileName"))) LoadHistory(Store, FileEdit);
  Store.OpenKeyReadOnly(BasePath);
}

void TDuloMainForm::StartProcessing() {
  BeginProcessing();
  struct TEndGuard {
    TDuloMainForm* Form;
    ~TEndGuard() { Form->EndProcessing(); }
  } EndGuard{this};
  FAborted = false;
  AddToHistory(FileEdit);
  Calculate();
}

void TDuloMainForm::AbortProcessing() { FAborted = true; }

void TDuloMainForm::Calculate() {
  const TAlgorithms Algorithms{CRCBox->isChecked(), MD5Box->isChecked(), SHABox->isChecked()};
  TWindowHost Host(*this, FAborted);
  const auto Texts = CalculateChecksums(FileEdit->currentText(), Algorithms, Host);
  if (!Texts) return;
  CRCEdit->setText(Texts->CRC32);
  MD5Edit->setText(Texts->MD5);
  SHAEdit->setText(Texts->SHA1);
}

void TDuloMainForm::dragEnterEvent(QDragEnterEvent* Event) {
  if (!Processing() && !DroppedFileName(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

void TDuloMainForm::dropEvent(QDropEvent* Event) {
  const QString FileName = DroppedFileName(Event->mimeData());
  if (Processing() || FileName.isEmpty()) return;
  FileEdit->setEditText(FileName);
  Event->acceptProposedAction();
}
