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
      QCOMPARE(Names.size(), 15);  // the box's three, then the twelve it never loaded; not the current text
      QCOMPARE(Names.first(), "0");
      QCOMPARE(Names.last(), "14");
      QCOMPARE(Store.ReadString("2"), "/data/Disk.iso ");
      QCOMPARE(Store.ReadString("3"), "/old/0");
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(HistoryKey));
    LoadHistory(Store, &Box);
    QCOMPARE(ComboItems(&Box).mid(0, 4),
             (QStringList{"/data/SECOND.iso", "/data/disk.ISO", "/data/Disk.iso", "/old/0"}));
    QCOMPARE(Box.currentText(), QString());
  }

  // Two windows loaded the same history; the other saved first. This one's
  // save keeps its own entries in their order, then the other's new ones.
  // What is no entry (another type, blank) or an entry once more (the same
  // name, in the same letter case) is not kept; the other values are gone.
  void saveMergesWhatAnotherWindowSaved() {
    QComboBox Box;
    Box.setEditable(true);
    Box.addItems({"/data/x", "/data/y"});
    Box.insertItem(0, "/data/mine");
    {
      TRegistry Other;
      QVERIFY(Other.OpenKey(HistoryKey, true));
      Other.WriteString("0", "/data/theirs");
      Other.WriteString("1", "/data/x");
      Other.WriteString("2", "/data/y");
      Other.WriteString("3", "/data/X");
      Other.WriteString("4", "   ");
      Other.WriteString("5", "/data/theirs");
      Other.WriteInteger("6", 1);
      Other.WriteString("note", "/data/noted");
    }
    TRegistry Store;
    QVERIFY(Store.OpenKey(HistoryKey, true));
    SaveHistory(Store, &Box);
    QVERIFY(!Store.InUpdate());
    TRegistry Reader;
    QVERIFY(Reader.OpenKeyReadOnly(HistoryKey));
    QStringList Names, Entries;
    Reader.GetValueNames(Names);
    for (const QString& Name : Names) Entries << Name + "=" + Reader.ReadString(Name);
    QCOMPARE(Entries,
             (QStringList{"0=/data/mine", "1=/data/x", "2=/data/y", "3=/data/theirs", "4=/data/X", "5=/data/noted"}));
  }
};

DULO_TEST_MAIN(TestHistory)
#include "tst_history.moc"
