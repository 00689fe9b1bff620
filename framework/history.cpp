#include "history.h"

#include <QComboBox>
#include <QSet>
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

namespace {

// The box's list, then the entries of the key that it lacks: those another
// window saved since this one loaded, or that this one could not load. A
// value of another type is no entry; a store kept aside keeps it.
QStringList MergedHistory(const TRegistry& Store, const QComboBox* Box) {
  QStringList Entries;
  for (int I = 0; I < Box->count(); ++I) Entries.append(Box->itemText(I));
  QSet<QString> Known(Entries.cbegin(), Entries.cend());
  QStringList Names;
  Store.GetValueNames(Names);
  for (const QString& Name : Names) {
    const TRegDataType Type = Store.GetDataType(Name);
    if (Type != rdString && Type != rdExpandString) continue;
    const QString Entry = Store.ReadString(Name);
    if (Trim(Entry).isEmpty() || Known.contains(Entry)) continue;
    Known.insert(Entry);
    Entries.append(Entry);
  }
  return Entries;
}

}  // namespace

void SaveHistory(TRegistry& Store, QComboBox* Box) {
  // The key is read and rewritten in one transaction (or as part of the
  // caller's), under the store's lock: no other window's save comes between.
  TRegistryUpdate Update(Store);
  const QStringList Entries = MergedHistory(Store, Box);
  Store.WriteString(QString(), Box->currentText());
  QStringList Names;
  Store.GetValueNames(Names);
  for (const QString& Name : Names) Store.DeleteValue(Name);
  for (qsizetype I = 0; I < Entries.size(); ++I) Store.WriteString(QString::number(I), Entries[I]);
  Update.Commit();
}

void AddToHistory(QComboBox* Box) {
  const QString Text = Box->currentText();
  if (Trim(Text).isEmpty()) return;
  for (int I = 0; I < Box->count(); ++I)
    if (Box->itemText(I) == Text) return;
  Box->insertItem(0, Text);
  Box->setEditText(Text);
}
