// The table's texts in every language: each can be drawn with the font sheets, and the
// score page keeps every text on its card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Layout.h"
#include "media/Glyphs.h"
#include "setup/Language.h"
#include "setup/TableTexts.h"
#include "tests/rules/MatchBuilder.h"

namespace vuzla {
namespace {

// Gathers one language's texts into a single list for the glyph check. Single fields are named one
// by one, so a text added to the structures stays unchecked until it is added here; the arrays are
// appended whole.
std::vector<std::string> AllTexts(const TableTexts& t) {
  const ScorePageWords& p = t.ScorePage;
  std::vector<std::string> all{p.We, p.They, p.Cards, p.Aces, p.Honours, p.Jacks, p.Specials,
                               p.VuzlaBonus, p.PishtiBonus, p.ZingBonus, p.WeWon, p.WeLost,
                               t.Paused, t.ClickToGoOn, t.VuzlaBonus, t.PishtiBonus, t.ZingBonus,
                               t.JackVuzlaBonus, t.JackPishtiBonus, t.JackZingBonus, t.ScoreStrip};
  all.insert(all.end(), t.CardCount.begin(), t.CardCount.end());
  all.insert(all.end(), t.Strengths.begin(), t.Strengths.end());
  const MenuTexts& m = t.Menu;
  all.insert(all.end(), {m.Title, m.NewMatch, m.Options, m.Rules, m.Statistics, m.SoundOn, m.SoundOff, m.Volume,
                         m.FullScreenOn, m.FullScreenOff, m.Quit, m.Question, m.MatchLost, m.StartNewMatch,
                         m.KeepPlaying});
  all.insert(all.end(), m.Speeds.begin(), m.Speeds.end());
  return all;
}

// Puts a space after each character, so that a failure shows the missing ones apart; no missing
// characters give an empty string, which is what the test compares with.
std::string Utf8(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) out += QString::fromUcs4(&c, 1).toStdString() + " ";
  return out;
}

TEST(TableTexts, EveryTextOfEveryLanguageHasItsCellsInTheFontSheets) {
  for (const LanguageName& language : LanguageChoices) {
    if (*language.Code == '\0') continue;
    SCOPED_TRACE(language.Code);
    // The installed language decides what TranslatedTableTexts returns, so it must be in place
    // first. Any other code coming back ends the test, since the texts would belong to another
    // language.
    ASSERT_EQ(InstallLanguage(language.Code), language.Code);
    const TableTexts texts = TranslatedTableTexts();
    for (const std::string& text : AllTexts(texts)) {
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(Utf8(MissingGlyphs(text)), "") << "no cell for these characters of \"" << text << "\"";
    }
    // English text left in place would pass the glyph check, so one known word stands for the
    // table here and another for the menu below.
    if (std::string(language.Code) != "en") {
      EXPECT_NE(texts.ScorePage.Cards, "Cards") << "the table is not translated";
    }
    // Three figures for the strip: a percent sign left over means a placeholder that was not
    // filled.
    EXPECT_EQ(WithFigures(texts.ScoreStrip, {34, 51, 150}).find('%'), std::string::npos);
    // The figure must land exactly where the placeholder stood: with %1 at index 8, "100" is found
    // at index 8.
    EXPECT_EQ(WithFigures(texts.Menu.Volume, {100}).find("100"), texts.Menu.Volume.find("%1"));
    EXPECT_EQ(WithFigures(texts.Menu.MatchLost, {3, 33}).find("%"), std::string::npos);
    if (std::string(language.Code) != "en") {
      EXPECT_NE(texts.Menu.Quit, "Quit") << "the menu is not translated";
    }
  }
  // The language stays installed after the loop, so English is put back before its plurals are
  // read. CardCount is indexed by the number of cards, and 1 takes the singular.
  InstallLanguage("en");
  EXPECT_EQ(TranslatedTableTexts().CardCount[3], "3 cards");
  EXPECT_EQ(TranslatedTableTexts().CardCount[1], "1 card");
}

// The card of the score page as the table shows it (the picture's own test checks that
// this area is paper), and the places of the figures' last digits in English.
constexpr int CardLeft = 179, CardRight = 548, CardTop = 10, CardBottom = 576;
constexpr int Advance = ScoreCharacterAdvance;

TEST(TableTexts, TheScorePageKeepsEveryTextOnTheCardAndTheFiguresUnderTheRules) {
  Layout layout;
  SetTableLayout(layout, DefaultDialogSettings());
  const ScorePagePlace place{layout.ScoreTableX, layout.ScoreTableY,  layout.ScoreRowStep,
                             layout.ScoreTotalX, layout.ScoreTotalY, layout.ScoreResultX,
                             layout.ScoreResultY};
  // A decided match: five deals in the history, wide figures in every row.
  const auto decided = [](bool weWin, RuleSet set) {
    MatchRules rules;
    rules.Book = RuleBookOf(set);
    MatchBuilder match(rules);
    match.Target(150);
    // Four even deals bring both sides to 100, short of the 150 target; the fifth makes it 225 to
    // 125, so only the winner passes it.
    for (int deal = 0; deal < 4; ++deal) match.DealPoints(25, 25).CloseDeal();
    match.DealPoints(weWin ? 125 : 25, weWin ? 25 : 125).CloseDeal();
    for (const ScoreRow row : {CardsRow, AcesRow, HonoursRow, SpecialsRow, BonusRow})
      match.ScoreRow(row, 26, 120);
    return match.Build();
  };

  // The end of each figure in English: the language's page must put it at the same place.
  const auto figureEnds = [&](const ScorePageText& page) {
    std::vector<int> ends;
    // X plus one advance per character is the end of the text, so a line two characters longer
    // than English must start two advances further left to end at the same place.
    for (int i = 1; i < 6; ++i)
      ends.push_back(page.Lines[i].X + Advance * CharacterCount(page.Lines[i].Text));
    return ends;
  };

  for (const char* language : {"el", "tr", "sr", "sq", "sr@latin"}) {
    for (const RuleSet set : RuleSets) {
      for (const bool weWin : {true, false}) {
        SCOPED_TRACE(std::string(language) + " " + RuleSetNames[std::size_t(set)] + (weWin ? " won" : " lost"));
        const Match score = decided(weWin, set);
        // Makes sure the built match is decided as intended, as the result line compared at the
        // end depends on it.
        ASSERT_EQ(score.Result(), weWin ? MatchResult::WeWon : MatchResult::WeLost);
        // The English page is drawn before the other language is installed, and serves as the
        // reference for line count, heights and figure ends.
        InstallLanguage("en");
        const ScorePageText english = DrawScorePage(score, place);
        ASSERT_EQ(InstallLanguage(language), language);
        const ScorePageWords words = TranslatedTableTexts().ScorePage;
        const ScorePageText page = DrawScorePage(score, place, words);
        // Lines are compared by index below, so a differing count ends the test here.
        ASSERT_EQ(page.Count, english.Count);
        for (int i = 0; i < page.Count; ++i) {
          const ScoreText& line = page.Lines[i];
          SCOPED_TRACE(line.Text);
          EXPECT_EQ(MissingGlyphs(line.Text), U"");
          EXPECT_GE(line.X, CardLeft);
          EXPECT_LE(line.X + Advance * CharacterCount(line.Text), CardRight);
          EXPECT_GE(line.Y, CardTop);
          // 27 is the height of a font cell, so the lowest line that still fits starts at 549.
          EXPECT_LE(line.Y + 27, CardBottom);
          EXPECT_EQ(line.Y, english.Lines[i].Y);
        }
        EXPECT_EQ(figureEnds(page), figureEnds(english));
        // The last line is the result.
        EXPECT_NE(page.Lines[page.Count - 1].Text, english.Lines[page.Count - 1].Text)
            << "the result is translated";
      }
    }
  }
  InstallLanguage("en");
}

}  // namespace
}  // namespace vuzla
