/*
 * Tests ReadFixedFileInfo and ReadFileVersion, which find a fixed-size version record in an ELF
 * note section and give nothing when the file is missing, is not ELF or is damaged. MakeElf builds
 * a valid image of either class and byte order around a chosen version. damagedImages applies one
 * TDamage edit to a valid little-endian image, so each row breaks a single part of the layout. The
 * test executable itself carries a record: readsOwnExecutable reads it, and truncatedExecutable
 * cuts it at many lengths. Write stores each file in the temporary directory FDir.
 */
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <set>

#include "versioninfo.h"

namespace {

// A minimal ELF file: header, the version note section, the section name
// table and the section header table (null, note, names), in that order.
struct TElfImage {
  // The whole file. MakeElf sizes it once, and every offset later given to Put must lie inside it.
  QByteArray Bytes;
  bool Is64 = true;
  bool BigEndian = false;
  qsizetype NoteAt = 0;          // the note's header in the file
  qsizetype SectionTableAt = 0;  // e_shoff
  // The section name table, 72 bytes after NoteAt: 12 note header bytes, an 8-byte name and a
  // 52-byte record.
  qsizetype NameTableAt = 0;

  void Put(qsizetype At, uint64_t Value, int Width) {
    for (int I = 0; I < Width; ++I) Bytes[At + (BigEndian ? Width - 1 - I : I)] = char((Value >> (8 * I)) & 0xFF);
  }
  int Word() const { return Is64 ? 8 : 4; }
  // A section header is 64 bytes in ELF64 and 40 in ELF32.
  qsizetype SectionHeaderSize() const { return Is64 ? 64 : 40; }
  qsizetype SectionAt(int Index) const { return SectionTableAt + Index * SectionHeaderSize(); }
  // Field positions in the ELF header and in a section header.
  qsizetype ShOffField() const { return Is64 ? 40 : 32; }
  qsizetype ShEntSizeField() const { return Is64 ? 58 : 46; }
  qsizetype ShNumField() const { return Is64 ? 60 : 48; }
  qsizetype ShStrNdxField() const { return Is64 ? 62 : 50; }
  // sh_offset and sh_size within a section header. They sit earlier in ELF32 because its words are
  // 4 bytes.
  qsizetype OffsetField() const { return Is64 ? 24 : 16; }
  qsizetype SizeField() const { return Is64 ? 32 : 20; }
};

// Builds a valid image whose record holds VersionMS and VersionLS twice. For ELF64 the note starts
// at 64, the name table at 136 and the section table at 176, which is 170 rounded up to a multiple
// of 8, so the file is 176 + 3 × 64 = 368 bytes. ELF32 gives 52, 124, 160 and 280.
TElfImage MakeElf(bool Is64, bool BigEndian, uint32_t VersionMS, uint32_t VersionLS) {
  TElfImage Image;
  Image.Is64 = Is64;
  Image.BigEndian = BigEndian;
  const qsizetype HeaderSize = Is64 ? 64 : 52;
  // The explicit length keeps the embedded zeros that a plain C string would stop at. The table
  // starts with the zero every ELF string table needs; the note section's name starts at index 1
  // and .shstrtab at 23, the offsets Section is given below.
  const QByteArray Names = QByteArray("\0.note.ombrisk.version\0.shstrtab\0", 34);
  Image.NoteAt = HeaderSize;
  Image.NameTableAt = Image.NoteAt + 72;
  Image.SectionTableAt = (Image.NameTableAt + Names.size() + 7) & ~qsizetype(7);
  Image.Bytes = QByteArray(Image.SectionTableAt + 3 * Image.SectionHeaderSize(), '\0');

  Image.Bytes.replace(0, 4,
                      "\x7F"
                      "ELF");
  // ELF identification: class 2 for ELF64 or 1 for ELF32, data encoding 2 for big-endian or 1 for
  // little-endian, then version 1.
  Image.Bytes[4] = char(Is64 ? 2 : 1);
  Image.Bytes[5] = char(BigEndian ? 2 : 1);
  Image.Bytes[6] = 1;
  Image.Put(Image.ShOffField(), uint64_t(Image.SectionTableAt), Image.Word());
  Image.Put(Image.ShEntSizeField(), uint64_t(Image.SectionHeaderSize()), 2);
  Image.Put(Image.ShNumField(), 3, 2);
  // Three section headers, of which section 2 holds the section names.
  Image.Put(Image.ShStrNdxField(), 2, 2);

  // Word 0 is the signature that the wrong-signature row changes; VersionMS and VersionLS each
  // appear twice, and readsOwnExecutable expects the file and product versions to be equal.
  const uint32_t Record[13] = {0xFEEF04BD, 0x10000, VersionMS, VersionLS, VersionMS, VersionLS, 0x3F, 0, 0, 1, 0, 0, 0};
  // Note header: name size 8 for the seven-letter name and its zero, record size 52 = 13 × 4, then
  // note type 1. The damage rows change each of these.
  Image.Put(Image.NoteAt, 8, 4);
  Image.Put(Image.NoteAt + 4, 52, 4);
  Image.Put(Image.NoteAt + 8, 1, 4);
  Image.Bytes.replace(Image.NoteAt + 12, 8, QByteArray("Ombrisk\0", 8));
  for (int I = 0; I < 13; ++I) Image.Put(Image.NoteAt + 20 + 4 * I, Record[I], 4);
  Image.Bytes.replace(Image.NameTableAt, Names.size(), Names);

  // Fills one section header: name offset into Names, type, file offset and size. Section 0 stays
  // all zero as ELF's null section.
  const auto Section = [&](int Index, uint32_t Name, uint32_t Type, qsizetype Offset, qsizetype Size) {
    const qsizetype At = Image.SectionAt(Index);
    Image.Put(At, Name, 4);
    Image.Put(At + 4, Type, 4);
    Image.Put(At + Image.OffsetField(), uint64_t(Offset), Image.Word());
    Image.Put(At + Image.SizeField(), uint64_t(Size), Image.Word());
  };
  // Type 7 is a note section and type 3 a string table in ELF numbering.
  Section(1, 1, 7, Image.NoteAt, 72);
  Section(2, 23, 3, Image.NameTableAt, Names.size());
  return Image;
}

using TDamage = std::function<void(TElfImage&)>;

}  // namespace

