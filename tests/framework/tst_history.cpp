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

  void loadSkipsBlanksAndReadsEveryValue() {
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(HistoryKey, true));
      Store.WriteString("0", "/data/a.iso");
      Store.WriteString("1", "   ");
      Store.WriteString("note", " /data/b.iso\t");
      Store.WriteString("2", "/data/c.iso");
    }
    QComboBox Box;
    Box.setEditable(true);
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(HistoryKey));
    LoadHistory(Store, &Box);
    QCOMPARE(Box.currentText(), QString());
    QCOMPARE(ComboItems(&Box), (QStringList{"/data/a.iso", "/data/b.iso", "/data/c.iso"}));
  }

  void saveAddAndReload() {
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(HistoryKey, true));
      for (int I = 0; I < 12; ++I) Store.WriteString(QString::number(I), QStringLiteral("/old/%1").arg(I));
    }
    QComboBox Box;
    Box.setEditable(true);
    Box.setEditText("/data/Disk.iso ");
    AddToHistory(&Box);
    Box.setEditText("/data/disk.ISO");
    AddToHistory(&Box);  // an entry is compared as it stands: its trailing blank makes it another name
    Box.setEditText("/data/SECOND.iso");
    AddToHistory(&Box);
    Box.setEditText("  ");
    AddToHistory(&Box);  // blank: nothing
    Box.setEditText("/data/second.iso");
    AddToHistory(&Box);  // in the list in other letter case: not again, not moved
    QCOMPARE(ComboItems(&Box), (QStringList{"/data/SECOND.iso", "/data/disk.ISO", "/data/Disk.iso "}));
    {
      TRegistry Store;
      QVERIFY(Store.OpenKey(HistoryKey, true));
      SaveHistory(Store, &Box);
      QStringList Names;
      Store.GetValueNames(Names);
      QCOMPARE(Names, (QStringList{"0", "1", "2"}));  // the old ones beyond are gone, and so is the current text
      QCOMPARE(Store.ReadString("2"), "/data/Disk.iso ");
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(HistoryKey));
    LoadHistory(Store, &Box);
    QCOMPARE(ComboItems(&Box), (QStringList{"/data/SECOND.iso", "/data/disk.ISO", "/data/Disk.iso"}));
    QCOMPARE(Box.currentText(), QString());
  }
};

DULO_TEST_MAIN(TestHistory)
#include "tst_history.moc"
