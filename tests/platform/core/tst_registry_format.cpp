/*
 * Tests the settings-store text format: strict parsing (ParseRegFile), writing (WriteRegFile),
 * lenient reading (SalvageRegFile) and the value operations of TRegKey and TRegDocument. Most
 * cases are data-driven: a row gives input bytes and then either the exact bytes the writer must
 * produce, or the error line and a fragment of the reason. VerifyRoundTrip is the shared check:
 * the written form must parse back to an equal document, and writing that again must give
 * identical bytes. The refusal tests seed the target document with a "stale" key so they can show
 * that a refused read leaves it empty, not partly filled.
 */
#include <QDir>
#include <QFile>
#include <QTest>
#include <random>
#include <string>

#include "regfile.h"
#include "testfiles.h"

using namespace std::string_literals;

namespace {

// The arguments are reordered into the aggregate's field order (Name, Kind, Integer, Text).
// Integer defaults to 0 so that text values compare equal to parsed ones, and integer values pass
// an empty Text.
TRegValue Value(const QString& Name, TRegValueKind Kind, const QString& Text, int32_t Integer = 0) {
  return TRegValue{Name, Kind, Integer, Text};
}

// parse(write(d)) == d and the writer's output is stable.
void VerifyRoundTrip(const TRegDocument& Document) {
  const QByteArray Written = WriteRegFile(Document);
  TRegDocument Parsed;
  TRegParseError Error;
  QVERIFY2(ParseRegFile(Written, Parsed, Error),
           qPrintable(QStringLiteral("line %1: %2").arg(Error.Line).arg(Error.Reason)));
  QCOMPARE(Parsed, Document);
  QCOMPARE(WriteRegFile(Parsed), Written);
}

}  // namespace

class TestRegistryFormat : public QObject {
  Q_OBJECT