// Registered so that a TDamage can be a QTest data column.
Q_DECLARE_METATYPE(TDamage)

class TestVersionInfo : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void readsOwnExecutable();
  void noRecord_data();
  void noRecord();
  void builtImages_data();
  void builtImages();
  void damagedImages_data();
  void damagedImages();
  void truncatedExecutable();

 private:
  QString Write(const QByteArray& Bytes, const QString& Name = QStringLiteral("image"));
  QTemporaryDir FDir;
};

void TestVersionInfo::initTestCase() { QVERIFY(FDir.isValid()); }

// Returns an empty path when the file cannot be opened or fully written. Writing again under a
// name already used replaces that file.
QString TestVersionInfo::Write(const QByteArray& Bytes, const QString& Name) {
  const QString Path = FDir.filePath(Name);
  QFile File(Path);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Bytes) != Bytes.size()) return QString();
  return Path;
}

void TestVersionInfo::readsOwnExecutable() {
  const std::optional<TFixedFileInfo> Info = ReadFixedFileInfo(QCoreApplication::applicationFilePath());
  QVERIFY(Info);
  QCOMPARE(Info->Signature, 0xFEEF04BDu);
  QCOMPARE(Info->FileVersionMS, (1u << 16) | 0u);
  QCOMPARE(Info->FileVersionLS, (0u << 16) | 3u);
  QCOMPARE(Info->ProductVersionMS, Info->FileVersionMS);
  QCOMPARE(Info->ProductVersionLS, Info->FileVersionLS);
}

void TestVersionInfo::noRecord_data() {
  QTest::addColumn<QString>("Path");
  // Each path lacks a record for a different reason: no note, no file, a directory, zero bytes,
  // and text longer than an ELF header.
  QTest::newRow("executable without record") << QStringLiteral("/bin/true");
  QTest::newRow("missing file") << FDir.filePath(QStringLiteral("no such file"));
  QTest::newRow("directory") << FDir.path();
  QTest::newRow("empty file") << Write(QByteArray(), QStringLiteral("empty"));
  QTest::newRow("text file") << Write("just some text, long enough to fill an ELF header and more of it\n",
                                      QStringLiteral("text"));
}

void TestVersionInfo::noRecord() {
  QFETCH(QString, Path);
  // An empty path means Write failed, which would let the next check pass for the wrong reason.
  QVERIFY(!Path.isEmpty());
  QVERIFY(!ReadFixedFileInfo(Path));
}

