// Which language the system asks for, and what installing one changes.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "setup/Language.h"

namespace vuzla {
namespace {

struct SystemCase {
  std::map<std::string, std::string> Environment;
  std::string Language;
};

TEST(Language, FollowsTheSystemLocaleInItsOrderOfPrecedence) {
  const SystemCase cases[] = {
      {{}, "en"},
      {{{"LANG", "tr_TR.UTF-8"}}, "tr"},
      {{{"LANG", "el_GR.UTF-8"}}, "el"},
      {{{"LANG", "sq_AL.UTF-8"}}, "sq"},
      {{{"LANG", "sr_RS.UTF-8"}}, "sr"},
      {{{"LANG", "sr_ME.UTF-8@latin"}}, "sr@latin"},
      {{{"LANG", "sr_RS@latin"}}, "sr@latin"},
      {{{"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANG", "en_GB.UTF-8"}}, "en"},
      // LC_ALL over LC_MESSAGES over LANG.
      {{{"LANG", "tr_TR.UTF-8"}, {"LC_MESSAGES", "el_GR.UTF-8"}}, "el"},
      {{{"LANG", "tr_TR.UTF-8"}, {"LC_MESSAGES", "el_GR.UTF-8"}, {"LC_ALL", "sq_AL"}}, "sq"},
      {{{"LANG", "tr_TR.UTF-8"}, {"LC_ALL", ""}}, "tr"},
      // LANGUAGE, a list, over all of them; its first language of the game wins.
      {{{"LANG", "tr_TR.UTF-8"}, {"LANGUAGE", "el"}}, "el"},
      {{{"LANG", "tr_TR.UTF-8"}, {"LANGUAGE", "de:fr:sr@latin:el"}}, "sr@latin"},
      {{{"LANG", "tr_TR.UTF-8"}, {"LANGUAGE", "de:fr"}}, "tr"},
      {{{"LANG", "el_GR.UTF-8"}, {"LANGUAGE", "en_US:el"}}, "en"},
      // The C locale is English, whatever LANGUAGE says.
      {{{"LC_ALL", "C"}, {"LANGUAGE", "tr"}}, "en"},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "el"}}, "en"},
      {{{"LANG", "POSIX"}}, "en"},
  };
  for (const SystemCase& c : cases) {
    std::string described;
    for (const auto& [name, value] : c.Environment) described += name + "=" + value + " ";
    SCOPED_TRACE(described);
    const std::string language = SystemLanguage([&](const char* name) -> const char* {
      const auto found = c.Environment.find(name);
      return found == c.Environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(language, c.Language);
  }
}

// Each language installs its own catalogue, and English takes them all away again.
TEST(Language, InstallingALanguageChangesTheTextsAndEnglishRestoresThem) {
  const auto deck = [] { return QCoreApplication::translate("vuzla::StartupDialog", "Deck"); };
  for (const LanguageName& language : LanguageChoices) {
    const std::string code = language.Code;
    if (code.empty() || code == "en") continue;
    SCOPED_TRACE(code);
    EXPECT_EQ(InstallLanguage(code), code);
    EXPECT_EQ(InstalledLanguage(), code);
    EXPECT_NE(deck(), "Deck");
  }
  EXPECT_EQ(InstallLanguage("en"), "en");
  EXPECT_EQ(deck(), "Deck");
  EXPECT_EQ(InstallLanguage("xx"), "en") << "a code the game does not know is English";
  EXPECT_EQ(deck(), "Deck");
}

}  // namespace
}  // namespace vuzla
