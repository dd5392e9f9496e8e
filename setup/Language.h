#pragma once
// The language of every text the player reads: the dialogs' texts through Qt's
// translations, the pages' longer texts through one file per language.
//
// Languages are named by their codes: "en" (the texts as written in the sources), "el",
// "tr", "sq", "sr" (Serbian in Cyrillic) and "sr@latin" (Serbian in Latin letters). The
// empty code stands for the language of the system.

#include <QString>

#include <array>
#include <functional>
#include <string>

namespace vuzla {

struct LanguageName {
  const char* Code;
  const char* Name;  // in the language itself; the system's entry is translated
};

// The choices of the Options page, in their order.
inline constexpr std::array<LanguageName, 7> LanguageChoices{{
    {"", "System"},
    {"en", "English"},
    {"el", "Ελληνικά"},
    {"tr", "Türkçe"},
    {"sq", "Shqip"},
    {"sr", "Српски"},
    {"sr@latin", "Srpski"},
}};

// The language the system asks for, from LANGUAGE (a list, first match wins), then the
// first of LC_ALL, LC_MESSAGES and LANG that is set; "en" when none names a language of
// the game. A locale of "C" or "POSIX" means English, and LANGUAGE is then not read.
using EnvironmentReader = std::function<const char*(const char*)>;
std::string SystemLanguage(const EnvironmentReader& read);
std::string SystemLanguage();

// The code of a language of the game that a locale name ("tr_TR.UTF-8", "sr_RS@latin",
// "el") stands for, or "" when it names none.
std::string LanguageOfLocale(const std::string& locale);

// Installs the translations of the language (the empty code: the system's) into the
// running Qt application, replacing the ones installed before. Widgets open at the time
// are told through QEvent::LanguageChange. Returns the code installed.
std::string InstallLanguage(const std::string& code);

// The code installed last; "en" before any.
std::string InstalledLanguage();

// The file name suffix of a language's translations: "vuzla_<suffix>.qm".
std::string TranslationSuffix(const std::string& code);

// A text file of the pages (rules, credits, ...) in the installed language: the file
// "<name>-<code>.txt" when there is one, else the English "<name>.txt".
QString LocalisedText(const QString& name);
// A text file of the pages as it is, by its file name.
QString ResourceText(const QString& fileName);

}  // namespace vuzla
