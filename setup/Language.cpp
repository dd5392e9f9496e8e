/*
 * Picks the language from a given code or from the environment, loads its translations into the Qt
 * application and finds the text files that go with it. InstallLanguage() records its result in
 * Installed, which LocalisedText() reads, so a text fetched earlier has to be fetched again after
 * a change. The application object must exist first; without it English stays.
 */
#include "setup/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstdlib>

namespace vuzla {
namespace {

std::string Installed = "en";
// Owned by the application, so that they go with it; QPointer forgets them then.
QPointer<QTranslator> GameTranslator;
QPointer<QTranslator> ToolkitTranslator;  // Qt's own texts: "OK", "Cancel", ...

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

// Cuts the locale at the first of "_.@-" and matches what is left: "tr_TR.UTF-8" gives "tr",
// "de_DE" gives "". For Serbian the script counts too, so "sr_RS@latin" and "sr_Latn_RS" both give
// "sr@latin". Each code of the game maps to itself, which InstallLanguage() relies on.
std::string LanguageOfLocale(const std::string& locale) {
  // language[_territory][.codeset][@modifier]
  const std::size_t at = locale.find('@');
  const std::string modifier = at == std::string::npos ? "" : locale.substr(at + 1);
  const std::string language = locale.substr(0, locale.find_first_of("_.@-"));
  if (language == "sr") {
    const bool latin = modifier == "latin" || locale.find("Latn") != std::string::npos;
    return latin ? "sr@latin" : "sr";
  }
  for (const char* code : {"en", "el", "tr", "sq"})
    if (language == code) return code;
  return "";
}

std::string SystemLanguage(const EnvironmentReader& read) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = read(name); Set(value)) {
      locale = value;
      break;
    }
  }
  if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "en";
  if (const char* list = read("LANGUAGE"); Set(list)) {
    const std::string entries = list;
    std::size_t start = 0;
    // "de:sq" is tried as "de", then "sq". The last entry ends at the end of the string, after
    // which start is past size() and the loop stops; an empty entry names no language and is
    // passed over.
    while (start <= entries.size()) {
      const std::size_t end = std::min(entries.find(':', start), entries.size());
      if (const std::string code = LanguageOfLocale(entries.substr(start, end - start)); !code.empty())
        return code;
      start = end + 1;
    }
  }
  const std::string code = LanguageOfLocale(locale);
  return code.empty() ? "en" : code;
}

std::string SystemLanguage() {
  return SystemLanguage([](const char* name) { return std::getenv(name); });
}

std::string TranslationSuffix(const std::string& code) {
  return code == "sr@latin" ? "sr_Latn" : code;
}

std::string InstallLanguage(const std::string& code) {
  const std::string chosen = code.empty() ? SystemLanguage() : code;
  for (QPointer<QTranslator>* translator : {&GameTranslator, &ToolkitTranslator}) {
    if (*translator) {
      QCoreApplication::removeTranslator(*translator);
      delete translator->data();
    }
  }
  // Set before the early returns: the old translators are gone by now, so a failed change ends in
  // English, not in the previous language.
  Installed = "en";
  // Only an exact code passes: "tr_TR" maps to "tr", which differs from it, and English stays.
  if (chosen == "en" || LanguageOfLocale(chosen) != chosen) return Installed;

  const QString suffix = QString::fromStdString(TranslationSuffix(chosen));
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return Installed;
  auto* game = new QTranslator(app);
  if (!game->load(":/i18n/vuzla_" + suffix + ".qm")) {
    delete game;
    return Installed;
  }
  QCoreApplication::installTranslator(game);
  GameTranslator = game;
  // Qt ships its own texts for some of the languages only.
  auto* toolkit = new QTranslator(app);
  // When this fails the language still counts as installed; only Qt's own texts stay untranslated.
  if (toolkit->load("qtbase_" + suffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(toolkit);
    ToolkitTranslator = toolkit;
  } else {
    delete toolkit;
  }
  Installed = chosen;
  return Installed;
}

std::string InstalledLanguage() { return Installed; }

QString ResourceText(const QString& fileName) {
  QFile file(":/texts/" + fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll());
}

QString LocalisedText(const QString& name) {
  // "rules" in Latin Serbian is looked for as "rules-sr_Latn.txt", then as "rules.txt".
  const QString own = name + "-" + QString::fromStdString(TranslationSuffix(Installed)) + ".txt";
  if (Installed != "en" && QFile::exists(":/texts/" + own)) return ResourceText(own);
  return ResourceText(name + ".txt");
}

}  // namespace vuzla
