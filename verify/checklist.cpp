#include "checklist.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>
#include <cerrno>
#include <cstring>

#include "atomicsave.h"
#include "exceptions.h"
#include "expected.h"

namespace {

QString SystemText(int Error) { return QString::fromLocal8Bit(std::strerror(Error)); }

struct TBytes {
  std::optional<QByteArray> Data;
  QString Error;  // why there are none
};

// A regular file of at most MaxSize bytes; O_NONBLOCK, so that a FIFO of
// that name does not wait for a writer. With Probe, a file that holds a NUL
// in its first 64 KiB is not read further: no checksum file does.
TBytes ReadWhole(const QString& FileName, qint64 MaxSize, bool Probe) {
  const int Handle = ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (Handle < 0) return {std::nullopt, SystemText(errno)};
  struct TClose {
    int Handle;
    ~TClose() { ::close(Handle); }
  } Close{Handle};
  struct stat Status;
  if (::fstat(Handle, &Status) != 0) return {std::nullopt, SystemText(errno)};
  if (S_ISDIR(Status.st_mode)) return {std::nullopt, SystemText(EISDIR)};
  if (!S_ISREG(Status.st_mode)) return {std::nullopt, QStringLiteral("not a regular file")};
  if (Status.st_size > MaxSize) return {std::nullopt, QStringLiteral("larger than %1 MiB").arg(MaxSize >> 20)};
  QByteArray Data(qsizetype(Status.st_size) + 1, Qt::Uninitialized);  // one more: a file that grew shows
  qsizetype Got = 0;
  for (;;) {
    const ssize_t Length = ::read(Handle, Data.data() + Got, size_t(Data.size() - Got));
    if (Length < 0 && errno == EINTR) continue;
    if (Length < 0) return {std::nullopt, SystemText(errno)};
    if (Length == 0) break;
    if (Probe && Got < 65536 && std::memchr(Data.constData() + Got, 0, size_t(Length))) break;
    Got += Length;
    if (Got == Data.size()) return {std::nullopt, QStringLiteral("changed while it was read")};
  }
  Data.truncate(Got);
  return {std::move(Data), QString()};
}

// The text of a checksum file: UTF-8 without NUL.
std::optional<QString> TextOf(const QByteArray& Data) {
  QStringDecoder Decoder(QStringDecoder::Utf8);
  QString Text = Decoder.decode(Data);
  if (Data.contains('\0') || Decoder.hasError()) return std::nullopt;
  return Text;
}

// The checksum a line gives, of those the engines calculate; -1 for one
// they do not.
int KindOf(const TExpectedChecksum& Checksum, QString& Algorithm) {
  const int Kind = Checksum.NotOffered.isEmpty() ? int(Checksum.Kind) : -1;
  // One text per algorithm, shared by every entry of a long list.
  static const std::array<QString, ChecksumCount> Names = [] {
    std::array<QString, ChecksumCount> Texts;
    for (int C = ckCRC32; C < ChecksumCount; ++C) Texts[size_t(C)] = QLatin1String(ChecksumName(TChecksum(C)));
    return Texts;
  }();
  Algorithm = Kind >= 0 ? Names[size_t(Kind)] : Checksum.NotOffered;
  return Kind;
}

// The lines of a checksum file. Its bytes and text are gone when this
// returns, so that a long list does not hold them beside its entries.
std::optional<QList<TExpectedChecksum>> ParseChecksumFile(TChecklist& List, const std::atomic<bool>* Cancelled) {
  const TBytes Bytes = ReadWhole(List.FileName, MaxChecklistSize, false);
  std::optional<QString> Content;
  if (Bytes.Data) Content = TextOf(*Bytes.Data);
  if (!Content) {
    List.Error = QStringLiteral("Cannot read the checksum file \"%1\": %2")
                     .arg(List.FileName, Bytes.Data ? QStringLiteral("it is not a text file") : Bytes.Error);
    return std::nullopt;
  }
  const TChecksumFileSignature Signed = CheckChecksumFile(List.FileName, *Bytes.Data, Cancelled);
  List.Signature = Signed.Signature;
  // Under a bad signature nothing counts: its lines only name the files to
  // show as failed, read through the armour as they stand.
  const QString Text =
      List.Signature.State == ssBad || Signed.Text == *Bytes.Data ? *Content : TextOf(Signed.Text).value_or(*Content);
  return ParseChecksumLines(Text, List.FileName);
}

}  // namespace

