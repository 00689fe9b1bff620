/*
 * Finds the version record in an ELF executable and turns it into version numbers. TElfReader
 * hands out byte ranges of the file only when they lie wholly inside it, and TFields decodes
 * integers from them in the file's byte order. ReadFromElf checks the identification bytes, picks
 * the ELF32 or ELF64 layout, reads the section table and name table, and passes the first note
 * section with the expected name to FindRecord, which walks its notes. Any failure along this path
 * yields nothing.
 */
#include "versioninfo.h"

#include <QByteArray>
#include <QFile>
#include <cstring>

// The file is untrusted: every offset and size it states is checked against
// the file's real size before anything is read, so a truncated or hostile
// file gives no record, never a crash.

namespace {

// The section is found by this name in the section-name table, not by its position.
constexpr char NoteSectionName[] = ".note.ombrisk.version";
constexpr char NoteName[] = "Ombrisk";  // with its terminating zero: 8 bytes
constexpr uint32_t NoteType = 1;
constexpr uint32_t RecordSignature = 0xFEEF04BD;
// The ELF section type of note sections.
constexpr uint32_t SectionTypeNote = 7;
// No real executable comes near these; they keep a hostile header from
// making us allocate or loop without end.
constexpr uint64_t MaxSections = 65535;
// Caps any single read; a larger request fails as if it lay outside the file.
constexpr uint64_t MaxReadSize = 16 * 1024 * 1024;

class TElfReader {
 public:
  explicit TElfReader(QFile& File) : FFile(File), FSize(uint64_t(File.size())) {}

  // Size bytes at Offset, or nothing when they are not all in the file.
  std::optional<QByteArray> Read(uint64_t Offset, uint64_t Size) {
    // Offset is checked against the size before the subtraction, so FSize - Offset cannot wrap.
    if (Size > MaxReadSize || Offset > FSize || Size > FSize - Offset) return std::nullopt;
    if (!FFile.seek(qint64(Offset))) return std::nullopt;
    QByteArray Data = FFile.read(qint64(Size));
    // A short read, as when the file shrank after opening, also gives nothing.
    if (uint64_t(Data.size()) != Size) return std::nullopt;
    return Data;
  }

 private:
  QFile& FFile;
  uint64_t FSize;
};

// Reads little- or big-endian integers from a block already known to be long enough.
class TFields {
 public:
  TFields(const QByteArray& Data, bool BigEndian) : FData(Data), FBigEndian(BigEndian) {}

  uint64_t Get(qsizetype Offset, int Width) const {
    uint64_t Value = 0;
    for (int I = 0; I < Width; ++I) {
      // Bytes are taken most significant first, so little-endian reads walk backwards: bytes 01 02
      // give 0x0201 little-endian and 0x0102 big-endian.
      const uint64_t Byte = uint8_t(FData[Offset + (FBigEndian ? I : Width - 1 - I)]);
      Value = (Value << 8) | Byte;
    }
    return Value;
  }
  uint32_t U32(qsizetype Offset) const { return uint32_t(Get(Offset, 4)); }

