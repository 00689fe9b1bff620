#include "listmodel.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "contrast.h"
#include "expected.h"
#include "markicon.h"
#include "numbertext.h"

namespace {

TMark MarkOf(TCheckResult Result) {
  switch (Result) {
    case crOK: return mkGood;
    case crFailed: return mkBad;
    case crMissing:
    case crUnreadable:
    case crNotChecked:
    case crLinesUnread: return mkWarning;
    case crPending: break;
  }
  return mkNone;
}

// The digest as the checksum columns show it; made when shown, as the run
// keeps bytes only.
QString UpperHex(QByteArrayView Digest) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  QString Text(Digest.size() * 2, Qt::Uninitialized);
  QChar* At = Text.data();
  for (const char Byte : Digest) {
    *At++ = QLatin1Char(Digits[static_cast<unsigned char>(Byte) >> 4]);
    *At++ = QLatin1Char(Digits[static_cast<unsigned char>(Byte) & 0x0F]);
  }
  return Text;
}

// The digest as checksum lines take it.
TDigestBytes DigestBytesOf(QByteArrayView Digest) {
  TDigestBytes Bytes;
  Bytes.Size = uint8_t(std::min<qsizetype>(Digest.size(), qsizetype(Bytes.Bytes.size())));
  std::copy_n(Digest.begin(), Bytes.Size, Bytes.Bytes.begin());
  return Bytes;
}

}  // namespace

TListModel::TListModel(QObject* Parent)
    : QAbstractTableModel(Parent), FDigestFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {}

void TListModel::SetRows(TListRows Rows, const QString& NameFolder) {
  beginResetModel();
  FRows = std::move(Rows);
  FNameFolder = NameFolder == QLatin1String("/") ? QString() : NameFolder;
  FResults.reset();
  FColumns = {{ckName}, {ckSize}};
  if (FRows.Mode == lmCheck) FColumns << TColumn{ckResult};
  FFirstDigest = int(FColumns.size());
  // The strongest first: where the window is too narrow for all, the
  // checksum that decides most is the one in view.
  for (const TChecksum Checksum : StrongestFirst(FRows.Columns)) FColumns << TColumn{ckDigest, Checksum};
  endResetModel();
}

void TListModel::SetResults(std::shared_ptr<const TListResults> Results) {
  FResults = std::move(Results);
  Refresh();
}

void TListModel::Refresh() {
  if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int TListModel::ColumnOf(TColumnKind Kind, TChecksum Checksum) const {
  for (qsizetype I = 0; I < FColumns.size(); ++I)
    if (FColumns[I].Kind == Kind && (Kind != ckDigest || FColumns[I].Checksum == Checksum)) return int(I);
  return -1;
}

int TListModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : int(FRows.Count()); }

int TListModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : int(FColumns.size()); }

QString TListModel::ShownName(const QString& Name) {
  QString Shown = Name;
  for (QChar& C : Shown)
    if (C.unicode() < 0x20) C = QChar(0x2400 + C.unicode());
  return Shown;
}

QString TListModel::ShownRowName(size_t Row) const {
  const QString& Name = FRows.Names[Row];
  if (!FNameFolder.isEmpty() && Name.size() > FNameFolder.size() && Name.startsWith(FNameFolder))
    return ShownName(Name.mid(FNameFolder.size()));
  return ShownName(Name);
}

QString TListModel::ResultText(TCheckResult Result) {
  switch (Result) {
    //: A row's result in the list window, as sha256sum -c calls it; copied lines keep the English word
    case crOK: return tr("OK");
    //: A row's result in the list window, as sha256sum -c calls it; copied lines keep the English word
    case crFailed: return tr("FAILED");
    //: A row's result in the list window: the file listed is not there
    case crMissing: return tr("Missing");
    //: A row's result in the list window: the file could not be read
    case crUnreadable: return tr("Unreadable");
    case crNotChecked: return tr("Not checked");
    case crPending:
    case crLinesUnread: break;
  }
  return QString();
}

QVariant TListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= FColumns.size())
    return QAbstractTableModel::headerData(Section, Orientation, Role);
  return Heading(FColumns[Section]);
}

QString TListModel::Heading(const TColumn& Column) {
  switch (Column.Kind) {
    //: A column heading in the list window: the file's name
    case ckName: return tr("Name");
    //: A column heading in the list window: the file's size in bytes
    case ckSize: return tr("Size");
    //: A column heading in the list window: OK, FAILED, Missing...
    case ckResult: return tr("Result");
    case ckDigest: break;
  }
  return QLatin1String(ChecksumName(Column.Checksum));
}

int TListModel::MarkSize() { return std::max(8, QFontMetrics(QGuiApplication::font()).height() - 2); }

