#include <QComboBox>
#include <QTest>

#include "history.h"
#include "registry.h"
#include "testwindows.h"

namespace {

const QString HistoryKey = QStringLiteral("\\Software\\Quenlar\\utiltest\\FileName");

}  // namespace

class TestHistory : public QObject {
  Q_OBJECT

  TWindowTestEnvironment FEnvironment;

 private slots:
  void init() { FEnvironment.Begin(); }
  void cleanup() { FEnvironment.End(); }

  void loadKeepsEntriesAsStored() {
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(HistoryKey, true));
      Store.WriteString("0", "/data/a.iso");
      Store.WriteString("1", "   ");
      Store.WriteString("note", " /data/b.iso\t");
      Store.WriteString("2", "");
      Store.WriteString("3", "/data/trail ");
    }
    QComboBox Box;
    Box.setEditable(true);
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(HistoryKey));
    LoadHistory(Store, &Box);
    QCOMPARE(Box.currentText(), QString());
    // Only empty and all-blank values are skipped: a blank is part of a name here.
    QCOMPARE(ComboItems(&Box), (QStringList{"/data/a.iso", " /data/b.iso\t", "/data/trail "}));
  }

  void saveAddAndReload() {
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(HistoryKey, true));
      for (int I = 0; I < 12; ++I) Store.WriteString(QString::number(I), QStringLiteral("/old/%1").arg(I));
    }
    QComboBox Box;
    Box.setEditable(true);
    const auto Add = [&Box](const QString& Text) {
      Box.setEditText(Text);
      AddToHistory(&Box);
    };
    Add("/data/disk.iso");
    Add("/data/disk.iso ");  // a trailing blank makes another name
    Add(" /data/disk.iso");  // and so does a leading one
    Add("/data/DISK.iso");   // another letter case is another file
    Add("  ");               // blank: nothing
    Add("/data/disk.iso ");  // already there: not again, not moved
    const QStringList Expected{"/data/DISK.iso", " /data/disk.iso", "/data/disk.iso ", "/data/disk.iso"};
    QCOMPARE(ComboItems(&Box), Expected);
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(HistoryKey, true));
      SaveHistory(Store, &Box);
      QStringList Names;
      Store.GetValueNames(Names);
      QCOMPARE(Names, (QStringList{"0", "1", "2", "3"}));  // the old ones beyond are gone, and so is the current text
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(HistoryKey));
    LoadHistory(Store, &Box);
    QCOMPARE(ComboItems(&Box), Expected);  // blanks round-trip
    QCOMPARE(Box.currentText(), QString());
  }
};

DULO_TEST_MAIN(TestHistory)
#include "tst_history.moc"
