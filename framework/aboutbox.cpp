#include "aboutbox.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "linklabel.h"
#include "shell.h"

namespace {

QLabel* TextLabel(const QString& Text, QWidget* Parent) {
  auto* Label = new QLabel(Text, Parent);
  Label->setTextFormat(Qt::PlainText);
  Label->setWordWrap(true);
  return Label;
}

}  // namespace

TAboutBox::TAboutBox(const QString& Program, const QString& Version, const QStringList& Libraries,
                     const QString& LinkAddress, QWidget* Parent)
    : QDialog(Parent) {
  setWindowTitle(tr("About %1").arg(Program));
  //: The box's heading: the program's name and its version, such as "Ombrisk 1.0.0 (build 3)"
  NameLabel = TextLabel(Version.isEmpty() ? Program : tr("%1 %2").arg(Program, Version), this);
  QFont Heading = NameLabel->font();
  Heading.setBold(true);
  Heading.setPointSizeF(Heading.pointSizeF() * 1.25);
  NameLabel->setFont(Heading);
  SummaryLabel = TextLabel(tr("Calculates the checksums of files and checks them against the checksums and "
                              "signatures their publishers give."),
                           this);
  LicenceLabel = TextLabel(LicenceText(), this);
  LibrariesLabel = TextLabel(tr("Uses %1.").arg(QLocale().createSeparatedList(Libraries)), this);
  LinkLabel = new TLinkLabel(this);
  LinkLabel->setTextFormat(Qt::PlainText);
  LinkLabel->setText(QString(LinkAddress).section(QLatin1Char('?'), 0, 0));
  // An address reads left to right in every language; right to left, its
  // closing "/" would move to the front.
  LinkLabel->setLayoutDirection(Qt::LeftToRight);
  LinkLabel->setAccessibleDescription(tr("Opens the maker's web page"));
  connect(LinkLabel, &TLinkLabel::MouseMoved, LinkLabel,
          [LinkLabel = LinkLabel](Qt::KeyboardModifiers, int X, int Y) { LinkLabel->FollowPointer(X, Y); });
  connect(LinkLabel, &TLinkLabel::Clicked, this, [LinkLabel = LinkLabel, LinkAddress] {
    LinkLabel->Leave();
    ShellOpen(LinkAddress);
  });
  Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* Layout = new QVBoxLayout(this);
  for (QWidget* Part : std::initializer_list<QWidget*>{NameLabel, SummaryLabel, LicenceLabel, LibrariesLabel})
    Layout->addWidget(Part);
  Layout->addWidget(LinkLabel, 0, Qt::AlignLeft);
  Layout->addWidget(Buttons);
  Layout->setSizeConstraint(QLayout::SetFixedSize);
  // Wide enough for the sentences to wrap into a few lines, not a column.
  for (QLabel* Label : {SummaryLabel, LicenceLabel, LibrariesLabel})
    Label->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
  Buttons->button(QDialogButtonBox::Close)->setDefault(true);
  Buttons->button(QDialogButtonBox::Close)->setFocus(Qt::OtherFocusReason);
}

QString TAboutBox::LicenceText() {
  QFile Copyright(QStringLiteral(":/about/copyright"));
  if (!Copyright.open(QIODevice::ReadOnly)) return QString();
  // Its first paragraph names the program, which the box's heading does
  // already; the others' lines are joined, so that the label wraps them.
  QStringList Paragraphs = QString::fromUtf8(Copyright.readAll()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
  if (!Paragraphs.isEmpty()) Paragraphs.removeFirst();
  for (QString& Paragraph : Paragraphs) Paragraph = Paragraph.simplified();
  return Paragraphs.join(QStringLiteral("\n\n"));
}
