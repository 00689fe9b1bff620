#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <functional>
#include <memory>

#include "listrows.h"

// The list window's table: a view onto its rows and the results of the run
// that reads them, which fill in while it goes. Columns: the name, the
// size, when checking the result, and a checksum per column, the strongest
// first.
class TListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumnKind { ckName, ckSize, ckResult, ckDigest };
  struct TColumn {
    TColumnKind Kind;
    TChecksum Checksum = ckCRC32;  // for ckDigest
  };

  explicit TListModel(QObject* Parent = nullptr);

  // New rows, with nothing read for them yet. The name column shows names
  // under NameFolder (ending in "/", in the names' own form) relative to it.
  void SetRows(TListRows Rows, const QString& NameFolder = QString());
  // The results that the rows' files get; null: none.
  void SetResults(std::shared_ptr<const TListResults> Results);
  // The results have changed: every row is shown again (a view repaints
  // only the rows it shows).
  void Refresh();

  const TListRows& Rows() const { return FRows; }
  const TListResults* Results() const { return FResults.get(); }
  const QList<TColumn>& Columns() const { return FColumns; }
  int ColumnOf(TColumnKind Kind, TChecksum Checksum = ckCRC32) const;
  const QString& NameFolder() const { return FNameFolder; }
  // The checksum columns' font: the window's, as its rows and columns are
  // measured for it.
  const QFont& DigestFont() const { return FDigestFont; }
  void SetDigestFont(const QFont& Font) { FDigestFont = Font; }

  // The text a copy of these rows gives: when hashing, the checksum lines of
  // the strongest checksum shown, names as listed ("sha256sum a b" prints
  // them so); when checking, what "sha256sum -c" prints of each. Rows
  // without a result give nothing. Each line ends in a line feed.
  QString CopyText(const QList<int>& Rows) const;
  // The lines of a checksum file of Kind in Folder: the files with a result
  // of Kind, named relative to Folder.
  QList<TChecksumFileLine> ChecksumFileLines(TChecksum Kind, const QString& Folder) const;
  // The largest size the size column shows; -1: none yet.
  int64_t LargestSize() const;
  // The checksums with results to save, the strongest first.
  QList<TChecksum> SavableChecksums() const;

  // The name as a cell shows it: control characters as their symbols (a
  // line break as U+240A), so that every name is one line.
  static QString ShownName(const QString& Name);
  // Row's name as the name column shows it: relative to the name folder.
  QString ShownRowName(size_t Row) const;
  static QString ResultText(TCheckResult Result);
  static QString Heading(const TColumn& Column);
  // The side of a result's mark, in pixels.
  static int MarkSize();

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;

 private:
  QVariant Display(size_t Row, const TColumn& Column) const;
  QString ToolTip(size_t Row, const TColumn& Column) const;
  QVariant Foreground(size_t Row, const TColumn& Column) const;
  QPixmap Mark(TCheckResult Result) const;

  TListRows FRows;
  std::shared_ptr<const TListResults> FResults;
  QList<TColumn> FColumns;
  QString FNameFolder;
  int FFirstDigest = 0;  // the first checksum column, if there is one
  QFont FDigestFont;
  mutable QPixmap FMarks[4];  // by TMark, made when first shown
};

// The folder the names of a list made of Given are shown relative to, in
// the names' own form and ending in "/": the folder given, or the folder of
// the file given; of several, the folder they all lie in. Empty when that
// is "/" or none.
QString ShownNamesFolder(const QStringList& Given, const std::function<bool(const QString&)>& IsFolder);