void TestVersionInfo::builtImages_data() {
  QTest::addColumn<bool>("Is64");
  QTest::addColumn<bool>("BigEndian");
  QTest::newRow("ELF64 little-endian") << true << false;
  QTest::newRow("ELF64 big-endian") << true << true;
  QTest::newRow("ELF32 little-endian") << false << false;
  QTest::newRow("ELF32 big-endian") << false << true;
}

// Another version than the test's own: the record comes from the file named.
void TestVersionInfo::builtImages() {
  QFETCH(bool, Is64);
  QFETCH(bool, BigEndian);
  // Each call writes the image again under the same name, replacing the earlier file.
  const std::optional<TFixedFileInfo> Info = ReadFixedFileInfo(Write(MakeElf(Is64, BigEndian, 0x20005, 0x7000B).Bytes));
  QVERIFY(Info);
  QCOMPARE(Info->FileVersionMS, 0x20005u);
  QCOMPARE(Info->FileVersionLS, 0x7000Bu);
  QCOMPARE(Info->FileType, 1u);
  // 0x20005 and 0x7000B unpack to 2.5 and 7.11, so the four fields are 2, 5, 7 and 11, and
  // ReleaseText leaves out the build.
  const std::optional<TFileVersion> Version = ReadFileVersion(Write(MakeElf(Is64, BigEndian, 0x20005, 0x7000B).Bytes));
  QVERIFY(Version);
  QCOMPARE((std::array{Version->Major, Version->Minor, Version->Release, Version->Build}),
           (std::array{2u, 5u, 7u, 11u}));
  QCOMPARE(Version->ReleaseText(), QStringLiteral("2.5.7"));
}

void TestVersionInfo::damagedImages_data() {
  QTest::addColumn<bool>("Is64");
  QTest::addColumn<TDamage>("Damage");
  // Adds the same damage as an ELF64 row and an ELF32 row; their names differ only in that prefix.
  const auto Both = [](const char* Name, TDamage Damage) {
    QTest::newRow(qPrintable(QStringLiteral("ELF64 %1").arg(QLatin1String(Name)))) << true << Damage;
    QTest::newRow(qPrintable(QStringLiteral("ELF32 %1").arg(QLatin1String(Name)))) << false << Damage;
  };
  // 16 below the top of 64 bits, so adding an offset or size to it wraps. In ELF32 rows Put keeps
  // only its low four bytes.
  const uint64_t Huge = ~uint64_t(0) - 15;
  Both("bad magic", [](TElfImage& I) { I.Bytes[1] = 'e'; });
  Both("unknown class", [](TElfImage& I) { I.Bytes[4] = 3; });
  Both("unknown byte order", [](TElfImage& I) { I.Bytes[5] = 0; });
  Both("header cut", [](TElfImage& I) { I.Bytes.truncate(30); });
  Both("section table past the end", [](TElfImage& I) { I.Put(I.ShOffField(), uint64_t(I.Bytes.size()), I.Word()); });
  Both("section table offset wraps", [Huge](TElfImage& I) { I.Put(I.ShOffField(), Huge, I.Word()); });
  Both("no section table", [](TElfImage& I) { I.Put(I.ShOffField(), 0, I.Word()); });
  // 65535 section headers cannot fit in a file of a few hundred bytes.
  Both("too many sections", [](TElfImage& I) { I.Put(I.ShNumField(), 0xFFFF, 2); });
  // 8 is smaller than a section header of either class.
  Both("section entries too small", [](TElfImage& I) { I.Put(I.ShEntSizeField(), 8, 2); });
  // Index 3 names a fourth section, but only 0 to 2 exist.
  Both("name table index out of range", [](TElfImage& I) { I.Put(I.ShStrNdxField(), 3, 2); });
  Both("name table past the end",
       [](TElfImage& I) { I.Put(I.SectionAt(2) + I.OffsetField(), uint64_t(I.Bytes.size()), I.Word()); });
  Both("name table size wraps", [Huge](TElfImage& I) { I.Put(I.SectionAt(2) + I.SizeField(), Huge, I.Word()); });
  // 4000 lies far beyond the 34-byte name table.
  Both("section name outside the table", [](TElfImage& I) { I.Put(I.SectionAt(1), 4000, 4); });
  Both("section name unterminated", [](TElfImage& I) {
    I.Bytes[I.NameTableAt + 33] = 'x';
    I.Put(I.SectionAt(1), 24, 4);  // ".shstrtab" with its zero overwritten
  });
  Both("note section past the end",
       [](TElfImage& I) { I.Put(I.SectionAt(1) + I.OffsetField(), uint64_t(I.Bytes.size() - 8), I.Word()); });
  Both("note section size wraps", [Huge](TElfImage& I) { I.Put(I.SectionAt(1) + I.SizeField(), Huge, I.Word()); });
  Both("note section not a note", [](TElfImage& I) { I.Put(I.SectionAt(1) + 4, 1, 4); });
  Both("note name size huge", [](TElfImage& I) { I.Put(I.NoteAt, 0xFFFFFFFF, 4); });
  Both("note record size huge", [](TElfImage& I) { I.Put(I.NoteAt + 4, 0xFFFFFFFF, 4); });
  // 48 is one word short of the 52-byte record.
  Both("note record short", [](TElfImage& I) { I.Put(I.NoteAt + 4, 48, 4); });
  // The section is 40 bytes, but its note needs 72.
  Both("note section shorter than its note", [](TElfImage& I) { I.Put(I.SectionAt(1) + I.SizeField(), 40, I.Word()); });
  // NoteAt + 18 is the seventh byte of the note's name, so the name no longer matches.
  Both("other note name", [](TElfImage& I) { I.Bytes[I.NoteAt + 18] = 'c'; });
  Both("other note type", [](TElfImage& I) { I.Put(I.NoteAt + 8, 2, 4); });
  Both("wrong signature", [](TElfImage& I) { I.Put(I.NoteAt + 20, 0xFEEF04BC, 4); });
}

