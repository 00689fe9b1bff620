// Both windows in a right-to-left layout, as Arabic sets it: Qt mirrors
// them, but what reads left to right in every language (checksums, the
// expected checksum, file names) stays so.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <limits>
#include <memory>

#include "checksum.h"
#include "dulomain.h"
#include "listmain.h"
#include "listmodel.h"
#include "statusbar.h"
#include "testwindows.h"

namespace {

// Control's rectangle in Window's coordinates.
QRect InWindow(const QWidget* Control, const QWidget* Window) {
  return QRect(Control->mapTo(Window, QPoint(0, 0)), Control->size());
}

// Whether a line edit lays Text out left to right: each cursor position
// lies right of the one before, with no run moved to the other end.
bool LaysOutLeftToRight(QLineEdit* Field, const QString& Text) {
  Field->setText(Text);
  int Before = std::numeric_limits<int>::min();
  for (int Position = 0; Position <= Text.size(); ++Position) {
    Field->setCursorPosition(Position);
    const int X = Field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    if (X <= Before) return false;
    Before = X;
  }
  return true;
}

// The status bar's first panel (progress) at its right end, the status
// line's at its left.
void VerifyPanelsMirrored(TUtilMainForm& Form) {
  const QRect Progress = Form.StatusBar->PanelRect(ProgressPanel);
  const QRect Status = Form.StatusBar->PanelRect(StatusPanel);
  QCOMPARE(Progress.right(), Form.StatusBar->width() - 1);
  QCOMPARE(Status.left(), 0);
  QVERIFY(Status.right() < Progress.left());
}

// The horizontal span of what a cell paints of its text: [first, last]
// column with ink, or (-1, -1) for none.
QPair<int, int> InkOf(QTableView* View, const QModelIndex& Index, int Width) {
  QStyleOptionViewItem Option;
  Option.initFrom(View);
  Option.rect = QRect(0, 0, Width, View->rowHeight(Index.row()));
  Option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  QImage Image(Option.rect.size(), QImage::Format_RGB32);
  const QRgb Blank = qRgb(255, 255, 255);
  Image.fill(Blank);
  Option.palette.setColor(QPalette::Text, Qt::black);
  Option.palette.setColor(QPalette::Base, Qt::white);
  {
    QPainter Painter(&Image);
    View->itemDelegate()->paint(&Painter, Option, Index);
  }
  int First = -1, Last = -1;
  for (int X = 0; X < Image.width(); ++X)
    for (int Y = 0; Y < Image.height(); ++Y)
      if (Image.pixel(X, Y) != Blank) {
        if (First < 0) First = X;
        Last = X;
        break;
      }
  return {First, Last};
}

}  // namespace

class TestRightToLeft : public QObject {
  Q_OBJECT

  TWindowTestEnvironment FEnvironment;
  std::unique_ptr<TTestFiles> FFiles;

 private slots:
  void initTestCase() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
  void cleanupTestCase() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
  void init() {
    FEnvironment.Begin();
    FFiles = std::make_unique<TTestFiles>();
  }
  void cleanup() {
    FFiles.reset();
    FEnvironment.End();
  }

  void checksumWindowMirrorsButTheChecksums() {
    const auto Form = CreateTestWindow<TDuloMainForm>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QCOMPARE(Form->layoutDirection(), Qt::RightToLeft);

    // Captions right of their fields, the small buttons left of theirs.
    const QWidget* Window = Form.get();
    QVERIFY(InWindow(Form->ExpectedLabel, Window).left() > InWindow(Form->ExpectedEdit, Window).right());
    QVERIFY(InWindow(Form->SHA256Box, Window).left() > InWindow(Form->SHA256Edit, Window).right());
    // Narrower fields keep to their captions' side, as the wide ones do.
    QCOMPARE(InWindow(Form->MD5Edit, Window).right(), InWindow(Form->SHA256Edit, Window).right());
    QCOMPARE(InWindow(Form->SHAEdit, Window).right(), InWindow(Form->SHA256Edit, Window).right());
    QVERIFY(InWindow(Form->ExpectedButton, Window).right() < InWindow(Form->ExpectedEdit, Window).left());
    QVERIFY(InWindow(Form->FileButton, Window).right() < InWindow(Form->FileEdit, Window).left());
    QVERIFY(InWindow(Form->FileLabel, Window).right() >= InWindow(Form->FileEdit, Window).right() - 1);

    // Every checksum's field, shown or not, the expected field and the file name.
    QList<QWidget*> LeftToRight{Form->ExpectedEdit, Form->FileEdit->lineEdit(), Form->FileEdit->view()};
    for (const TChecksumKind& Kind : Checksums) {
      auto* Field = Form->findChild<QWidget*>(QString::fromLatin1(Kind.OptionName) + "Edit");
      QVERIFY2(Field, Kind.OptionName);
      LeftToRight << Field;
    }
    for (QWidget* Each : LeftToRight)
      QVERIFY2(Each->layoutDirection() == Qt::LeftToRight, qPrintable(Each->objectName()));
    // A line with a neutral at either end keeps its order.
    QVERIFY(LaysOutLeftToRight(Form->ExpectedEdit, "e3b0c44298fc1c14 ("));
    QVERIFY(LaysOutLeftToRight(Form->FileEdit->lineEdit(), "/data/disk (1)"));

    VerifyPanelsMirrored(*Form);
  }

  void listWindowMirrorsButNamesAndChecksums() {
    const QString File = FFiles->Write("report (1)", "abc");
    const auto Form = CreateTestWindow<TListMainForm>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QCOMPARE(Form->layoutDirection(), Qt::RightToLeft);
    VerifyPanelsMirrored(*Form);
    if (QTest::currentTestFailed()) return;

    Form->HashFiles({File, FFiles->Write("second", "def")});
    QVERIFY(QTest::qWaitFor([&] { return !Form->Processing(); }, 60000));
    QCOMPARE(Form->Model->rowCount(), 2);

    // The name and the checksum lie at a cell's left, read left to right; a
    // heading follows the window (the first column at the right).
    const int Name = Form->Model->ColumnOf(TListModel::ckName);
    const int Digest = Form->Model->ColumnOf(TListModel::ckDigest, ckSHA256);
    QVERIFY(Digest >= 0);
    QVERIFY(Form->FilesView->columnViewportPosition(Name) > Form->FilesView->columnViewportPosition(Digest));
    constexpr int Wide = 1200;
    for (const int Column : {Name, Digest}) {
      const QPair<int, int> Ink = InkOf(Form->FilesView, Form->Model->index(0, Column), Wide);
      QVERIFY2(Ink.first >= 0 && Ink.first < Wide / 4, qPrintable(QString::number(Column)));
    }
  }
};

DULO_TEST_MAIN(TestRightToLeft)

#include "tst_righttoleft.moc"