QVariant TListModel::data(const QModelIndex& Index, int Role) const {
  if (!Index.isValid() || Index.row() >= rowCount() || Index.column() >= columnCount()) return QVariant();
  const auto Row = size_t(Index.row());
  const TColumn& Column = FColumns[Index.column()];
  switch (Role) {
    case Qt::DisplayRole: return Display(Row, Column);
    case Qt::ToolTipRole: {
      const QString Tip = ToolTip(Row, Column);
      return Tip.isEmpty() ? QVariant() : QVariant(Tip);
    }
    case Qt::ForegroundRole: return Foreground(Row, Column);
    case Qt::DecorationRole:
      if (Column.Kind == ckResult) {
        const QPixmap Pixmap = Mark(CheckResult(FRows, Row, Results()));
        if (!Pixmap.isNull()) return Pixmap;
      }
      return QVariant();
    case Qt::TextAlignmentRole:
      if (Column.Kind == ckSize) return int(Qt::AlignRight | Qt::AlignVCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
      if (Column.Kind == ckDigest) return FDigestFont;
      return QVariant();
    default: return QVariant();
  }
}

QVariant TListModel::Display(size_t Row, const TColumn& Column) const {
  const int32_t File = FRows.Files[Row];
  const TFileState State = File >= 0 && FResults ? FResults->State(size_t(File)) : fsPending;
  switch (Column.Kind) {
    case ckName: return ShownRowName(Row);
    case ckSize:
      if (State == fsSized || State == fsDone)
        return FormatNumber(static_cast<long double>(FResults->Size(size_t(File))), 0);
      return QString();
    case ckResult: return ResultText(CheckResult(FRows, Row, Results()));
    case ckDigest: break;
  }
  if (FRows.Mode == lmCheck && FRows.ExpectedDigest(Row, Column.Checksum).isEmpty()) return QString();
  if (State == fsDone) return UpperHex(FResults->Digest(size_t(File), Column.Checksum));
  // A row that has no checksums says why in its first checksum column.
  if (FRows.Mode != lmHash || &Column != &FColumns[FFirstDigest]) return QString();
  if (File < 0)
    return FRows.IsUnreadable(Row)
               ? ResultText(crUnreadable)
               //: In a row's checksum column: passed over on purpose (a symbolic link, a special file)
               : tr("Passed over");
  if (State == fsMissing) return ResultText(crMissing);
  if (State == fsUnreadable) return ResultText(crUnreadable);
  return QString();
}

QString TListModel::ToolTip(size_t Row, const TColumn& Column) const {
  const QString Note = FRows.Note(Row);
  const int32_t File = FRows.Files[Row];
  const TFileState State = File >= 0 && FResults ? FResults->State(size_t(File)) : fsPending;
  const QString Reason = State == fsMissing || State == fsUnreadable ? FResults->Reason(size_t(File)) : QString();
  const QString Outside = FRows.LiesOutside(Row) ? tr("This entry lies outside the checksum file's folder") : QString();
  switch (Column.Kind) {
    case ckName: return FRows.IsUnreadLinesRow(Row) ? FRows.Names[Row] : ShownName(FRows.Names[Row]);
    case ckSize: return QString();
    case ckResult: break;
    case ckDigest: return !Note.isEmpty() ? Note : Reason;
  }
  QStringList Lines;
  if (!Note.isEmpty()) Lines << Note;
  const TCheckResult Result = CheckResult(FRows, Row, Results());
  if (Result == crMissing || Result == crUnreadable) Lines << Reason;
  if (State == fsDone) {
    // Each checksum the lines give, those that differ first.
    const TChecksumSet Differing = DifferingChecksums(FRows, Row, Results());
    QStringList Differ, Agree;
    for (const TListRows::TCheck& Check : FRows.ChecksOf(Row)) {
      const QString Name = QLatin1String(ChecksumName(Check.Kind));
      const QString Expected = QString::fromLatin1(FRows.ExpectedDigest(Check).toByteArray().toHex());
      if (Contains(Differing, Check.Kind))
        Differ << tr("The file's %1 is %2; the checksum file gives %3")
                      .arg(Name, QString::fromLatin1(FResults->Digest(size_t(File), Check.Kind).toByteArray().toHex()),
                           Expected);
      else
        Agree << tr("The file's %1 is %2, as the checksum file gives").arg(Name, Expected);
    }
    Lines << Differ << Agree;
  }
  if (!Outside.isEmpty()) Lines << Outside;
  return Lines.join(u'\n');
}

QVariant TListModel::Foreground(size_t Row, const TColumn& Column) const {
  const QPalette Palette = QGuiApplication::palette();
  if (Column.Kind == ckResult) {
    const TMark Mark = MarkOf(CheckResult(FRows, Row, Results()));
    if (Mark == mkNone) return QVariant();
    return ReadableOn(MarkHue(Mark), Palette.color(QPalette::Base));
  }
  const int32_t File = FRows.Files[Row];
  const bool Failed =
      File < 0 ||
      (FResults && (FResults->State(size_t(File)) == fsMissing || FResults->State(size_t(File)) == fsUnreadable));
  if (Column.Kind == ckDigest && FRows.Mode == lmHash && Failed) return Palette.color(QPalette::PlaceholderText);
  return QVariant();
}

QPixmap TListModel::Mark(TCheckResult Result) const {
  const TMark Kind = MarkOf(Result);
  if (Kind == mkNone) return QPixmap();
  QPixmap& Cached = FMarks[Kind];
  if (Cached.isNull()) {
    Cached = MarkPixmap(Kind, MarkSize(), qApp ? static_cast<QGuiApplication*>(qApp)->devicePixelRatio() : 1.0);
  }
  return Cached;
}

QString TListModel::CopyText(const QList<int>& Rows) const {
  QList<int> Sorted = Rows;
  std::sort(Sorted.begin(), Sorted.end());
  Sorted.erase(std::unique(Sorted.begin(), Sorted.end()), Sorted.end());
  const std::optional<TChecksum> Strongest = StrongestChecksum(FRows.Columns);
  QString Text;
  for (const int Row : Sorted) {
    if (Row < 0 || size_t(Row) >= FRows.Count()) continue;
    QString Line;
    if (FRows.Mode == lmCheck) {
      Line = CheckOutputLine(FRows.Names[size_t(Row)], CheckResult(FRows, size_t(Row), Results()));
    } else if (Strongest && FResults && FRows.Files[size_t(Row)] >= 0) {
      const TDigestBytes Digest = DigestBytesOf(FResults->Digest(size_t(FRows.Files[size_t(Row)]), *Strongest));
      if (!Digest.Empty()) Line = ChecksumLine(*Strongest, Digest, FRows.Names[size_t(Row)]);
    }
    if (!Line.isEmpty()) Text += Line + u'\n';
  }
  return Text;
}

QList<TChecksumFileLine> TListModel::ChecksumFileLines(TChecksum Kind, const QString& Folder) const {
  QList<TChecksumFileLine> Lines;
  for (size_t Row = 0; Row < FRows.Count() && FResults; ++Row) {
    const int32_t File = FRows.Files[Row];
    if (File < 0) continue;
    const TDigestBytes Digest = DigestBytesOf(FResults->Digest(size_t(File), Kind));
    if (!Digest.Empty()) Lines << TChecksumFileLine{NameRelativeTo(Folder, FRows.Names[Row]), Digest};
  }
  return Lines;
}

int64_t TListModel::LargestSize() const {
  int64_t Largest = -1;
  for (size_t File = 0; FResults && File < FResults->Count(); ++File)
    if (FResults->State(File) == fsSized || FResults->State(File) == fsDone)
      Largest = std::max(Largest, FResults->Size(File));
  return Largest;
}

QList<TChecksum> TListModel::SavableChecksums() const {
  QList<TChecksum> Savable;
  if (FRows.Mode != lmHash || !FResults) return Savable;
  bool AnyDone = false;
  for (size_t Row = 0; Row < FRows.Count() && !AnyDone; ++Row)
    AnyDone = FRows.Files[Row] >= 0 && FResults->State(size_t(FRows.Files[Row])) == fsDone;
  // Every file read has every checksum of the run's.
  if (AnyDone) Savable = StrongestFirst(FRows.Columns);
  return Savable;
}

QString ShownNamesFolder(const QStringList& Given, const std::function<bool(const QString&)>& IsFolder) {
  QString Shared;
  bool First = true;
  for (const QString& Name : Given) {
    if (Name.isEmpty()) continue;
    // A folder's rows are named with its name and "/" before theirs, a file's
    // with the folder part of its name.
    const QString Folder =
        IsFolder(Name) ? (Name.endsWith(u'/') ? Name : Name + u'/') : Name.left(Name.lastIndexOf(u'/') + 1);
    if (First) {
      Shared = Folder;
      First = false;
      continue;
    }
    qsizetype Same = 0;
    while (Same < Shared.size() && Same < Folder.size() && Shared[Same] == Folder[Same]) ++Same;
    Shared.truncate(Same == 0 ? 0 : Shared.lastIndexOf(u'/', Same - 1) + 1);
  }
  return Shared == QLatin1String("/") ? QString() : Shared;
}
