#include "verifier.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "application.h"
#include "contrast.h"
#include "expectationreader.h"
#include "markicon.h"
#include "signaturerow.h"

namespace {

// Qt tells assistive technology of every set, changed or not; a screen
// reader flooded at each key drops what matters.
void SetAccessibleName(QWidget* Control, const QString& Name) {
  if (Control->accessibleName() != Name) Control->setAccessibleName(Name);
}
void SetAccessibleDescription(QWidget* Control, const QString& Description) {
  if (Control->accessibleDescription() != Description) Control->setAccessibleDescription(Description);
}

}  // namespace

TVerifier::TVerifier(const TControls& Controls, QObject* Parent)
    : QObject(Parent), FControls(Controls), FReader(new TExpectationReader(this)), FTypingTimer(new QTimer(this)) {
  FTypingTimer->setSingleShot(true);
  FTypingTimer->setInterval(TypingPause);
  connect(FTypingTimer, &QTimer::timeout, this, Guarded([this](auto...) {
            FTyping = false;
            Update();
          }));
  connect(FControls.Expected, &QLineEdit::textChanged, this, Guarded([this](const QString&) { TextChanged(); }));
  FControls.Expected->installEventFilter(this);
  connect(FReader, &TExpectationReader::Ready, this, Guarded([this](quint64 Request, const TExpectation& Expectation) {
            ChecksumFilesRead(Request, Expectation);
          }));
  for (int Kind = 0; Kind < ChecksumCount; ++Kind) {
    QWidget* Field = FControls.Results[size_t(Kind)];
    if (!Field) continue;
    Field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Field, &QWidget::customContextMenuRequested, this,
            Guarded([this, Kind](const QPoint& At) { ShowResultMenu(TChecksum(Kind), At); }));
  }
  Show({});
}

bool TVerifier::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FControls.Expected && (Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease)) {
    const auto* Key = static_cast<QKeyEvent*>(Event);
    FKeyTyped = false;
    if (Event->type() == QEvent::KeyPress) {
      if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) && FTyping) {
        // Judged now, and nothing else: a new run would only delay the verdict.
        FTypingTimer->stop();
        FTyping = false;
        Update();
        return true;
      }
      const bool Command = Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
      FKeyTyped = Key->key() == Qt::Key_Backspace || Key->key() == Qt::Key_Delete ||
                  (!Command && !Key->text().isEmpty() && Key->text().front().isPrint());
    }
  }
  return QObject::eventFilter(Watched, Event);
}

void TVerifier::TextChanged() {
  // A checksum still being typed is no mismatch yet.
  FTyping = FKeyTyped && !FFilling;
  FKeyTyped = false;
  if (FTyping)
    FTypingTimer->start();
  else
    FTypingTimer->stop();
  Update();
}

void TVerifier::Fill(const QString& Text) {
  FFilling = true;
  FControls.Expected->setText(Text);
  // 128 digits do not fit: show their start, as the result field does.
  FControls.Expected->setCursorPosition(0);
  FFilling = false;
}

void TVerifier::RunStarted() {
  FRunning = true;
  FFinished.reset();
  Update();
}

void TVerifier::RunFinished(const QString& FileName, const TChecksumResults& Results,
                            const std::optional<TSignature>& DownloadSignature) {
  FFinished = TFinishedRun{FileName, Results, DownloadSignature};
  const QString Expected = FControls.Expected->text();
  const bool FromFiles = FFromFiles && FFromFiles->Text == Expected;
  if (FromFiles && !FFromFiles->ChosenFile.isEmpty()) {
    if (FFromFiles->FileName != FileName)
      ReadChecksumFiles(FileName, FFromFiles->ChosenFile);
    else if (FFromFiles->Expectation)
      FillFromFiles();  // the checksum that decides may be another now
  } else if (Expected.trimmed().isEmpty() || FromFiles) {
    ReadChecksumFiles(FileName, QString());
  }
  Update();
}

void TVerifier::RunEnded() {
  FRunning = false;
  Update();
}

void TVerifier::SetFileName(const QString& FileName) {
  if (FFileName == FileName) return;
  FFileName = FileName;
  // A chosen checksum file is read again for the new name.
  if (FFromFiles && !FFromFiles->ChosenFile.isEmpty() && FFromFiles->Text == FControls.Expected->text())
    ReadChecksumFiles(FileName, FFromFiles->ChosenFile);
  Update();
}

void TVerifier::ChooseChecksumFile(const QString& ChecksumFileName) {
  FTypingTimer->stop();
  FTyping = false;
  ReadChecksumFiles(FFileName, ChecksumFileName);
  Update();
}

bool TVerifier::Reading() const { return FFromFiles && !FFromFiles->Expectation; }

void TVerifier::ReadChecksumFiles(const QString& FileName, const QString& ChosenFile) {
  const quint64 Request = ChosenFile.isEmpty() ? FReader->SearchBeside(FileName)
                                               : FReader->ReadChosen(ChosenFile, QFileInfo(FileName).fileName());
  FFromFiles = TFromFiles{FileName, ChosenFile, Request, std::nullopt, QString()};
  // An earlier file's hint must not stand beside this one meanwhile.
  Fill(QString());
}

void TVerifier::ChecksumFilesRead(quint64 Request, const TExpectation& Expectation) {
  if (!FFromFiles || FFromFiles->Request != Request) return;
  FFromFiles->Expectation = Expectation;
  // The user may have typed meanwhile: what the user gave stays.
  if (!FControls.Expected->text().isEmpty()) {
    FFromFiles.reset();
    Update();
    return;
  }
  FillFromFiles();
  Update();
}

