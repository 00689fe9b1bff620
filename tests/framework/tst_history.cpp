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
      QCOMPARE(Names.size(), 16);  // the box's four, then the twelve it never loaded; not the current text
      QCOMPARE(Names.first(), "0");
      QCOMPARE(Names.last(), "15");
      QCOMPARE(Store.ReadString("3"), "/data/disk.iso");
      QCOMPARE(Store.ReadString("4"), "/old/0");
    }
    TRegistry Store;
    QVERIFY(Store.OpenKeyReadOnly(HistoryKey));
    LoadHistory(Store, &Box);
    QCOMPARE(ComboItems(&Box).mid(0, 5), Expected + QStringList{"/old/0"});  // blanks round-trip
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
