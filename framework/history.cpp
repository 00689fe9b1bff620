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
    // As stored: a blank is part of a file name here.
    const QString Entry = Store.ReadString(Name);
    if (!Trim(Entry).isEmpty()) Box->addItem(Entry);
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
  if (Trim(Text).isEmpty()) return;
  for (int I = 0; I < Box->count(); ++I)
    if (Box->itemText(I) == Text) return;
  Box->insertItem(0, Text);
  Box->setEditText(Text);
}