TChecklist ReadChecklist(const QString& ChecksumFileName, const std::atomic<bool>* Cancelled) {
  TChecklist List;
  List.FileName = ChecksumFileName;
  const QFileInfo Info(ChecksumFileName);
  List.Folder = Info.absolutePath();
  std::optional<QList<TExpectedChecksum>> Lines = ParseChecksumFile(List, Cancelled);
  if (!Lines) return List;
  List.Entries.reserve(size_t(Lines->size()));
  for (TExpectedChecksum& Checksum : *Lines) {
    if (Checksum.ListedName.isEmpty()) continue;
    TChecklistEntry Entry;
    Entry.Kind = KindOf(Checksum, Entry.Algorithm);
    Entry.ListedName = std::move(Checksum.ListedName);
    if (Checksum.DotSlash) Entry.ListedName.prepend(QLatin1String("./"));
    Entry.Digest = QByteArray::fromHex(Checksum.Hex.toLatin1());
    Checksum = TExpectedChecksum();  // its texts go as the entries come
    List.Entries.push_back(std::move(Entry));
  }
  if (List.Entries.empty())
    List.Error = QStringLiteral("The checksum file \"%1\" lists no files: it has no line of a checksum and a file name")
                     .arg(Info.fileName());
  return List;
}

QString ListedFilePath(const QString& Folder, const QString& ListedName) {
  if (ListedName.startsWith(QLatin1Char('/'))) return ListedName;
  QString Name = ListedName;
  while (Name.startsWith(QLatin1String("./"))) Name.remove(0, 2);
  return Folder.endsWith(QLatin1Char('/')) ? Folder + Name : Folder + QLatin1Char('/') + Name;
}

qsizetype ListedFileCount(const QString& ChecksumFileName) {
  const TBytes Bytes = ReadWhole(ChecksumFileName, MaxChecklistSize, true);
  if (!Bytes.Data) return 0;
  const std::optional<QString> Text = TextOf(*Bytes.Data);
  if (!Text) return 0;
  qsizetype Count = 0;
  for (const TExpectedChecksum& Checksum : ParseChecksumLines(*Text)) Count += !Checksum.ListedName.isEmpty();
  return Count;
}

QString DefaultChecksumFileName(TChecksum Kind) {
  switch (Kind) {
    case ckCRC32: return QStringLiteral("checksums.sfv");
    case ckMD5: return QStringLiteral("MD5SUMS");
    case ckSHA1: return QStringLiteral("SHA1SUMS");
    case ckSHA256: return QStringLiteral("SHA256SUMS");
    case ckSHA512: return QStringLiteral("SHA512SUMS");
    case ckBLAKE2b: break;
  }
  return QStringLiteral("B2SUMS");
}

QString NameRelativeTo(const QString& Folder, const QString& FileName) {
  return QDir(Folder).relativeFilePath(QFileInfo(FileName).absoluteFilePath());
}

QByteArray ChecksumFileText(TChecksum Kind, const QList<TChecksumFileLine>& Lines) {
  QString Text;
  for (const TChecksumFileLine& Line : Lines) {
    if (Kind == ckCRC32 && (Line.Name.contains(u'\n') || Line.Name.contains(u'\r')))
      throw Exception(QStringLiteral("An SFV file cannot list \"%1\": its name holds a line break. Save the "
                                     "checksums of another algorithm, whose lines can")
                          .arg(Line.Name));
    Text += ChecksumLine(Kind, Line.Hex, Line.Name);
    Text += QLatin1Char('\n');
  }
  return Text.toUtf8();
}

void WriteChecksumFile(const QString& FileName, const QByteArray& Text) {
  // A new file gets the mode the umask gives; one that is replaced keeps its own.
  QString ErrorText;
  if (!SaveFileAtomically(FileName, Text, TAtomicSaveOptions{}, ErrorText))
    throw Exception(QStringLiteral("Cannot save the checksum file \"%1\". %2").arg(FileName, ErrorText));
}
