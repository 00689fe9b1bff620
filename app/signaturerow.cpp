#include "signaturerow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

#include "contrast.h"
#include "markicon.h"

namespace {

TMark MarkOf(TSignatureSeverity Severity) {
  switch (Severity) {
    case svGood: return mkGood;
    case svWarning: return mkWarning;
    case svBad: return mkBad;
    case svNone: break;
  }
  return mkNone;
}

QString MarkName(TMark Mark) {
  switch (Mark) {
    //: The accessible name of the signature row's mark
    case mkGood: return QCoreApplication::translate("SignatureRow", "Good signature");
    //: The accessible name of the signature row's mark
    case mkWarning: return QCoreApplication::translate("SignatureRow", "Signature warning");
    //: The accessible name of the signature row's mark
    case mkBad: return QCoreApplication::translate("SignatureRow", "Bad signature");
    case mkNone: break;
  }
  return QString();
}

// Qt tells assistive technology of every set, changed or not.
void SetAccessibleName(QWidget* Control, const QString& Name) {
  if (Control->accessibleName() != Name) Control->setAccessibleName(Name);
}

}  // namespace

void ShowSignatures(QLabel* Icon, QLabel* Label, const QList<TSignature>& Signatures) {
  QStringList Lines, Tips;
  TSignatureSeverity Gravest = svNone;
  for (const TSignature& Signature : Signatures) {
    if (Signature.State == ssNone) continue;
    Lines << SignatureText(Signature);
    Tips << SignatureToolTip(Signature);
    Gravest = std::max(Gravest, SignatureSeverity(Signature));
  }
  const TMark Mark = MarkOf(Gravest);
  QPalette Colours;
  if (Mark != mkNone)
    Colours.setColor(QPalette::WindowText, ReadableOn(MarkHue(Mark), Label->palette().color(QPalette::Window)));
  Label->setPalette(Colours);
  const QString Text = Lines.join(QLatin1Char('\n'));
  if (Label->text() != Text) Label->setText(Text);
  SetAccessibleName(Label, Text);
  Label->setToolTip(Tips.join(QStringLiteral("\n\n")));
  Icon->setPixmap(MarkPixmap(Mark, Icon->height(), Icon->devicePixelRatioF()));
  SetAccessibleName(Icon, MarkName(Mark));
}
