// The checksum-list writer and reader together: names from any bytes,
// written in every form the list window saves, must read back as the same
// list, name for name, or be refused before anything is written (SFV only);
// and any text read as a list, written again as GNU lines, reads back the
// same. It must not crash or hang.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "checklist.h"
#include "exceptions.h"

namespace {

[[noreturn]] void Fail(const char* What, const QString& Name) {
  fprintf(stderr, "%s: \"%s\"\n", What, qPrintable(Name));
  abort();
}

// Written in Form, Lines read back as they are; false when refused, with why.
bool WrittenReadsBack(TChecksum Kind, const QList<TChecksumFileLine>& Lines, TChecksumFileForm Form,
                      QString* Why = nullptr) {
  QByteArray Text;
  try {
    Text = ChecksumFileText(Kind, Lines, Form);
  } catch (const Exception& Error) {
    if (Why) *Why = Error.Message();
    return false;
  }
  TChecklist Back;
  Back.FileName = DefaultChecksumFileName(Kind);
  ReadChecklistText(QString::fromUtf8(Text), Back);
  if (Back.Entries.size() != size_t(Lines.size())) Fail("a written list reads back with another count", Back.Error);
  for (qsizetype I = 0; I < Lines.size(); ++I) {
    const TChecklistEntry& Entry = Back.Entries[size_t(I)];
    const TDigestBytes& Digest = Lines[I].Digest;
    if (Entry.ListedName != Lines[I].Name || Entry.Kind != Kind ||
        Entry.Digest != QByteArray(reinterpret_cast<const char*>(Digest.Data()), Digest.Size))
      Fail("a written line reads back otherwise", Lines[I].Name);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) return 0;
  const auto Kind = TChecksum(Data[0] % ChecksumCount);
  const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));

  // Names as a folder's files give them (never empty, no NUL, no "/" at
  // the end, nor the "./" that a list reads as the folder itself), one per
  // piece between "|".
  QList<TChecksumFileLine> Lines;
  const TDigestBytes Digest = DigestOfHex(std::string(size_t(ChecksumDigits(Kind)), 'A'));
  for (const QString& Name : Text.split(u'|'))
    if (!Name.isEmpty() && !Name.contains(QChar(0)) && !Name.endsWith(u'/')) Lines << TChecksumFileLine{Name, Digest};
  QString Why;
  if (KindOf(Kind).Form == lfSFV) {
    const QStringList Refused = NamesSFVCannotHold(Lines);
    if (WrittenReadsBack(Kind, Lines, cfCustomary, &Why) != Refused.isEmpty())
      Fail("an SFV file is refused, or written, against what NamesSFVCannotHold says", Refused.value(0) + Why);
    if (!WrittenReadsBack(Kind, Lines, cfGNU, &Why)) Fail("GNU lines were refused", Why);
  } else if (!WrittenReadsBack(Kind, Lines, cfCustomary, &Why)) {
    Fail("lines were refused", Why);
  }

  // Any text read as a list, and written again as GNU lines.
  TChecklist List;
  List.FileName = QStringLiteral("SHA256SUMS");
  ReadChecklistText(Text, List);
  QList<TChecksumFileLine> Again[ChecksumCount];
  for (const TChecklistEntry& Entry : List.Entries)
    if (Entry.Kind >= 0)
      Again[Entry.Kind] << TChecksumFileLine{Entry.ListedName, DigestOfHex(Entry.Digest.toHex().toStdString())};
  for (const TChecksumKind& Each : Checksums)
    if (!Again[Each.Checksum].isEmpty() && !WrittenReadsBack(Each.Checksum, Again[Each.Checksum], cfGNU, &Why))
      Fail("a list read was refused when written again", Why);
  return 0;
}