void TVerifier::FillFromFiles() {
  const bool Comparable = FFinished && FFinished->FileName == FFromFiles->FileName;
  FFromFiles->Text = Judge(*FFromFiles->Expectation, QFileInfo(FFromFiles->FileName).fileName(),
                           Comparable ? std::optional<TChecksumResults>(FFinished->Results) : std::nullopt)
                         .ExpectedHex;
  Fill(FFromFiles->Text);
}

QString TVerifier::ChecksumLineOf(TChecksum Kind) const {
  if (!FFinished || FFinished->Results[Kind].Empty()) return QString();
  return ChecksumLine(Kind, FFinished->Results[Kind], QFileInfo(FFinished->FileName).fileName());
}

void TVerifier::Update() {
  if (FRunning || FTyping) {
    Show({});
    return;
  }
  const bool Comparable = FFinished && FFinished->FileName == FFileName;
  const auto Results = Comparable ? std::optional<TChecksumResults>(FFinished->Results) : std::nullopt;
  const QString Base = QFileInfo(FFileName).fileName();
  const QString Text = FControls.Expected->text();
  const auto DownloadSignature = Comparable ? FFinished->DownloadSignature : std::nullopt;
  if (FFromFiles && FFromFiles->Text == Text) {
    if (FFromFiles->Expectation && FFromFiles->FileName == FFileName)
      Show(WithDownloadSignature(Judge(*FFromFiles->Expectation, Base, Results), DownloadSignature),
           &*FFromFiles->Expectation);
    else
      Show({});  // still being read, or read for another name
    return;
  }
  Show(WithDownloadSignature(JudgeExpected(Text, Base, Results), DownloadSignature));
}

void TVerifier::Show(const TVerdict& Verdict, const TExpectation* From) {
  FVerdict = Verdict;
  ShowSignatures(FControls.SignatureIcon, FControls.Signatures, SignaturesOf(Verdict, From));
  const bool Match = IsMatch(Verdict);
  const bool Judged = Match || IsMismatch(Verdict);
  QLabel* Label = FControls.Verdict;
  // A palette that sets no role inherits everything again.
  QPalette Colours;
  const TMark Mark = Judged ? (Match ? mkGood : mkBad) : mkNone;
  const QColor Hue = MarkHue(Mark);
  if (Judged) Colours.setColor(QPalette::WindowText, ReadableOn(Hue, Label->palette().color(QPalette::Window)));
  Label->setPalette(Colours);
  Label->setText(Verdict.Text);
  SetAccessibleName(Label, Verdict.Text);
  FControls.Icon->setPixmap(MarkPixmap(Mark, FControls.Icon->height(), FControls.Icon->devicePixelRatioF()));
  SetAccessibleName(FControls.Icon,
                    //: The accessible name of the verdict's mark: the checksums agree, or they differ
                    Judged ? (Match ? tr("Match") : tr("Mismatch")) : QString());
  SetAccessibleDescription(FControls.Expected, Verdict.Text);
  for (int Kind = 0; Kind < ChecksumCount; ++Kind) {
    QWidget* Field = FControls.Results[size_t(Kind)];
    if (!Field) continue;
    const bool Marked = Judged && Verdict.Kind == TChecksum(Kind) && FFinished && !FFinished->Results[Kind].Empty();
    // The tint is made from the palette the field inherits, not an earlier tint.
    Field->setPalette(QPalette());
    if (Marked) {
      QPalette FieldColours;
      FieldColours.setColor(
          QPalette::Base, TintFor(Field->palette().color(QPalette::Base), Hue, Field->palette().color(QPalette::Text)));
      Field->setPalette(FieldColours);
    }
    SetAccessibleDescription(Field, Marked ? Verdict.Text : QString());
  }
  emit VerdictShown(FVerdict);
}

QList<TSignature> TVerifier::SignaturesOf(const TVerdict& Verdict, const TExpectation* From) const {
  QList<TSignature> Signatures;
  if (FRunning) return Signatures;
  if (FFinished && FFinished->FileName == FFileName && FFinished->DownloadSignature)
    Signatures << *FFinished->DownloadSignature;
  // Of the checksum files the verdict comes from, the gravest signature.
  const TSignature* Gravest = nullptr;
  if (From)
    for (const TSignature& Signature : From->Signatures)
      if (Verdict.Sources.contains(Signature.SignedName) &&
          (!Gravest || SignatureSeverity(Signature) > SignatureSeverity(*Gravest)))
        Gravest = &Signature;
  if (Gravest) Signatures << *Gravest;
  return Signatures;
}

void TVerifier::ShowResultMenu(TChecksum Kind, const QPoint& At) {
  QWidget* Field = FControls.Results[Kind];
  std::unique_ptr<QMenu> Menu;
  QPoint Global;
  if (auto* Text = qobject_cast<QTextEdit*>(Field)) {
    // A text edit reports the point in its viewport.
    Menu.reset(Text->createStandardContextMenu(At));
    Global = Text->viewport()->mapToGlobal(At);
  } else {
    Menu.reset(static_cast<QLineEdit*>(Field)->createStandardContextMenu());
    Global = Field->mapToGlobal(At);
  }
  Menu->addSeparator();
  //: In a checksum field's context menu: copies "<checksum>  <file name>"
  QAction* Copy = Menu->addAction(tr("Copy as checksum line"));
  const QString Line = ChecksumLineOf(Kind);
  Copy->setEnabled(!Line.isEmpty());
  connect(Copy, &QAction::triggered, this, [Line] { QGuiApplication::clipboard()->setText(Line); });
  Menu->exec(Global);
}
