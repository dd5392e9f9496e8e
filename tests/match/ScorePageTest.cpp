// The score page's texts and their places, on match values laid by the builder.
#include <gtest/gtest.h>

#include "match/ScorePage.h"
#include "rules/Match.h"
#include "tests/rules/MatchBuilder.h"

namespace vuzla {
namespace {


// Compares the lines DrawScorePage returns with written-out fonts, positions and texts. One match
// is laid with chosen scores; the others are new and differ in their rule set. The tests reach
// lines by index (heading, five score rows, history, totals, result), so a line added or moved
// shifts the checks after it.
TEST(ScorePageTest, TextsAndPositions) {
  const ScorePagePlace place{273, 94, 31, 273, 438, 273, 469};
  const Match m = MatchBuilder()
                      .ScoreRow(CardsRow, 27, 25)
                      .ScoreRow(AcesRow, 2, 2)
                      .ScoreRow(HonoursRow, 4, 11)
                      .ScoreRow(SpecialsRow, 3, 0)
                      .ScoreRow(BonusRow, 120, 0)  // longer than its field: written in full
                      .HistoryLine(40, 35)
                      .HistoryLine(22, 13)
                      .Totals(62, 148)
                      .Result(MatchResult::WeWon)
                      .Build();
  const ScorePageText page = DrawScorePage(m, place);
  struct Line {
    int font, x, y;
    const char* text;
  };
  // Rows step down by 31 from 94: the fifth score row is at 94 + 5 * 31 = 249, the newest history
  // line at 280. The x values lie left of 273 by 60 for the table, 40 for history and totals, 50
  // for the result.
  const Line expected[] = {
      {0, 213, 94, "  We       They   "},
      {1, 213, 125, "Cards 27   25"},
      {2, 213, 156, "Aces   2    2"},
      {3, 213, 187, "10JKQ  4   11"},
      {4, 213, 218, "2c-10d 3    0"},
      {5, 213, 249, "Vuzla 120    0"},
      {6, 233, 311, "     40   35"},  // the oldest line lowest
      {7, 233, 280, "     22   13"},  // the newest just under the table
      {9, 233, 438, "     62  148"},
      {10, 223, 469, "We Won!"},
  };
  // Must stop the test: the loop runs to the page's count, and a longer page would read past the
  // end of expected.
  ASSERT_EQ(page.Count, static_cast<int>(std::size(expected)));
  for (int i = 0; i < page.Count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(page.Lines[i].Font, expected[i].font);
    EXPECT_EQ(page.Lines[i].X, expected[i].x);
    EXPECT_EQ(page.Lines[i].Y, expected[i].y);
    EXPECT_EQ(page.Lines[i].Text, expected[i].text);
  }
}

TEST(ScorePageTest, LabelsFollowTheRuleSet) {
  const ScorePagePlace place{273, 94, 31, 273, 438, 273, 469};
  struct Case {
    RuleSet set;
    const char* honours;
    const char* bonus;
  };
  const Case cases[] = {{RuleSet::Vuzla, "10JKQ ", "Vuzla "}, {RuleSet::Pishti, "Jacks ", "Pisti "},
                        {RuleSet::Zing, "10JKQ ", "Zing  "}};
  for (const Case& c : cases) {
    Settings settings = DefaultDialogSettings();
    settings.Rules = c.set;
    const ScorePageText page = DrawScorePage(Match(MatchRulesOf(settings)), place);
    // The heading takes index 0, so 3 is the honours row and 5 the bonus row. Comparing just the
    // start leaves the scores out of it.
    EXPECT_TRUE(page.Lines[3].Text.starts_with(c.honours)) << page.Lines[3].Text;
    EXPECT_TRUE(page.Lines[5].Text.starts_with(c.bonus)) << page.Lines[5].Text;
  }
}

TEST(ScorePageTest, ResultTexts) {
  EXPECT_EQ(ResultText(MatchResult::WeWon), "We Won!");
  EXPECT_EQ(ResultText(MatchResult::WeLost), "We lost!");
  EXPECT_EQ(ResultText(MatchResult::None), "");
}

}  // namespace
}  // namespace vuzla
