// The coach's texts in every language: translated, each mark of a name or a figure kept,
// and every letter in the font sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/Glyphs.h"
#include "setup/CoachTexts.h"
#include "setup/Language.h"

namespace vuzla {
namespace {

// Every text with a name of what it is, the marks it must hold.
struct Text {
  // Name labels a failure, Value is the text under test, and each character of Marks is the digit
  // of one placeholder: "12" demands both %1 and %2 in Value.
  std::string Name, Value, Marks;
};

// Flattens the texts into one list, so that the test can treat them alike. A text added to
// CoachTexts is checked for glyphs and marks only once it is listed here too.
std::vector<Text> AllTexts(const CoachTexts& t) {
  std::vector<Text> all{{"card name", t.CardName, "12"},     {"all alike", t.AllAlike, ""},
                        {"keeps the jack for", t.KeepsJackFor, "1"}, {"keeps the jack", t.KeepsJack, ""},
                        {"best two", t.BestTwo, "1234"},     {"hint button", t.HintButton, ""},
                        {"review title", t.ReviewTitle, ""}, {"review button", t.ReviewButton, ""},
                        {"review line", t.ReviewLine, "1234"}, {"hindsight", t.Hindsight, "1"},
                        {"nothing to review", t.NothingToReview, ""}, {"decimal point", t.DecimalPoint, ""}};
  // Labels run from 1 while the index runs from 0, so "rank 10" in a failure is Ranks[9]. The
  // suits, bonuses and marks below are labelled by their index.
  for (int i = 0; i < 13; ++i) all.push_back({"rank " + std::to_string(i + 1), t.Ranks[std::size_t(i)], ""});
  for (int i = 0; i < 4; ++i) all.push_back({"suit " + std::to_string(i), t.Suits[std::size_t(i)], ""});
  for (int i = 0; i < 3; ++i) {
    all.push_back({"makes bonus " + std::to_string(i), t.MakesBonus[std::size_t(i)], ""});
    all.push_back({"spares bonus " + std::to_string(i), t.SparesBonus[std::size_t(i)], "1"});
  }
  for (int i = 0; i < 5; ++i) all.push_back({"mark " + std::to_string(i), t.Marks[std::size_t(i)], ""});
  // A sample of counts that fall under different plural rules: in several Slavic languages 1 and
  // 21 share a form, 2 and 3 another, and 5 and 11 a third. The marks are empty because the number
  // is already filled in. Takes is indexed by the count itself, so it must reach 52.
  for (const int n : {1, 2, 3, 5, 11, 21, 52}) all.push_back({"takes " + std::to_string(n), t.Takes[std::size_t(n)], ""});
  return all;
}

TEST(CoachTexts, EveryLanguageTranslatesThemAndKeepsTheirMarks) {
  // Built without a translation, this holds the English texts that the comparisons below measure
  // against.
  const CoachTexts english;
  for (const LanguageName& language : LanguageChoices) {
    // An entry with an empty code names no language of its own to install, so there is nothing to
    // compare.
    if (*language.Code == '\0') continue;
    SCOPED_TRACE(language.Code);
    // Must come before TranslatedCoachTexts(), which reads the language installed at that moment.
    // ASSERT, since with another language in place the checks below would judge the wrong texts.
    ASSERT_EQ(InstallLanguage(language.Code), language.Code);
    const CoachTexts texts = TranslatedCoachTexts();
    for (const Text& text : AllTexts(texts)) {
      SCOPED_TRACE(text.Name);
      EXPECT_FALSE(text.Value.empty());
      EXPECT_EQ(MissingGlyphs(text.Value).size(), 0u) << text.Value;
      // Marks "12" looks for "%1" and then "%2". The order in the sentence is free, as languages
      // place names and figures differently.
      for (const char mark : text.Marks) EXPECT_NE(text.Value.find(std::string("%") + mark), std::string::npos) << text.Value;
    }
    // Each comparison must come out equal to en, so it tests both ways: English has to match the
    // defaults and any other language has to differ from them. A new language whose word for one
    // of these three samples is the same as the English one would fail here.
    const bool en = std::string(language.Code) == "en";
    EXPECT_EQ(texts.AllAlike == english.AllAlike, en);
    EXPECT_EQ(texts.Marks[4] == english.Marks[4], en);
    EXPECT_EQ(texts.Ranks[9] == english.Ranks[9], en);
    // A count in the text of what a card takes.
    EXPECT_NE(texts.Takes[7].find('7'), std::string::npos) << texts.Takes[7];
    // A percent sign left over would mean that the count's placeholder was not replaced.
    EXPECT_EQ(texts.Takes[7].find('%'), std::string::npos) << texts.Takes[7];
  }
  // The installed language is shared by the whole process, so English is put back for the tests
  // that follow. The last check shows that it really replaced the language of the loop's last
  // round.
  InstallLanguage("en");
  EXPECT_EQ(TranslatedCoachTexts().Takes[5], "takes 5 cards");
}

}  // namespace
}  // namespace vuzla