 private slots:
  void textsRoundTrip_data() {
    QTest::addColumn<QString>("Text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("  two leading, two trailing  ");
    QTest::newRow("quotes") << QStringLiteral("\"quoted\" and \"\"");
    QTest::newRow("backslashes") << QStringLiteral("C:\\dir\\\\ \\\" \\n \\u0041 \\");
    QTest::newRow("line ends") << QStringLiteral("one\ntwo\r\nthree\r");
    QTest::newRow("controls") << QString::fromStdU16String(
        u"nul\u0000 bell\u0007 tab\t esc\u001b del\u007f nel\u0085"s);
    QTest::newRow("non-ASCII") << QStringLiteral("äöü ß 中文 😀 \u2028 \ufeff");
    QTest::newRow("lone surrogates") << QString::fromStdU16String(u"\xd800 x \xdc00 \xdbff"s);
    QTest::newRow("looks like syntax") << QStringLiteral("[Software\\x]\n\"a\"=dword:00000001\n@=\"\"");
  }
  // Every text survives as a value's data, as its name, and as expandable text.
  void textsRoundTrip() {
    QFETCH(QString, Text);
    TRegDocument Document;
    // The third value is named by the text itself. An empty name would make it the unnamed value
    // (see "empty name is unnamed" below), so an empty text names it "x" instead.
    Document.Keys.append({QStringLiteral("Software\\Quenlar\\dulo"),
                          {Value(QStringLiteral("Data"), TRegValueKind::String, Text),
                           Value(QStringLiteral("Expand"), TRegValueKind::ExpandString, Text),
                           Value(Text.isEmpty() ? QStringLiteral("x") : Text, TRegValueKind::String, Text)}});
    VerifyRoundTrip(Document);
    // One line per value: no text breaks out of its line.
    QCOMPARE(WriteRegFile(Document).count('\n'), 2 + 1 + 3);
  }

  void integersRoundTrip() {
    TRegDocument Document;
    TRegKey Key{QStringLiteral("K"), {}};
    // INT32_MIN and INT32_MAX check both ends of the signed 32-bit range, and -1 checks the sign,
    // through the dword form the writer uses.
    for (int32_t N : {0, 1, -1, 100, INT32_MIN, INT32_MAX})
      Key.Values.append(Value(QString::number(N), TRegValueKind::Integer, {}, N));
    Document.Keys.append(Key);
    VerifyRoundTrip(Document);
  }

  // The documented example: types, order and every escape are read as meant,
  // a hand-written type is kept, and writing it back gives the same bytes.
  void exampleFile() {
    const QByteArray Data = ReadTestData(QStringLiteral("registry/example.reg"));
    TRegDocument Document;
    TRegParseError Error;
    QVERIFY(ParseRegFile(Data, Document, Error));
    QCOMPARE(Document.Keys.size(), 2);
    const TRegKey& Main = Document.Keys[0];
    QCOMPARE(Main.Path, QStringLiteral("Software\\Quenlar\\dulo"));
    QCOMPARE(Main.Values.size(), 4);
    QCOMPARE(Main.Values[0], Value(QStringLiteral("Top"), TRegValueKind::Integer, {}, 100));
    QCOMPARE(Main.Values[1], Value(QStringLiteral("Left"), TRegValueKind::Integer, {}, -100));
    // A type the parser does not know is kept as kind Other, with its raw text (here
    // "hex:01,02,ff") as the data, so it can be written back unchanged.
    QCOMPARE(Main.Values[3], Value(QStringLiteral("Data"), TRegValueKind::Other, QStringLiteral("hex:01,02,ff")));
    const TRegKey& History = Document.Keys[1];
    QCOMPARE(History.Values[0], Value(QString(), TRegValueKind::String, QStringLiteral("the unnamed value")));
    QCOMPARE(History.Values[2],
             Value(QStringLiteral("1"), TRegValueKind::ExpandString, QStringLiteral("$HOME/expandable text")));
    QCOMPARE(History.Values[3].Text,
             QStringLiteral("line\nbreak, \"quotes\", back\\slash, tab\t, bell\u0007, raw: ä 中 😀"));
    // Byte equality holds only because the example file is already in the writer's one form:
    // header, blank line before each key, lower-case eight-digit dwords.
    QCOMPARE(WriteRegFile(Document), Data);
  }

  // Forms a hand edit may leave: accepted, and written back in the one form.
  void handEditedForms_data() {
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<QByteArray>("Written");
    // Written outputs always have "\n" after Head, because the writer puts a blank line before
    // every key line.
    const QByteArray Head = QByteArray(RegFileHeader) + "\n";
    // CR LF line ends are accepted on input but written back as LF only.
    QTest::newRow("CR LF") << Head + "[K]\r\n\"a\"=\"x\"\r\n" << Head + "\n[K]\n\"a\"=\"x\"\n";
    QTest::newRow("byte order mark") << "\xef\xbb\xbf" + Head + "[K]\n" << Head + "\n[K]\n";
    QTest::newRow("blanks") << Head + "  [K]\t\n \"a\" = dword:1  \n" << Head + "\n[K]\n\"a\"=dword:00000001\n";
    QTest::newRow("upper-case hex") << Head + "[K]\n\"a\"=dword:FFFFFFFF\n" << Head + "\n[K]\n\"a\"=dword:ffffffff\n";
    // [k] is taken as the same key as [K]: its values are appended to the first one and the first
    // spelling stays, while [L] keeps its place after it.
    QTest::newRow("key named twice") << Head + "[K]\n\"a\"=\"1\"\n[L]\n[k]\n\"b\"=\"2\"\n"
                                     << Head + "\n[K]\n\"a\"=\"1\"\n\"b\"=\"2\"\n\n[L]\n";
    QTest::newRow("empty name is unnamed") << Head + "[K]\n\"\"=\"x\"\n" << Head + "\n[K]\n@=\"x\"\n";
    QTest::newRow("root key and odd names") << Head + "[]\n[a]b\\ c ]\n" << Head + "\n[]\n\n[a]b\\ c ]\n";
  }
  void handEditedForms() {
    QFETCH(QByteArray, Input);
    QFETCH(QByteArray, Written);
    TRegDocument Document;
    TRegParseError Error;
    QVERIFY2(ParseRegFile(Input, Document, Error),
             qPrintable(QStringLiteral("line %1: %2").arg(Error.Line).arg(Error.Reason)));
    QCOMPARE(WriteRegFile(Document), Written);
  }

  void damaged_data() {
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<int>("Line");
    QTest::addColumn<QString>("Reason");
    const QByteArray Head = QByteArray(RegFileHeader) + "\n";
    // Reason is matched with contains(), so each row gives only a fragment of the message.
    QTest::newRow("empty file") << ReadTestData(QStringLiteral("registry/empty.reg")) << 1 << "empty";
    QTest::newRow("cut in the middle") << ReadTestData(QStringLiteral("registry/cut.reg")) << 6 << "ends in the middle";
    QTest::newRow("malformed line") << ReadTestData(QStringLiteral("registry/malformed.reg")) << 5 << "value must be";
    QTest::newRow("random bytes") << ReadTestData(QStringLiteral("registry/random.reg")) << 5 << "UTF-8";
    QTest::newRow("other format") << QByteArray("Windows Registry Editor Version 5.00\n") << 1 << "first line";
    QTest::newRow("later version") << QByteArray("Ombrisk settings store, version 2\n") << 1 << "version";
    QTest::newRow("value before key") << Head + "\"a\"=\"x\"\n" << 2 << "before the first";
    QTest::newRow("unclosed text") << Head + "[K]\n\"a\"=\"x\n" << 3 << "not closed";
    QTest::newRow("unknown escape") << Head + "[K]\n\"a\"=\"\\q\"\n" << 3 << "unknown escape";
    QTest::newRow("short \\u") << Head + "[K]\n\"a\"=\"\\u12\"\n" << 3 << "four hexadecimal";
    QTest::newRow("text after value") << Head + "[K]\n\"a\"=\"x\"y\n" << 3 << "after the value";
    QTest::newRow("dword too long") << Head + "[K]\n\"a\"=dword:123456789\n" << 3 << "one to eight";
    QTest::newRow("dword not hex") << Head + "[K]\n\"a\"=dword:12g\n" << 3 << "one to eight";
    QTest::newRow("str(2) unquoted") << Head + "[K]\n\"a\"=str(2):x\n" << 3 << "quoted text";
    QTest::newRow("missing =") << Head + "[K]\n\"a\" \"x\"\n" << 3 << "= must follow";
    QTest::newRow("bare word") << Head + "[K]\nTop=1\n" << 3 << "[key]";
    QTest::newRow("key not closed") << Head + "[K\n" << 2 << "end with ]";
    QTest::newRow("empty key part") << Head + "[a\\\\b]\n" << 2 << "empty part";
    QTest::newRow("raw control") << Head + "[K]\n\"a\"=\"x\x01\"\n" << 3 << "control character";
    // The length is given explicitly because the literal holds a NUL byte: 4 for "[K]\n", 5 for
    // "\"a\"=\"", 1 for the NUL and 2 for "\"\n" make 12.
    QTest::newRow("raw NUL") << Head + QByteArray("[K]\n\"a\"=\"\0\"\n", 12) << 3 << "control character";
    QTest::newRow("duplicate value") << Head + "[K]\n\"Top\"=\"1\"\n\"TOP\"=\"2\"\n" << 4 << "stands twice";
    QTest::newRow("duplicate unnamed") << Head + "[K]\n@=\"1\"\n\"\"=\"2\"\n" << 4 << "stands twice";
    QTest::newRow("bad UTF-8 later") << Head + "[K]\n\"a\"=\"ok\"\n\"b\"=\"\xc3\x28\"\n" << 4 << "UTF-8";
    QTest::newRow("UTF-8 cut at the end") << Head + "[K]\n\"a\"=\"x\"\n\xe3" << 4 << "UTF-8";
    QTest::newRow("encoded surrogate") << Head + "[K]\n\"a\"=\"\xed\xa0\x80\"\n" << 3 << "UTF-8";
  }
  // Damage is refused with the line that shows it, never read as something else.
  void damaged() {
    QFETCH(QByteArray, Input);
    QFETCH(int, Line);
    QFETCH(QString, Reason);
    TRegDocument Document;
    // The stale key must be gone after the refused parse (checked last). This shows a failure
    // clears the output instead of keeping older or partial content.
    Document.Keys.append({QStringLiteral("stale"), {}});
    TRegParseError Error;
    QVERIFY(!ParseRegFile(Input, Document, Error));
    QCOMPARE(Error.Line, Line);
    QVERIFY2(Error.Reason.contains(Reason), qPrintable(Error.Reason));
    QVERIFY(Document.Keys.isEmpty());
  }

  // One line of a two-key store damaged, or cut off, in each place a line can
  // stand: the salvaged document (shown in its written form) holds every
  // value whose line and key line can be read, and nothing in another key.
  void salvage_data() {
    QTest::addColumn<QByteArray>("Input");
    QTest::addColumn<int>("Lost");
    QTest::addColumn<int>("FirstLine");
    QTest::addColumn<QByteArray>("Salvaged");
    const QByteArray Head = QByteArray(RegFileHeader) + "\n";
    const QByteArray Main = "[Software\\Quenlar\\dulo]\n\"Top\"=dword:00000064\n\"Left\"=dword:00000032\n";
    const QByteArray History = "[Software\\Quenlar\\dulo\\FileName]\n\"0\"=\"/data/a.iso\"\n\"1\"=\"/data/b.iso\"\n";
    // Damaged replaces one 1-based line. Whole ends in "\n", so split() gives a final empty
    // element and join() puts the trailing line end back.
    const QByteArray Whole = Head + "\n" + Main + "\n" + History;  // lines 3 to 5, 7 to 9
    const auto Damaged = [&](int Line, const QByteArray& Text) {
      QList<QByteArray> Lines = Whole.split('\n');
      Lines[Line - 1] = Text;
      return Lines.join('\n');
    };
    const QByteArray MainOut = "\n" + Main;
    const QByteArray HistoryOut = "\n" + History;
    QTest::newRow("whole") << Whole << 0 << 0 << Head + MainOut + HistoryOut;
    // A key line costs its values too: they have no key that is known.
    QTest::newRow("key line") << Damaged(3, "[Software\\Quenlar\\dulo") << 3 << 3 << Head + HistoryOut;
    // Lost is 3 here: the broken key line on 7 and its two values on 8 and 9. The first key
    // survives whole.
    QTest::newRow("key line without [") << Damaged(7, "Software\\Quenlar\\dulo\\FileName]") << 3 << 7 << Head + MainOut;
    QTest::newRow("garbage between keys") << Damaged(6, "\x01\x7f garbage") << 1 << 6 << Head + MainOut + HistoryOut;
    QTest::newRow("value line") << Damaged(4, "\"Top\"==dword:1") << 1 << 4
                                << Head + "\n[Software\\Quenlar\\dulo]\n\"Left\"=dword:00000032\n" + HistoryOut;
    QTest::newRow("bare value line") << Damaged(4, "Top=1") << 1 << 4
                                     << Head + "\n[Software\\Quenlar\\dulo]\n\"Left\"=dword:00000032\n" + HistoryOut;
    QTest::newRow("UTF-8 cut at the line end")
        << Damaged(8, "\"0\"=\"/data/a.iso\"\xe3") << 1 << 8
        << Head + MainOut + "\n[Software\\Quenlar\\dulo\\FileName]\n\"1\"=\"/data/b.iso\"\n";
    QTest::newRow("not UTF-8") << Damaged(8, "\"0\"=\"/data/\xff.iso\"") << 1 << 8
                               << Head + MainOut + "\n[Software\\Quenlar\\dulo\\FileName]\n\"1\"=\"/data/b.iso\"\n";
    QTest::newRow("duplicate") << Damaged(5, "\"TOP\"=dword:00000001") << 1 << 5
                               << Head + "\n[Software\\Quenlar\\dulo]\n\"Top\"=dword:00000064\n" + HistoryOut;
    QTest::newRow("last line cut") << Whole.chopped(6) << 1 << 9
                                   << Head + MainOut + "\n[Software\\Quenlar\\dulo\\FileName]\n\"0\"=\"/data/a.iso\"\n";
    // Whole to the eye, but without its line end it may have been longer.
    QTest::newRow("last line end missing")
        << Whole.chopped(1) << 1 << 9
        << Head + MainOut + "\n[Software\\Quenlar\\dulo\\FileName]\n\"0\"=\"/data/a.iso\"\n";
    QTest::newRow("two lines") << Damaged(4, "\"Top\"=dword:").replace("\"1\"=", "\"1\"=x") << 2 << 4
                               << Head + "\n[Software\\Quenlar\\dulo]\n\"Left\"=dword:00000032\n" +
                                      "\n[Software\\Quenlar\\dulo\\FileName]\n\"0\"=\"/data/a.iso\"\n";
  }
  void salvage() {
    QFETCH(QByteArray, Input);
    QFETCH(int, Lost);
    QFETCH(int, FirstLine);
    QFETCH(QByteArray, Salvaged);
    TRegDocument Document;
    TRegDamage Damage;
    // Salvage reports success even when lines were lost. Damage counts them and holds the earliest
    // one with its reason.
    QVERIFY(SalvageRegFile(Input, Document, Damage));
    QCOMPARE(Damage.LostLines, Lost);
    QCOMPARE(Damage.First.Line, FirstLine);
    // The reason is empty exactly when nothing was lost.
    QCOMPARE(Damage.First.Reason.isEmpty(), Lost == 0);
    QCOMPARE(WriteRegFile(Document), Salvaged);
    VerifyRoundTrip(Document);
    // The strict read refuses what the lenient one had to leave out.
    TRegParseError Error;
    // Document is reused. The strict parser must accept exactly the inputs where salvage lost
    // nothing, and must refuse at the same first line.
    QCOMPARE(ParseRegFile(Input, Document, Error), Lost == 0);
    if (Lost > 0) QCOMPARE(Error.Line, FirstLine);
  }

  // Not a store at all: nothing is salvaged from it.
  void salvageRefusesWhatIsNoStore_data() {
    QTest::addColumn<QByteArray>("Input");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("binary") << RandomBytes(4096, 1);
    QTest::newRow("other format") << QByteArray("Windows Registry Editor Version 5.00\n\n[K]\n\"a\"=\"x\"\n");
    QTest::newRow("later version") << QByteArray("Ombrisk settings store, version 2\n[K]\n\"a\"=\"x\"\n");
    QTest::newRow("first line cut") << QByteArray(RegFileHeader);
    QTest::newRow("byte order mark alone") << QByteArray("\xef\xbb\xbf");
    // Header, key line and RegFileMaxSize blanks together exceed the limit. The input is refused
    // as a whole even though its lines are well-formed.
    QTest::newRow("larger than the limit")
        << QByteArray(RegFileHeader) + "\n[K]\n" + QByteArray(RegFileMaxSize, ' ') + "\n\"a\"=\"x\"\n";
  }
  void salvageRefusesWhatIsNoStore() {
    QFETCH(QByteArray, Input);
    TRegDocument Document;
    Document.Keys.append({QStringLiteral("stale"), {}});
    TRegDamage Damage;
    QVERIFY(!SalvageRegFile(Input, Document, Damage));
    QCOMPARE(Damage.First.Line, 1);
    QVERIFY(!Damage.First.Reason.isEmpty());
    QVERIFY(Document.Keys.isEmpty());
  }

  // A key's lookups, overwrites and removals against a plain scan of its
  // values, in a long random mix: removing the first value, others, names in
  // other letter case, and a key built directly as the parser builds it.
  void keyOperationsMatchAScan() {
    TRegKey Key{QStringLiteral("K"), {Value(QStringLiteral("0"), TRegValueKind::String, QStringLiteral("direct"))}};
    // Expected mirrors Key.Values in a plain list. Scan is the reference lookup, using the same
    // name comparison as the key.
    QList<TRegValue> Expected = Key.Values;
    const auto Scan = [&](const QString& Name) -> qsizetype {
      for (qsizetype I = 0; I < Expected.size(); ++I)
        if (SameRegName(Expected[I].Name, Name)) return I;
      return -1;
    };
    std::mt19937 Random(7);
    for (int Step = 0; Step < 5000; ++Step) {
      // 40 numbers times two letter cases keep the name pool small, so later steps often meet
      // names already stored, in either case.
      QString Name = QString::number(Random() % 40) + (Random() % 2 ? QStringLiteral("a") : QStringLiteral("A"));
      // Taking the first stored name in upper case exercises the first position and a spelling
      // that differs from the stored one.
      if (Random() % 3 == 0 && !Expected.isEmpty()) Name = Expected.first().Name.toUpper();  // a delete pass
      const qsizetype At = Scan(Name);
      // 0 sets a value, 1 removes one, 2 looks one up. Each result is checked against Scan's
      // position At, found before the operation.
      switch (Random() % 3) {
        case 0: {
          const TRegValue New = Value(Name, TRegValueKind::String, QString::number(Step));
          Key.SetValue(New);
          if (At < 0)
            Expected.append(New);
          else
            Expected[At].Text = New.Text;  // the stored spelling stays
          break;
        }
        case 1:
          QCOMPARE(Key.RemoveValue(Name), At >= 0);
          if (At >= 0) Expected.removeAt(At);
          break;
        default: {
          const TRegValue* Found = Key.FindValue(Name);
          QCOMPARE(Found ? Found->Text : QStringLiteral("(none)"), At < 0 ? "(none)" : Expected[At].Text);
        }
      }
      // The whole list is compared after every step, so order counts too: a new value goes to the
      // end, and a removal closes the gap.
      QCOMPARE(Key.Values, Expected);
    }
  }

  // A copy of a document (the store as a transaction found it) keeps its
  // values while the original changes.
  void copyStaysAsItWas() {
    TRegDocument Document;
    Document.Keys.append(
        {QStringLiteral("K"), {Value(QStringLiteral("a"), TRegValueKind::String, QStringLiteral("1"))}});
    const TRegDocument Copy = Document;
    // "k" and "A" find the key and value stored as "K" and "a": lookups ignore case, and SetValue
    // overwrites "a" in place.
    Document.FindKey(QStringLiteral("k"))
        ->SetValue(Value(QStringLiteral("A"), TRegValueKind::String, QStringLiteral("2")));
    // FindOrAddKey finds the existing key here, and removing the absent "b" changes nothing.
    // Neither call may reach the copy.
    Document.FindOrAddKey(QStringLiteral("K")).RemoveValue(QStringLiteral("b"));
    QCOMPARE(Copy.FindKey(QStringLiteral("K"))->FindValue(QStringLiteral("a"))->Text, QStringLiteral("1"));
    QCOMPARE(Document.FindKey(QStringLiteral("K"))->FindValue(QStringLiteral("a"))->Text, QStringLiteral("2"));
  }

  // Inputs the fuzzer found or was seeded with: each is either refused with a
  // line inside the file, or accepted and written back to the same document.
  void fuzzFindings() {
    const QDir Dir(TestDataPath(QStringLiteral("registry/fuzz")));
    const QStringList Names = Dir.entryList(QDir::Files);
    // An empty folder fails the test instead of letting it pass without checking anything.
    QVERIFY(!Names.isEmpty());
    for (const QString& Name : Names) {
      const QByteArray Data = ReadTestData(QStringLiteral("registry/fuzz/") + Name);
      TRegDocument Document;
      TRegParseError Error;
      if (ParseRegFile(Data, Document, Error)) {
        VerifyRoundTrip(Document);
      } else {
        // The reported line must lie inside the file: from 1 to one more than its line-end count,
        // since the last line may lack a line end.
        QVERIFY2(Error.Line >= 1 && Error.Line <= Data.count('\n') + 1, qPrintable(Name));
        QVERIFY2(!Error.Reason.isEmpty(), qPrintable(Name));
      }
      // What is salvaged from it is a whole store.
      TRegDamage Damage;
      // Document is reused from the strict read. Only an accepted salvage is checked, since
      // refusing non-stores is allowed.
      if (SalvageRegFile(Data, Document, Damage)) VerifyRoundTrip(Document);
    }
  }
};

// The tests need only an event loop, not a GUI, so a core application object is enough.
QTEST_GUILESS_MAIN(TestRegistryFormat)
#include "tst_registry_format.moc"
