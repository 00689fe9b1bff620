#include "newslabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

constexpr int NewsDelayMilliseconds = 1000;

class TNewsLabelAccessible : public QAccessibleWidget {
 public:
  explicit TNewsLabelAccessible(TNewsLabel* Label) : QAccessibleWidget(Label, QAccessible::Notification) {}
  QString text(QAccessible::Text Kind) const override {
    const auto* Label = static_cast<const QLabel*>(widget());
    if (Kind == QAccessible::Name && Label->accessibleName().isEmpty()) return Label->text();
    return QAccessibleWidget::text(Kind);
  }
};

QAccessibleInterface* NewsLabelAccessibleFactory(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("TNewsLabel")) return new TNewsLabelAccessible(static_cast<TNewsLabel*>(Object));
  return nullptr;
}

}  // namespace

TNewsLabel::TNewsLabel(QWidget* Parent) : QLabel(Parent) {
  static const bool FactoryInstalled = (QAccessible::installFactory(NewsLabelAccessibleFactory), true);
  Q_UNUSED(FactoryInstalled);
  FDelay.setSingleShot(true);
  FDelay.setInterval(NewsDelayMilliseconds);
  connect(&FDelay, &QTimer::timeout, this, &TNewsLabel::Tell);
}

// What is news is what the label has shown: a text set and replaced before
// it was painted never was.
void TNewsLabel::paintEvent(QPaintEvent* Event) {
  QLabel::paintEvent(Event);
  if (text() == FShown) return;
  FShown = text();
  FDelay.start();
}

void TNewsLabel::Tell() {
  if (FShown == FTold) return;
  FTold = FShown;
  if (FTold.isEmpty()) return;
  emit NewsTold(FTold);
  if (!QAccessible::isActive()) return;
  QAccessibleEvent Event(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&Event);
}
