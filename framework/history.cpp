#include "history.h"

#include <QComboBox>
#include <QStringList>

#include "registry.h"
#include "strutils.h"

void LoadHistory(TRegistry& Store, QComboBox* Box) {
  const QString Text = Store.ReadString(QString());
  Box->setEditText(Text);
  Box->clear();
  QStringList Names;
  Store.GetValueNames(Names);
  for (const QString& Name : Names) {
    const QString Entry = Trim(Store.ReadString(Name));
    if (!Entry.isEmpty()) Box->addItem(Entry);
  }
  // Again: adding the first entry to an editable box made it the box's text.
  Box->setEditText(Text);
}

void SaveHistory(TRegistry& Store, QComboBox* Box) {
  Store.WriteString(QString(), Box->currentText());
  QStringList Names;
  Store.GetValueNames(Names);
  for (const QString& Name : Names) Store.DeleteValue(Name);
  for (int I = 0; I < Box->count(); ++I) Store.WriteString(QString::number(I), Box->itemText(I));
}

void AddToHistory(QComboBox* Box) {
  const QString Text = Box->currentText();
  const QString Trimmed = Trim(Text);
  if (Trimmed.isEmpty()) return;
  for (int I = 0; I < Box->count(); ++I)
    if (SameText(Box->itemText(I), Trimmed)) return;
  Box->insertItem(0, Text);
  Box->setEditText(Text);
}
