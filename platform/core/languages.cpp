#include "languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool IsCLocale(const QString& Name) {
  const QString Base = Name.section(u'.', 0, 0);
  return Base == u"C" || Base == u"POSIX";
}

// "de_DE.UTF-8@euro" -> "de_DE"; BCP 47 dashes as underscores.
QString Normalised(QString Name) {
  Name = Name.section(u'@', 0, 0).section(u'.', 0, 0);
  Name.replace(u'-', u'_');
  return Name;
}

void AppendCandidates(const QString& Entry, QStringList& Wanted) {
  const QString Name = Normalised(Entry);
  if (Name.isEmpty() || IsCLocale(Name)) return;
  const QString Language = Name.section(u'_', 0, 0);
  auto Add = [&Wanted](const QString& Candidate) {
    if (!Wanted.contains(Candidate)) Wanted << Candidate;
  };
  Add(Name);
  // Chinese is translated per script, not per region: Singapore and zh_Hans
  // read the simplified script of zh_CN, Taiwan and Hong Kong do not.
  if (Language == u"zh" && QLocale(Name).script() == QLocale::SimplifiedHanScript) Add(QStringLiteral("zh_CN"));
  if (Language != u"zh") Add(Language);
}

}  // namespace

TLocaleEnvironment TLocaleEnvironment::FromProcess() {
  return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
          qEnvironmentVariable("LANG")};
}

QStringList WantedLanguages(const TLocaleEnvironment& Environment) {
  QString Locale = Environment.LcAll;
  if (Locale.isEmpty()) Locale = Environment.LcMessages;
  if (Locale.isEmpty()) Locale = Environment.Lang;
  QStringList Wanted;
  if (Locale.isEmpty() || IsCLocale(Locale)) return Wanted;
  if (!Environment.Language.isEmpty()) {
    for (const QString& Entry : Environment.Language.split(u':', Qt::SkipEmptyParts)) AppendCandidates(Entry, Wanted);
    // gettext falls back on the locale only when LANGUAGE named nothing usable.
    if (!Wanted.isEmpty()) return Wanted;
  }
  AppendCandidates(Locale, Wanted);
  return Wanted;
}

QString ChooseLanguage(const QStringList& Wanted, const std::function<bool(const QString&)>& Have) {
  for (const QString& Language : Wanted) {
    if (Language.section(u'_', 0, 0) == u"en") return {};
    if (Have(Language)) return Language;
  }
  return {};
}

Qt::LayoutDirection InstallTranslations() {
  QCoreApplication* App = QCoreApplication::instance();
  auto* Ours = new QTranslator(App);
  const QString Language =
      ChooseLanguage(WantedLanguages(TLocaleEnvironment::FromProcess()), [Ours](const QString& Name) {
        // A language whose file has no translation yet is not had: its windows
        // would be English, but mirrored or with Qt's buttons in another language.
        return Ours->load(QStringLiteral(":/i18n/ombrisk_") + Name + QStringLiteral(".qm")) && !Ours->isEmpty();
      });
  if (Language.isEmpty()) {
    delete Ours;
    return Qt::LeftToRight;
  }
  QCoreApplication::installTranslator(Ours);
  auto* Qts = new QTranslator(App);
  if (Qts->load(QStringLiteral("qtbase_") + Language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(Qts);
  else
    delete Qts;
  return QLocale(Language).textDirection();
}