// The undamaged image must read first, so a failure after Damage comes from that one edit. All
// damaged images are little-endian.
void TestVersionInfo::damagedImages() {
  QFETCH(bool, Is64);
  QFETCH(TDamage, Damage);
  TElfImage Image = MakeElf(Is64, false, 0x10000, 3);
  QVERIFY(ReadFixedFileInfo(Write(Image.Bytes)));
  Damage(Image);
  QVERIFY(!ReadFixedFileInfo(Write(Image.Bytes)));
}

// Cut at many lengths, with the header, the section table, the note and the
// file's end covered closely, the executable gives its whole record or none.
void TestVersionInfo::truncatedExecutable() {
  QFile Source(QCoreApplication::applicationFilePath());
  QVERIFY(Source.open(QIODevice::ReadOnly));
  const QByteArray Whole = Source.readAll();
  const std::optional<TFixedFileInfo> Full = ReadFixedFileInfo(Source.fileName());
  QVERIFY(Full);

  const qsizetype Size = Whole.size();
  // The set merges lengths that the ranges below share, and std::greater sets the order the loop
  // at the end relies on.
  std::set<qsizetype, std::greater<>> Lengths;
  // Adds every length within Reach of Centre, clamped to 0 to Size, so Around(0, 128) adds 0
  // through 128.
  const auto Around = [&](qsizetype Centre, qsizetype Reach) {
    for (qsizetype L = std::max<qsizetype>(0, Centre - Reach); L <= std::min(Size, Centre + Reach); ++L)
      Lengths.insert(L);
  };
  Around(0, 128);
  Around(Size, 256);
  qsizetype SectionTable = 0;
  // Reads e_shoff from offset 40, its place in an ELF64 header, in host byte order.
  memcpy(&SectionTable, Whole.constData() + 40, sizeof(SectionTable));
  Around(SectionTable, 128);
  // The note's name marks where the record sits in the file, so lengths around it cut the note
  // itself.
  const qsizetype Note = Whole.indexOf(QByteArray("Ombrisk\0", 8));
  QVERIFY(Note > 0);
  Around(Note, 128);
  // Also adds 500 evenly spread lengths, each 1/500 of the file longer than the last, ending at
  // Size itself.
  for (qsizetype Step = 1; Step <= 500; ++Step) Lengths.insert(Size * Step / 500);

  // One copy is written and then cut in place, so the file is never written again for each length.
  const QString Path = Write(Whole, QStringLiteral("truncated"));
  QFile Copy(Path);
  for (const qsizetype Length : Lengths) {
    QVERIFY(Copy.resize(Length));  // longest first: each step only shortens the file
    const std::optional<TFixedFileInfo> Info = ReadFixedFileInfo(Path);
    // A cut file may still give a record only if it equals the full one byte for byte. The failure
    // message is the length.
    if (Info) QVERIFY2(memcmp(&*Info, &*Full, sizeof(TFixedFileInfo)) == 0, qPrintable(QString::number(Length)));
  }
}

QTEST_GUILESS_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
