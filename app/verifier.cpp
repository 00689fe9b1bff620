#include "verifier.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <memory>

#include "application.h"

namespace {

const QColor MatchColour(0x1b, 0x7f, 0x3a);
const QColor MismatchColour(0xc0, 0x1c, 0x28);
const QColor MatchFieldColour(0xdf, 0xf5, 0xe3);
const QColor MismatchFieldColour(0xfc, 0xe4, 0xe4);

// A green disc with a tick, or a red one with a cross, drawn so that no icon
// theme is needed.
QPixmap VerdictPixmap(bool Match, int Size, qreal Ratio) {
  QPixmap Pixmap(QSize(Size, Size) * Ratio);
  Pixmap.setDevicePixelRatio(Ratio);
  Pixmap.fill(Qt::transparent);
  QPainter Painter(&Pixmap);
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(Match ? MatchColour : MismatchColour);
  Painter.drawEllipse(QRectF(0.5, 0.5, Size - 1, Size - 1));
  QPen Mark(Qt::white, Size / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  Painter.setPen(Mark);
  const qreal S = Size;
  if (Match) {
    QPainterPath Tick;
    Tick.moveTo(S * 0.27, S * 0.52);
    Tick.lineTo(S * 0.44, S * 0.69);
    Tick.lineTo(S * 0.74, S * 0.34);
    Painter.drawPath(Tick);
  } else {
    Painter.drawLine(QPointF(S * 0.32, S * 0.32), QPointF(S * 0.68, S * 0.68));
    Painter.drawLine(QPointF(S * 0.68, S * 0.32), QPointF(S * 0.32, S * 0.68));
  }
  return Pixmap;
}

}  // namespace

TVerifier::TVerifier(const TControls& Controls, QObject* Parent) : QObject(Parent), FControls(Controls) {
  connect(FControls.Expected, &QLineEdit::textChanged, this, Guarded([this](const QString&) { Update(); }));
  for (int Kind = ckCRC32; Kind <= ckSHA256; ++Kind) {
    QLineEdit* Field = FControls.Results[Kind];
    Field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Field, &QWidget::customContextMenuRequested, this,
            Guarded([this, Kind](const QPoint& At) { ShowResultMenu(TChecksum(Kind), At); }));
  }
  Show({});
}

void TVerifier::RunStarted() {
  FRunning = true;
  FFinished.reset();
  Update();
}

void TVerifier::RunFinished(const QString& FileName, const TResultTexts& Results) {
  FFinished = TFinishedRun{FileName, Results};
  const QString Expected = FControls.Expected->text();
  if (Expected.trimmed().isEmpty() || (FBeside && FBeside->Text == Expected)) {
    // An earlier file's hint must not stand beside this one.
    FBeside = TBeside{FileName, ExpectationBeside(FileName), QString()};
    FBeside->Text = Judge(FBeside->Expectation, QFileInfo(FileName).fileName(), Results).ExpectedHex;
    FControls.Expected->setText(FBeside->Text);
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
  Update();
}

QString TVerifier::ChecksumLineOf(TChecksum Kind) const {
  if (!FFinished || FFinished->Results[Kind].isEmpty()) return QString();
  return ChecksumLine(Kind, FFinished->Results[Kind], QFileInfo(FFinished->FileName).fileName());
}

void TVerifier::Update() {
  if (FRunning) {
    Show({});
    return;
  }
  const bool Comparable = FFinished && FFinished->FileName == FFileName;
  const auto Results = Comparable ? std::optional<TResultTexts>(FFinished->Results) : std::nullopt;
  const QString Base = QFileInfo(FFileName).fileName();
  const QString Text = FControls.Expected->text();
  if (FBeside && FBeside->FileName == FFileName && FBeside->Text == Text)
    Show(Judge(FBeside->Expectation, Base, Results));
  else
    Show(JudgeExpected(Text, Base, Results));
}

void TVerifier::Show(const TVerdict& Verdict) {
  FVerdict = Verdict;
  const bool Match = IsMatch(Verdict);
  const bool Judged = Match || IsMismatch(Verdict);
  QLabel* Label = FControls.Verdict;
  // A palette that sets no role inherits everything again.
  QPalette Colours;
  if (Judged) Colours.setColor(QPalette::WindowText, Match ? MatchColour : MismatchColour);
  Label->setPalette(Colours);
  Label->setText(Verdict.Text);
  Label->setAccessibleName(Verdict.Text);
  FControls.Icon->setPixmap(Judged ? VerdictPixmap(Match, FControls.Icon->height(), FControls.Icon->devicePixelRatioF())
                                   : QPixmap());
  FControls.Icon->setAccessibleName(Judged ? (Match ? QStringLiteral("Match") : QStringLiteral("Mismatch"))
                                           : QString());
  FControls.Expected->setAccessibleDescription(Verdict.Text);
  for (int Kind = ckCRC32; Kind <= ckSHA256; ++Kind) {
    QLineEdit* Field = FControls.Results[Kind];
    const bool Marked = Judged && Verdict.Kind == TChecksum(Kind) && FFinished && !FFinished->Results[Kind].isEmpty();
    QPalette FieldColours;
    if (Marked) FieldColours.setColor(QPalette::Base, Match ? MatchFieldColour : MismatchFieldColour);
    Field->setPalette(FieldColours);
    Field->setAccessibleDescription(Marked ? Verdict.Text : QString());
  }
}

void TVerifier::ShowResultMenu(TChecksum Kind, const QPoint& At) {
  QLineEdit* Field = FControls.Results[Kind];
  std::unique_ptr<QMenu> Menu(Field->createStandardContextMenu());
  Menu->addSeparator();
  QAction* Copy = Menu->addAction(QStringLiteral("Copy as checksum line"));
  const QString Line = ChecksumLineOf(Kind);
  Copy->setEnabled(!Line.isEmpty());
  connect(Copy, &QAction::triggered, this, [Line] { QGuiApplication::clipboard()->setText(Line); });
  Menu->exec(Field->mapToGlobal(At));
}
