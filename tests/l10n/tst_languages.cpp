/*
 * Checks how the wanted language is derived from the locale environment and matched against the
 * translations on hand. Each Chosen row passes LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that
 * order, to WantedLanguages and hands the resulting list to ChooseLanguage with a test over a
 * fixed set of names; an empty result means no translation, so the English source stays.
 * RegionBeforeLanguage pins down the order of the wanted list itself, and NothingInTheCLocale sets
 * the real environment before calling InstallTranslations.
 */
#include <QSet>
#include <QTest>

#include "languages.h"

// The environment as a desktop sets it, and the language a user of it reads.
class TestLanguages : public QObject {
  Q_OBJECT

 private slots:
  // Columns follow the order in which Chosen hands them to WantedLanguages; Expected is the name
  // ChooseLanguage returns, empty when none is chosen.
  void Chosen_data() {
    QTest::addColumn<QString>("Language");
    QTest::addColumn<QString>("LcAll");
    QTest::addColumn<QString>("LcMessages");
    QTest::addColumn<QString>("Lang");
    QTest::addColumn<QString>("Expected");
    // The one variable most desktops set.
    QTest::newRow("LANG") << ""
                          << ""
                          << ""
                          << "de_DE.UTF-8"
                          << "de";
    // The codeset and the @euro modifier drop away, and de_AT reaches de through its language
    // alone.
    QTest::newRow("LANG with modifier") << ""
                                        << ""
                                        << ""
                                        << "de_AT.UTF-8@euro"
                                        << "de";
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << ""
                                           << "fr_FR.UTF-8"
                                           << "de_DE.UTF-8"
                                           << "fr";
    QTest::newRow("LC_ALL over both") << ""
                                      << "ja_JP.UTF-8"
                                      << "fr_FR.UTF-8"
                                      << "de_DE.UTF-8"
                                      << "ja";
    // LANGUAGE's fallbacks, in order, the first one had wins.
    QTest::newRow("LANGUAGE over the locale") << "pl"
                                              << ""
                                              << ""
                                              << "de_DE.UTF-8"
                                              << "pl";
    // nl is not on hand, so ru, the next one, wins before de is ever tried.
    QTest::newRow("LANGUAGE's fallbacks") << "nl:ru:de"
                                          << ""
                                          << ""
                                          << "nl_NL.UTF-8"
                                          << "ru";
    // LANG is not tried after LANGUAGE here: de is on hand, yet nothing is chosen.
    QTest::newRow("LANGUAGE of nothing had") << "nl:sv"
                                             << ""
                                             << ""
                                             << "de_DE.UTF-8"
                                             << "";
    // A LANGUAGE of only C gives no wish, so the locale's de is used.
    QTest::newRow("LANGUAGE of C only") << "C"
                                        << ""
                                        << ""
                                        << "de_DE.UTF-8"
                                        << "de";
    // As gettext: LANGUAGE does not count in the C locale.
    QTest::newRow("LANGUAGE in C") << "de"
                                   << ""
                                   << ""
                                   << "C"
                                   << "";
    QTest::newRow("LANGUAGE in C.UTF-8") << "de"
                                         << ""
                                         << ""
                                         << "C.UTF-8"
                                         << "";
    // LC_ALL outranks LANG, so the locale is POSIX despite fr_FR, and LANGUAGE is ignored.
    QTest::newRow("LANGUAGE in POSIX") << "de"
                                       << "POSIX"
                                       << ""
                                       << "fr_FR.UTF-8"
                                       << "";
    // With no locale set at all, LANGUAGE is ignored too.
    QTest::newRow("LANGUAGE with no locale") << "de"
                                             << ""
                                             << ""
                                             << ""
                                             << "";
    // English is the source: asked for first, it wins over what follows.
    QTest::newRow("English") << ""
                             << ""
                             << ""
                             << "en_US.UTF-8"
                             << "";
    // en_GB stops the search before de; its region makes no difference.
    QTest::newRow("English before German") << "en_GB:de"
                                           << ""
                                           << ""
                                           << "de_DE.UTF-8"
                                           << "";
    // English, second here, never comes into play because de is on hand.
    QTest::newRow("German before English") << "de:en"
                                           << ""
                                           << ""
                                           << "en_US.UTF-8"
                                           << "de";
    // tlh is not on hand, so nothing is chosen.
    QTest::newRow("unknown") << ""
                             << ""
                             << ""
                             << "tlh_XX.UTF-8"
                             << "";
    // The region counts where the translation is per region.
    QTest::newRow("pt_BR") << ""
                           << ""
                           << ""
                           << "pt_BR.UTF-8"
                           << "pt_BR";
    // Only pt_BR is on hand, not pt, so Portuguese of Portugal gets nothing.
    QTest::newRow("pt_PT is not pt_BR") << ""
                                        << ""
                                        << ""
                                        << "pt_PT.UTF-8"
                                        << "";
    QTest::newRow("zh_CN") << ""
                           << ""
                           << ""
                           << "zh_CN.UTF-8"
                           << "zh_CN";
    // zh_SG, like the script tag zh_Hans below, leads to zh_CN.
    QTest::newRow("zh_SG reads zh_CN") << ""
                                       << ""
                                       << ""
                                       << "zh_SG.UTF-8"
                                       << "zh_CN";
    QTest::newRow("zh_Hans reads zh_CN") << "zh_Hans"
                                         << ""
                                         << ""
                                         << "de_DE.UTF-8"
                                         << "zh_CN";
    // The hyphenated BCP 47 form, with script and region, is read as well.
    QTest::newRow("zh-Hans-CN, BCP 47") << "zh-Hans-CN"
                                        << ""
                                        << ""
                                        << "de_DE.UTF-8"
                                        << "zh_CN";
    // zh_TW and zh_HK lead to nothing, since zh_CN is the only Chinese on hand.
    QTest::newRow("zh_TW does not") << ""
                                    << ""
                                    << ""
                                    << "zh_TW.UTF-8"
                                    << "";
    QTest::newRow("zh_HK does not") << ""
                                    << ""
                                    << ""
                                    << "zh_HK.UTF-8"
                                    << "";
    // ar is on hand without a region, so ar_EG reaches it through ar.
    QTest::newRow("ar_EG") << ""
                           << ""
                           << ""
                           << "ar_EG.UTF-8"
                           << "ar";
    // sr is not on hand, whatever its modifier.
    QTest::newRow("sr@latin") << ""
                              << ""
                              << ""
                              << "sr_RS.UTF-8@latin"
                              << "";
  }
  void Chosen() {
    QFETCH(QString, Language);
    QFETCH(QString, LcAll);
    QFETCH(QString, LcMessages);
    QFETCH(QString, Lang);
    QFETCH(QString, Expected);
    // Stands for the translations on hand: Portuguese and Chinese appear only with a region.
    static const QSet<QString> Had = {"de", "fr", "es", "it", "pt_BR", "pl", "ru", "zh_CN", "ja", "ar"};
    const QStringList Wanted = WantedLanguages({Language, LcAll, LcMessages, Lang});
    // The lambda is the only view ChooseLanguage gets of what is on hand.
    QCOMPARE(ChooseLanguage(Wanted, [](const QString& Name) { return Had.contains(Name); }), Expected);
  }

  // An exact region is tried before its language alone.
  void RegionBeforeLanguage() {
    // Example: "pt_BR.UTF-8" drops its codeset and yields pt_BR first, then pt.
    QCOMPARE(WantedLanguages({"", "", "", "pt_BR.UTF-8"}), QStringList({"pt_BR", "pt"}));
    // LANGUAGE's entries come first, each region before its language, and LANG adds nothing after
    // them: no de_DE appears.
    QCOMPARE(WantedLanguages({"de_CH:fr", "", "", "de_DE.UTF-8"}), QStringList({"de_CH", "de", "fr"}));
  }

  // In the C locale nothing is installed and the direction stays left to right.
  void NothingInTheCLocale() {
    // The real environment is set: Arabic is asked for, but the locale is C.UTF-8.
    qputenv("LANGUAGE", "ar");
    qputenv("LANG", "C.UTF-8");
    // Unset so that values from the running shell cannot outrank LANG.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    // Left to right, though Arabic would have turned the direction.
    QCOMPARE(InstallTranslations(), Qt::LeftToRight);
    // Qt's own "Cancel" stays English, so no Qt translation was installed either.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
  }
};

// Runs with a core application only, since nothing here shows a window.
QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
