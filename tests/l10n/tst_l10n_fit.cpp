/*
 * Checks, for the pseudo-language and each listed translation at two font sizes, that the main and
 * list windows show no English and cut no text. ReadTs parses Linguist files into TTsFile;
 * initTestCase turns the source file's entries into patterns, and English matches each shown text
 * against them, excusing entries that the language's file translates as themselves. ShownControls,
 * ShownTexts and CutText pick out the visible widgets, their texts and their size shortfalls, and
 * CheckWindow gathers both kinds of problem into one list. Each test row reads its language's
 * file, installs translators and a font, drives both windows to a finished result and then fails
 * with every problem at once.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <set>

#include "checksum.h"
#include "dulomain.h"
#include "listmain.h"
#include "listmodel.h"
#include "statusbar.h"
#include "testkeyring.h"
#include "testwindows.h"
#include "utilmain.h"

namespace {

// A Linguist file's entries: source -> the translations given for it (a
// source may stand in several contexts), and whether every entry is finished.
struct TTsFile {
  // Stays false when the file cannot be opened, so callers can tell a missing file from an empty
  // one.
  bool Read = false;
  // Sources whose translation carries a type attribute (such as unfinished), has only empty text,
  // or is absent; obsolete and vanished entries are left out.
  QStringList Unfinished;
  // Unfinished entries are still recorded here, while a message with no translation element adds
  // no key at all.
  std::map<QString, std::set<QString>> Translations;
};

// Walks the XML once, holding a message's source, translation type and forms as they come and
// committing them at the message's end tag; a file that fails to open yields a result with Read
// false and nothing else.
TTsFile ReadTs(const QString& Path) {
  TTsFile Result;
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return Result;
  Result.Read = true;
  QXmlStreamReader Xml(&File);
  QString Source, Type;
  QStringList Forms;
  while (!Xml.atEnd()) {
    Xml.readNext();
    if (Xml.isStartElement()) {
      // Reset here so that nothing of the previous message leaks into this one, including a type
      // left by a message that had no translation.
      if (Xml.name() == u"message") {
        Source.clear();
        Forms.clear();
        Type.clear();
      } else if (Xml.name() == u"source") {
        Source = Xml.readElementText();
      } else if (Xml.name() == u"translation") {
        Type = Xml.attributes().value(QLatin1String("type")).toString();
        // Its text, or one numerus form per plural form.
        QString Text;
        // Reads up to the translation's own end tag; readElementText consumes each numerusform
        // through its end, so only the text between forms reaches Text then.
        while (!Xml.atEnd() && !(Xml.isEndElement() && Xml.name() == u"translation")) {
          Xml.readNext();
          if (Xml.isCharacters()) Text += Xml.text();
          if (Xml.isStartElement() && Xml.name() == u"numerusform") Forms << Xml.readElementText();
        }
        // Without numerus forms the element's whole text is the one form, so Forms is never empty
        // after a translation element; an empty text then counts as unfinished below.
        if (Forms.isEmpty()) Forms << Text;
      }
    } else if (Xml.isEndElement() && Xml.name() == u"message") {
      // The continue skips only the rest of this iteration, so obsolete entries neither count as
      // unfinished nor add translations.
      if (Type == u"obsolete" || Type == u"vanished") continue;
      // Example: <translation type="unfinished">Datei</translation> lists its source as
      // unfinished, yet "Datei" is still added to Translations below.
      if (!Type.isEmpty() || Forms.join(QString()).isEmpty()) Result.Unfinished << Source;
      for (const QString& Form : Forms) Result.Translations[Source].insert(Form);
    }
  }
  return Result;
}

// Example: "Save && &Quit(&Q)" loses "(&Q)", then "&&" is parked as \x01 so the lone & can go,
// giving "Save & Quit".
QString WithoutAccessKey(QString Text) {
  // "文件名(&F)" as CJK translations mark a Latin key, or a plain "&F".
  static const QRegularExpression BracketedKey(QStringLiteral("\\(&[^&]\\)"));
  Text.remove(BracketedKey);
  Text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  Text.remove(u'&');
  Text.replace(u'\x01', u'&');
  return Text;
}

// An English source as a pattern over shown text: its arguments match anything.
QRegularExpression SourcePattern(const QString& Source) {
  // Matches %1, %L1 and %n, the argument forms used with arg and tr.
  static const QRegularExpression Argument(QStringLiteral("%L?(\\d+|n)"));
  QString Pattern;
  qsizetype At = 0;
  // Access keys are stripped first because ShownTexts strips them from the texts it compares.
  const QString Plain = WithoutAccessKey(Source);
  for (auto Match = Argument.globalMatch(Plain); Match.hasNext();) {
    const auto Each = Match.next();
    Pattern += QRegularExpression::escape(Plain.mid(At, Each.capturedStart() - At)) + QStringLiteral(".+");
    At = Each.capturedEnd();
  }
  Pattern += QRegularExpression::escape(Plain.mid(At));
  // Anchoring makes the whole shown text match, not just a part of it, and dot-matches-everything
  // lets an argument span line breaks.
  return QRegularExpression(QRegularExpression::anchoredPattern(Pattern),
                            QRegularExpression::DotMatchesEverythingOption);
}

// What a person sees of a widget as text.
QStringList ShownTexts(QWidget* Widget) {
  QStringList Texts;
  // Rich text is reduced to plain text before access keys go, and blank results are dropped.
  auto Add = [&Texts](QString Text) {
    if (Qt::mightBeRichText(Text)) Text = QTextDocumentFragment::fromHtml(Text).toPlainText();
    Text = WithoutAccessKey(Text).trimmed();
    if (!Text.isEmpty()) Texts << Text;
  };
  // The casts are separate ifs, so a widget of several kinds contributes each of its texts.
  if (auto* Label = qobject_cast<QLabel*>(Widget)) Add(Label->text());
  if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) Add(Button->text());
  if (auto* Group = qobject_cast<QGroupBox*>(Widget)) Add(Group->title());
  // A placeholder is shown only while the line is empty, so only then does it count.
  if (auto* Line = qobject_cast<QLineEdit*>(Widget); Line && Line->text().isEmpty()) Add(Line->placeholderText());
  if (auto* Bar = qobject_cast<TStatusBar*>(Widget))
    for (int I = 0; I < Bar->PanelCount(); ++I) Add(Bar->PanelText(I));
  // Only top-level rows are read: each column's heading, then the display text of each of its
  // cells.
  if (auto* View = qobject_cast<QAbstractItemView*>(Widget); View && View->model()) {
    const QAbstractItemModel* Model = View->model();
    for (int Column = 0; Column < Model->columnCount(); ++Column) {
      Add(Model->headerData(Column, Qt::Horizontal).toString());
      for (int Row = 0; Row < Model->rowCount(); ++Row) Add(Model->index(Row, Column).data().toString());
    }
  }
  return Texts;
}

QList<QWidget*> ShownControls(QWidget* Window) {
  QList<QWidget*> Controls = Window->findChildren<QWidget*>();
  // Windows such as popups are checked on their own, hidden widgets show nothing, and the inner
  // parts of combo boxes, line edits and scroll areas (viewports, scroll bars) are left out.
  Controls.removeIf([](QWidget* W) {
    return W->isWindow() || !W->isVisible() || W->parentWidget()->inherits("QComboBox") ||
           W->parentWidget()->inherits("QLineEdit") || W->parentWidget()->inherits("QAbstractScrollArea");
  });
  return Controls;
}

// Why a widget's text does not fit it; empty when it does.
QString CutText(QWidget* Control) {
  // Every report names the widget by its object name, or by its class name when it has none.
  const QString Name =
      Control->objectName().isEmpty() ? QString::fromLatin1(Control->metaObject()->className()) : Control->objectName();
  if (auto* Label = qobject_cast<QLabel*>(Control); Label && !Label->text().isEmpty() && Label->pixmap().isNull()) {
    // A wrapping label can trade width for height, so it is measured by the height its own width
    // needs (60 needed against 40 given is cut); any other label is measured by its size hint in
    // both directions.
    if (Label->wordWrap()) {
      const int Needed = Label->heightForWidth(Label->width());
      if (Needed > Label->height())
        return QStringLiteral("%1 \"%2\" needs %3 px high, has %4")
            .arg(Name, Label->text())
            .arg(Needed)
            .arg(Label->height());
    } else if (Label->sizeHint().width() > Label->width() || Label->sizeHint().height() > Label->height()) {
      return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
          .arg(Name, Label->text())
          .arg(Label->sizeHint().width())
          .arg(Label->sizeHint().height())
          .arg(Label->width())
          .arg(Label->height());
    }
  }
  // Only the first shortfall is returned; a label's report comes before the button checks.
  if (auto* Push = qobject_cast<QPushButton*>(Control)) {
    // A push button's size hint has a style minimum; its caption is what must fit.
    const int Needed = Push->fontMetrics().horizontalAdvance(WithoutAccessKey(Push->text())) + 8;
    if (Needed > Push->width())
      return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(Name, Push->text()).arg(Needed).arg(Push->width());
  } else if (auto* Box = qobject_cast<QCheckBox*>(Control)) {
    // A check box's size hint includes its indicator, so indicator and caption together must fit.
    if (Box->sizeHint().width() > Box->width())
      return QStringLiteral("%1 \"%2\" needs %3 px, has %4")
          .arg(Name, Box->text())
          .arg(Box->sizeHint().width())
          .arg(Box->width());
  }
  // An empty string means the text fits.
  return {};
}

}  // namespace

// One object runs every row: initTestCase fills the source fields once, init and cleanup bracket
// each row with a fresh environment and files, and each windowsSpeakAndFit row sets FLanguage,
// FPseudo and FTranslators anew.
class TestL10nFit : public QObject {
  Q_OBJECT

  TTestKeyring FKeyring;  // first: it sets GNUPGHOME for the process
  // Begun in init and ended in cleanup; the errors it gathers fail a row at its end.
  TWindowTestEnvironment FEnvironment;
  // Recreated for each row, so each row writes its own download and listings.
  std::unique_ptr<TTestFiles> FFiles;
  TTsFile FSources;
  QList<QRegularExpression> FSourcePatterns;
  QStringList FSourceTexts;
  // Owns what Load installed; cleared at each Load and in cleanup.
  std::vector<std::unique_ptr<QTranslator>> FTranslators;
  // Left empty for the pseudo-language, for which no Linguist file is read.
  TTsFile FLanguage;
  bool FPseudo = false;
  QStringList FAllowed;  // names, not words: they stay as they are

  // A download with a signed SHA256SUMS beside it (and a copy of both).
  QString SignedDownload() {
    const QByteArray Download = "the download";
    const QString File = FFiles->Write(QStringLiteral("signed/disk.iso"), Download);
    // The line has sha256sum's layout: the hex digest, two spaces, then the file name.
    const QByteArray Listed = QCryptographicHash::hash(Download, QCryptographicHash::Sha256).toHex() + "  disk.iso\n";
    FFiles->Write(QStringLiteral("signed/SHA256SUMS"), Listed);
    // A detached, armoured signature lies beside the listing.
    FFiles->Write(QStringLiteral("signed/SHA256SUMS.sign"),
                  FKeyring.Sign(TTestKeyring::Publisher, Listed, TTestKeyring::kfArmoured));
    // The list window reads the signature of a clear-signed list.
    FFiles->Write(QStringLiteral("clear/disk.iso"), Download);
    // The same listing, clear-signed as a single file.
    FFiles->Write(QStringLiteral("clear/SHA256SUMS"),
                  FKeyring.Sign(TTestKeyring::Publisher, Listed, TTestKeyring::kfClear));
    // The path of signed/disk.iso, which is the file the main window is given.
    return File;
  }

  // Returns false only when the program's own translation fails to load; Qt's own translation is
  // optional. Clearing first drops the previous row's translators.
  bool Load(const QString& Language) {
    FTranslators.clear();
    auto Ours = std::make_unique<QTranslator>();
    if (FPseudo ? !Ours->load(QStringLiteral(DULO_PSEUDO_QM))
                : !Ours->load(QStringLiteral(":/i18n/ombrisk_%1.qm").arg(Language)))
      return false;
    QCoreApplication::installTranslator(Ours.get());
    FTranslators.push_back(std::move(Ours));
    if (!FPseudo) {
      auto Qts = std::make_unique<QTranslator>();
      if (Qts->load(QStringLiteral("qtbase_") + Language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(Qts.get());
        FTranslators.push_back(std::move(Qts));
      }
      // Right-to-left languages lay the windows out mirrored; the pseudo-language keeps the
      // direction that cleanup left.
      QGuiApplication::setLayoutDirection(QLocale(Language).textDirection());
    }
    return true;
  }

  // A shown text that reads as English: it is a source text whose
  // translation says otherwise, or (the pseudo-language, whose every vowel is
  // accented) it has a word with a plain vowel.
  QString English(const QString& Text) const {
    QString Rest = Text;
    // Names are blanked so that a path or "GnuPG" does not count as English in the plain-vowel
    // check below.
    for (const QString& Name : FAllowed) Rest.replace(Name, QStringLiteral(" "));
    static const QRegularExpression Hex(QStringLiteral("[0-9A-Fa-f]{8,}"));
    // Runs of eight or more hex digits, such as a digest, are not words either.
    Rest.replace(Hex, QStringLiteral(" "));
    // A text made of names and digits alone says nothing in any language.
    if (Rest.trimmed().isEmpty()) return {};
    // The first source whose pattern takes the whole shown text decides. Example: "Checked 3 of 12
    // files" matches "Checked %1 of %n files" and is reported unless the language's file lists
    // that source among its own translations; for the pseudo-language, any match is reported.
    for (qsizetype I = 0; I < FSourcePatterns.size(); ++I) {
      if (!FSourcePatterns[I].match(Text).hasMatch()) continue;
      const QString& Source = FSourceTexts[I];
      const auto Given = FLanguage.Translations.find(Source);
      // The translator kept the English word ("OK", "Start"): that is a translation.
      if (!FPseudo && Given != FLanguage.Translations.end() && Given->second.count(Source)) continue;
      return QStringLiteral("\"%1\" is the English \"%2\"").arg(Text, Source);
    }
    static const QRegularExpression PlainWord(QStringLiteral("\\b[A-Za-z]*[aeiouAEIOU][A-Za-z]*\\b"));
    // Only the first ASCII word holding a plain vowel is weighed, and a word of a single letter is
    // not reported.
    if (FPseudo)
      if (const auto Word = PlainWord.match(Rest); Word.hasMatch() && Word.captured().size() >= 2)
        return QStringLiteral("\"%1\" has the English \"%2\"").arg(Text, Word.captured());
    return {};
  }

  // Appends one line per problem to Problems instead of failing, so a row reports every problem of
  // all its windows at once.
  void CheckWindow(QWidget* Window, bool Minimum, QStringList& Problems) {
    if (Minimum) {
      Window->resize(1, 1);  // as small as the window lets itself be made
      // Processing events lets the layout settle at the new size before anything is measured.
      QCoreApplication::processEvents();
    }
    // The title is checked for English only; it is not measured.
    for (const QString& Why : {English(Window->windowTitle())})
      if (!Why.isEmpty()) Problems << QStringLiteral("title: ") + Why;
    for (QWidget* Control : ShownControls(Window)) {
      for (const QString& Text : ShownTexts(Control))
        if (const QString Why = English(Text); !Why.isEmpty())
          Problems << (Control->objectName().isEmpty() ? QString::fromLatin1(Control->metaObject()->className())
                                                       : Control->objectName()) +
                          QStringLiteral(": ") + Why;
      // Each visible control is measured whether or not its text read as English.
      if (const QString Why = CutText(Control); !Why.isEmpty()) Problems << QStringLiteral("cut: ") + Why;
    }
  }

 private slots:
  void initTestCase() {
    FSources = ReadTs(QStringLiteral(DULO_SOURCES_TS));
    // Without the source file no pattern can be built, so the whole test stops here.
    QVERIFY2(FSources.Read, DULO_SOURCES_TS);
    // \p{L} is any Unicode letter, so a source counts as words only if something other than
    // arguments, spaces and punctuation remains.
    static const QRegularExpression Argument(QStringLiteral("%L?(\\d+|n)")), Letter(QStringLiteral("\\p{L}"));
    for (const auto& [Source, Forms] : FSources.Translations) {
      Q_UNUSED(Forms);
      // A format of arguments alone ("%1 %2") says nothing in English, nor
      // does one word beside an argument ("%1 file": Italian says "file" too).
      const QString Words = QString(Source).remove(Argument);
      if (!Words.contains(Letter)) continue;
      // "Checked %1 of %2" keeps two words and stays; "Start", having no argument, stays even as a
      // single word.
      if (Source.contains(Argument) && Words.simplified().count(QLatin1Char(' ')) == 0) continue;
      FSourceTexts << Source;
      FSourcePatterns << SourcePattern(Source);
    }
  }
  void init() {
    FEnvironment.Begin();
    FFiles = std::make_unique<TTestFiles>();
    // Texts that stand unchanged in every language: the files' folder, the download's name, the
    // program and the keyring's publisher, and the tools' names.
    FAllowed = QStringList{FFiles->Folder(),        QStringLiteral("disk.iso"), QStringLiteral("Ombrisk"),
                           TTestKeyring::Publisher, QStringLiteral("OpenPGP"),  QStringLiteral("GnuPG")};
    // Each checksum kind adds its name and its list file's name.
    for (const TChecksumKind& Kind : Checksums)
      FAllowed << QString::fromLatin1(Kind.Name) << QString::fromLatin1(Kind.ChecksumFileName);
    // Longest first, so that "SHA-256" goes before "SHA-2" could.
    std::sort(FAllowed.begin(), FAllowed.end(), [](const QString& A, const QString& B) { return A.size() > B.size(); });
  }
  void cleanup() {
    // Translators go and the direction and font are reset before the files and environment are
    // ended.
    FTranslators.clear();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    UseDesignFont();
    FFiles.reset();
    FEnvironment.End();
  }

  void windowsSpeakAndFit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("minimum");
    // The pseudo-language runs first, before the languages listed at build time.
    QStringList Languages{QStringLiteral("pseudo")};
    Languages << QStringLiteral(DULO_LANGUAGES).split(u' ');
    // Four rows per language, at 8 and 16 points, each at the window's own size and at its
    // minimum; "de, 16 pt, minimum size" names one of them.
    for (const QString& Language : Languages)
      for (const int Points : {8, 16})
        for (const bool Minimum : {false, true})
          QTest::addRow("%s, %d pt%s", qPrintable(Language), Points, Minimum ? ", minimum size" : "")
              << Language << Points << Minimum;
  }
  void windowsSpeakAndFit() {
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(bool, minimum);
    FPseudo = language == u"pseudo";
    FLanguage = FPseudo ? TTsFile{} : ReadTs(QStringLiteral(DULO_TS_FOLDER "/ombrisk_%1.ts").arg(language));
    if (!FPseudo) {
      QVERIFY2(FLanguage.Read, qPrintable(language));
      // Unfinished or missing entries would show English by design, so such a language is skipped,
      // not failed.
      if (!FLanguage.Unfinished.isEmpty())
        QSKIP(qPrintable(QStringLiteral("%1 has %2 unfinished entries (l10n_complete names them)")
                             .arg(language)
                             .arg(FLanguage.Unfinished.size())));
      // Every source must be a key of the language's file; a message without a translation element
      // is none, and also skips.
      for (const auto& [Source, Forms] : FSources.Translations)
        if (!FLanguage.Translations.count(Source))
          QSKIP(qPrintable(QStringLiteral("%1 lacks \"%2\": run update_translations").arg(language, Source)));
    }
    QVERIFY2(Load(language), qPrintable(language));
    // The font size is set after the translators, so every window below opens with both.
    UseDesignFont(points);
    QStringList Problems;

    const QString File = SignedDownload();
    {
      auto Form = CreateTestWindow<TDuloMainForm>();
      Form->show();
      QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
      // The question Start asks during a run, over a large (sparse) file.
      QFile Large(FFiles->Path(QStringLiteral("large.bin")));
      // 256 << 20 bytes is 256 MiB.
      QVERIFY(Large.open(QIODevice::WriteOnly) && Large.resize(qint64(256) << 20));
      Large.close();
      bool Asked = false;
      // A zero-delay timer fires only once the event loop runs, in the first qWaitFor, after the
      // first click has begun the run on the large file; it arms the answer, then clicks Start
      // again.
      QTimer::singleShot(0, Form.get(), [&] {
        // The box is checked for English and cut text as it stands, then dismissed through its
        // escape button.
        AnswerNextMessageBox([&](QMessageBox* Box) -> QAbstractButton* {
          Asked = true;
          CheckWindow(Box, false, Problems);
          return Box->escapeButton();
        });
        Form->StartButton->click();
      });
      Form->FileEdit->setEditText(Large.fileName());
      Form->StartButton->click();
      // Each run may take up to two minutes.
      QVERIFY(QTest::qWaitFor([&] { return !Form->Processing(); }, 120000));
      // Asked proves the question actually appeared and was checked.
      QVERIFY(Asked);

      Form->FileEdit->setEditText(File);
      Form->StartButton->click();
      QVERIFY(QTest::qWaitFor([&] { return !Form->Processing(); }, 120000));
      // The verdict and signature labels may fill in after processing ends, so each is polled for
      // up to a minute before measuring.
      QTRY_VERIFY_WITH_TIMEOUT(!Form->VerdictLabel->text().isEmpty(), 60000);
      QTRY_VERIFY_WITH_TIMEOUT(!Form->SignatureLabel->text().isEmpty(), 60000);
      CheckWindow(Form.get(), minimum, Problems);
    }
    {
      // Each form lives in its own block, so the main window is destroyed before the list window
      // opens.
      auto Form = CreateTestWindow<TListMainForm>();
      Form->show();
      QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
      // Reads the clear-signed listing, whose signature lies inside it.
      Form->CheckChecksumFile(FFiles->Path(QStringLiteral("clear/SHA256SUMS")));
      QVERIFY(QTest::qWaitFor([&] { return !Form->Processing(); }, 120000));
      QTRY_VERIFY_WITH_TIMEOUT(!Form->SignatureLabel->text().isEmpty(), 60000);
      CheckWindow(Form.get(), minimum, Problems);
      // The columns but the names' (which elide by design) show their heading and cells whole.
      QHeaderView* Header = Form->FilesView->horizontalHeader();
      // Each section must be at least as wide as the wider of its cells' hint and its heading's
      // hint; calling sizeHintForColumn through QAbstractItemView, where it is public, still
      // reaches the view's override virtually.
      for (int Column = 0; Column < Form->Model->columnCount(); ++Column)
        if (Column != Form->Model->ColumnOf(TListModel::ckName) &&
            Header->sectionSize(Column) <
                std::max(static_cast<const QAbstractItemView*>(Form->FilesView)->sizeHintForColumn(Column),
                         Header->sectionSizeHint(Column)))
          Problems << QStringLiteral("cut: the column \"%1\"")
                          .arg(Form->Model->headerData(Column, Qt::Horizontal).toString());
    }
    // Errors the environment gathered during the row fail it before the problem list is shown.
    QVERIFY2(FEnvironment.Errors.isEmpty(), qPrintable(FEnvironment.Errors.join(u'\n')));
    // The same line can arise twice, for example from two cells with the same English text, and is
    // listed once.
    Problems.removeDuplicates();
    QVERIFY2(Problems.isEmpty(), qPrintable(language + QStringLiteral(":\n") + Problems.join(u'\n')));
  }
};

DULO_TEST_MAIN(TestL10nFit)
#include "tst_l10n_fit.moc"