 private:
  const QByteArray& FData;
  bool FBigEndian;
};

// Where ELF32 and ELF64 headers keep the fields used here.
struct TLayout {
  int Word;  // address and offset width
  int HeaderSize;
  int SectionOffsetField, SectionEntrySizeField, SectionCountField, NameTableIndexField;
  int SectionHeaderSize;
  int SectionTypeField, SectionOffsetAt, SectionSizeAt;
};
// ELF32 and ELF64 header offsets in TLayout's field order; for ELF64, for example, the section
// table offset is at 40, entries are 64 bytes, and type, offset and size sit at 4, 24 and 32.
constexpr TLayout Elf32Layout{4, 52, 32, 46, 48, 50, 40, 4, 16, 20};
constexpr TLayout Elf64Layout{8, 64, 40, 58, 60, 62, 64, 4, 24, 32};

struct TSection {
  uint32_t NameOffset;
  uint32_t Type;
  uint64_t Offset;
  uint64_t Size;
};

// Each note is a 12-byte head (name size, description size, type) followed by the name and the
// description, each padded to 4 bytes.
std::optional<TFixedFileInfo> FindRecord(const QByteArray& Notes, bool BigEndian) {
  const TFields F(Notes, BigEndian);
  const uint64_t NoteNameSize = sizeof(NoteName);
  uint64_t At = 0;
  const uint64_t End = uint64_t(Notes.size());
  // Fewer than 12 bytes left cannot hold a head, so the walk ends.
  while (End - At >= 12) {
    const uint64_t NameSize = F.U32(qsizetype(At));
    const uint64_t DescriptionSize = F.U32(qsizetype(At + 4));
    const uint32_t Type = F.U32(qsizetype(At + 8));
    const uint64_t Name = At + 12;
    // Rounds up to a multiple of 4: a name of 8 and a description of 52 put the next note 72 bytes
    // on.
    const uint64_t Description = Name + ((NameSize + 3) & ~uint64_t(3));
    const uint64_t Next = Description + ((DescriptionSize + 3) & ~uint64_t(3));
    // A note that runs past the section's end stops the search with nothing instead of being
    // skipped.
    if (Next > End) return std::nullopt;
    if (Type == NoteType && NameSize == NoteNameSize && DescriptionSize == sizeof(TFixedFileInfo) &&
        std::memcmp(Notes.constData() + Name, NoteName, NoteNameSize) == 0) {
      uint32_t Fields[13];
      for (int I = 0; I < 13; ++I) Fields[I] = F.U32(qsizetype(Description + 4 * I));
      // A matching note with a different first field ends the search, and later notes are not
      // tried.
      if (Fields[0] != RecordSignature) return std::nullopt;
      TFixedFileInfo Info;
      static_assert(sizeof(Fields) == sizeof(Info));
      // The fields are already in host order, so the thirteen values fill the struct in
      // declaration order.
      std::memcpy(&Info, Fields, sizeof(Info));
      return Info;
    }
    At = Next;
  }
  return std::nullopt;
}

std::optional<TFixedFileInfo> ReadFromElf(TElfReader& Reader) {
  // The 16 identification bytes hold the magic, the class at 4 (1 for 32-bit, 2 for 64-bit) and
  // the encoding at 5 (1 for little-endian, 2 for big-endian).
  const std::optional<QByteArray> Ident = Reader.Read(0, 16);
  if (!Ident || !Ident->startsWith("\x7F"
                                   "ELF"))
    return std::nullopt;
  const char Class = (*Ident)[4], Encoding = (*Ident)[5];
  if ((Class != 1 && Class != 2) || (Encoding != 1 && Encoding != 2)) return std::nullopt;
  const TLayout& L = Class == 2 ? Elf64Layout : Elf32Layout;
  const bool BigEndian = Encoding == 2;

  const std::optional<QByteArray> Header = Reader.Read(0, uint64_t(L.HeaderSize));
  if (!Header) return std::nullopt;
  const TFields H(*Header, BigEndian);
  const uint64_t TableOffset = H.Get(L.SectionOffsetField, L.Word);
  const uint64_t EntrySize = H.Get(L.SectionEntrySizeField, 2);
  const uint64_t Count = H.Get(L.SectionCountField, 2);
  const uint64_t NameTableIndex = H.Get(L.NameTableIndexField, 2);
  // Counts too large for the header (0 / SHN_XINDEX escapes) are not used by our own executables.
  if (TableOffset == 0 || Count == 0 || Count > MaxSections || EntrySize < uint64_t(L.SectionHeaderSize) ||
      NameTableIndex >= Count)
    return std::nullopt;
  // Holds at most 65535 entries of at most 65535 bytes each; Read refuses any product above
  // MaxReadSize.
  const std::optional<QByteArray> Table = Reader.Read(TableOffset, Count * EntrySize);
  if (!Table) return std::nullopt;

  const TFields T(*Table, BigEndian);
  auto SectionAt = [&](uint64_t Index) {
    // EntrySize is at least the layout's header size, so every field read here lies inside the
    // table, and longer entries are stepped over whole.
    const qsizetype At = qsizetype(Index * EntrySize);
    return TSection{T.U32(At), T.U32(At + L.SectionTypeField), T.Get(At + L.SectionOffsetAt, L.Word),
                    T.Get(At + L.SectionSizeAt, L.Word)};
  };
  const TSection NameTable = SectionAt(NameTableIndex);
  const std::optional<QByteArray> Names = Reader.Read(NameTable.Offset, NameTable.Size);
  if (!Names) return std::nullopt;

  for (uint64_t I = 0; I < Count; ++I) {
    const TSection Section = SectionAt(I);
    if (Section.Type != SectionTypeNote || Section.NameOffset >= uint64_t(Names->size())) continue;
    const char* Name = Names->constData() + Section.NameOffset;
    const qsizetype Room = Names->size() - qsizetype(Section.NameOffset);
    // A name with no terminating zero before the table's end is skipped, which keeps strcmp inside
    // the table.
    if (qstrnlen(Name, size_t(Room)) == size_t(Room) || std::strcmp(Name, NoteSectionName) != 0) continue;
    const std::optional<QByteArray> Notes = Reader.Read(Section.Offset, Section.Size);
    // Only the first section with the expected name counts: if it cannot be read or holds no
    // record, the result is nothing.
    if (!Notes) return std::nullopt;
    return FindRecord(*Notes, BigEndian);
  }
  return std::nullopt;
}

}  // namespace

std::optional<TFixedFileInfo> ReadFixedFileInfo(const QString& ExeFile) {
  QFile File(ExeFile);
  if (!File.open(QIODevice::ReadOnly)) return std::nullopt;
  TElfReader Reader(File);
  return ReadFromElf(Reader);
}

QString TFileVersion::ReleaseText() const { return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Release); }

std::optional<TFileVersion> ReadFileVersion(const QString& ExeFile) {
  const std::optional<TFixedFileInfo> Info = ReadFixedFileInfo(ExeFile);
  if (!Info) return std::nullopt;
  // High half first: a FileVersionMS of 0x00010002 gives major 1 and minor 2.
  return TFileVersion{Info->FileVersionMS >> 16, Info->FileVersionMS & 0xFFFF, Info->FileVersionLS >> 16,
                      Info->FileVersionLS & 0xFFFF};
}
