#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/Scoring.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

constexpr int We = 0, They = 1;

class ScoringTest : public ::testing::Test {
 protected:

  // We takes the given cards plus plain cards up to weCount; They takes the rest.
  void SplitPack(std::vector<int> weCards, int weCount) {
    const std::vector<int> plain = PlainCards();
    for (int id : plain) {
      if (static_cast<int>(weCards.size()) == weCount) break;
      weCards.push_back(id);
    }
    rules.WeCapturedCount = 0;
    rules.TheyCapturedCount = 0;
    for (int id = 0; id < CardCount; ++id) {
      const bool ours = std::find(weCards.begin(), weCards.end(), id) != weCards.end();
      if (ours) {
        rules.WeCaptured[rules.WeCapturedCount++] = id;
      } else {
        rules.TheyCaptured[rules.TheyCapturedCount++] = id;
      }
    }
  }
  std::vector<int> PlainCards() const {  // ranks 3 to 9 and the twos but the two of clubs
    std::vector<int> plain;
    for (int id = 0; id < CardCount; ++id) {
      const int rank = RankOf(id);
      if (rank >= 2 && rank <= 9 && id != CardId(2, Clubs)) plain.push_back(id);
    }
    return plain;
  }

  RuleState rules;
  ScoreState score;
  Settings settings = DefaultDialogSettings();
};

const std::vector<int> ExampleCards = {CardId(10, Diamonds), CardId(2, Clubs), CardId(11, Clubs),
                                       CardId(11, Hearts), CardId(13, Spades), CardId(1, Clubs),
                                       CardId(1, Hearts), CardId(10, Hearts)};

TEST_F(ScoringTest, ExampleDealUnderVuzlaRules) {
  SplitPack(ExampleCards, 27);
  rules.WeVuzlaCount = 1;
  ScoreDeal(score, rules, settings);
  EXPECT_EQ(score.ScoreTable[SpecialsRow][We], 3);
  EXPECT_EQ(score.ScoreTable[HonoursRow][We], 4);
  EXPECT_EQ(score.ScoreTable[AcesRow][We], 2);
  EXPECT_EQ(score.ScoreTable[CardsRow][We], 27);
  EXPECT_EQ(score.ScoreTable[CardsRow][They], 25);
  EXPECT_EQ(score.ScoreTable[BonusRow][We], 10);
  EXPECT_EQ(score.WeDealPoints, 22);
  EXPECT_EQ(score.WeDealPoints + score.TheyDealPoints, 25 + 10);
}

TEST_F(ScoringTest, ExampleDealUnderPishtiRules) {
  settings.PishtiRules = true;
  SplitPack(ExampleCards, 27);
  rules.WeVuzlaCount = 1;
  ScoreDeal(score, rules, settings);
  EXPECT_EQ(score.ScoreTable[SpecialsRow][We], 5);
  EXPECT_EQ(score.ScoreTable[HonoursRow][We], 2);  // only the jacks
  EXPECT_EQ(score.ScoreTable[AcesRow][We], 2);
  EXPECT_EQ(score.WeDealPoints, 5 + 2 + 2 + 3 + 10);
  EXPECT_EQ(score.WeDealPoints + score.TheyDealPoints, 16 + 10);
}

TEST_F(ScoringTest, DealPointsAddUpForEveryRuleSetAndSplit) {
  struct Case {
    const char* variant;
    bool pishti;
    bool zing;
    int shared;
  };
  const Case cases[] = {{"vuzla", false, false, 25}, {"zing", false, true, 25}, {"pishti", true, false, 16}};
  for (const Case& c : cases) {
    settings.PishtiRules = c.pishti;
    settings.ZingRules = c.zing;
    for (const int weCount : {8, 20, 26, 27, 31}) {
      SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(weCount));
      SplitPack({}, weCount);
      rules.WeVuzlaCount = 2;
      rules.WeJackVuzlaCount = 1;
      rules.TheyVuzlaCount = 1;
      ScoreDeal(score, rules, settings);
      const int tie = weCount == 26 ? 3 : 0;  // nobody gets the 3 points on a tie
      EXPECT_EQ(score.WeDealPoints + score.TheyDealPoints, c.shared - tie + 30 + 10);
      EXPECT_EQ(score.ScoreTable[BonusRow][We], 30);
      EXPECT_EQ(score.ScoreTable[BonusRow][They], 10);
    }
  }
}

TEST_F(ScoringTest, RecomputesFromScratch) {
  SplitPack(ExampleCards, 27);
  ScoreDeal(score, rules, settings);
  score.ScoreTable[BonusRow][We] = 77;
  ScoreDeal(score, rules, settings);
  EXPECT_EQ(score.WeDealPoints, 12);
  EXPECT_EQ(score.ScoreTable[BonusRow][We], 0);
}

TEST_F(ScoringTest, CloseDealDecidesTheMatch) {
  struct Case {
    const char* what;
    int weTotal, theyTotal;  // after the deal, with target 150
    const char* result;
    bool matchOver;
    int target;
    bool historyReset;
    SoundSlot sound;
  };
  const Case cases[] = {
      {"we pass", 151, 140, "We Won!", true, 150, false, SoundSlot::WinGame},
      {"150 is not above 150", 150, 149, "", false, 150, false, SoundSlot::Intro},
      {"they pass", 100, 151, "We lost!", true, 150, false, SoundSlot::LoseGame},
      {"both pass", 160, 155, "", false, 250, true, SoundSlot::Intro},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestServices services;
    ScoreState s;
    s.MatchTarget = 150;
    s.WeTotal = 100;
    s.TheyTotal = 100;
    s.WeDealPoints = c.weTotal - 100;
    s.TheyDealPoints = c.theyTotal - 100;
    CloseDeal(s, services);
    EXPECT_EQ(s.ResultText, c.result);
    EXPECT_EQ(s.MatchOver, c.matchOver);
    EXPECT_EQ(s.MatchTarget, c.target);
    EXPECT_EQ(s.HistoryReset, c.historyReset);
    ASSERT_EQ(services.sounds.size(), 1u);
    EXPECT_EQ(services.sounds[0], c.sound);
    EXPECT_EQ(s.WeTotal, c.weTotal);
  }
}

TEST_F(ScoringTest, SixthDealFoldsTheHistory) {
  TestServices services;
  score.MatchTarget = 1000;
  for (int deal = 1; deal <= 6; ++deal) {
    score.WeDealPoints = deal;
    score.TheyDealPoints = 10 * deal;
    CloseDeal(score, services);
  }
  ASSERT_EQ(score.HistoryCount, 2);
  EXPECT_EQ(score.WeHistory[0], 1 + 2 + 3 + 4 + 5);  // the totals before the sixth deal
  EXPECT_EQ(score.TheyHistory[0], 150);
  EXPECT_EQ(score.WeHistory[1], 6);
  EXPECT_EQ(score.TheyHistory[1], 60);
}

TEST_F(ScoringTest, NewDealResetsAfterAWonMatchOrAClearedHistory) {
  settings.ZingRules = true;
  settings.TargetScore = 200;
  score = {};
  score.MatchOver = true;
  score.WeTotal = 210;
  score.HistoryCount = 3;
  score.MatchTarget = 200;
  ResetMatchAtNewDeal(score, settings);
  EXPECT_FALSE(score.MatchOver);
  EXPECT_EQ(score.WeTotal, 0);
  EXPECT_EQ(score.HistoryCount, 0);
  EXPECT_EQ(score.MatchTarget, 200);

  score.HistoryReset = true;
  score.HistoryCount = 4;
  score.WeTotal = 160;
  score.MatchTarget = 300;
  ResetMatchAtNewDeal(score, settings);
  EXPECT_FALSE(score.HistoryReset);
  EXPECT_EQ(score.HistoryCount, 0);
  EXPECT_EQ(score.WeTotal, 160);  // totals and the raised target stay
  EXPECT_EQ(score.MatchTarget, 300);
}

TEST_F(ScoringTest, MatchTargetIs150OrTheZingTarget) {
  settings.TargetScore = 500;
  SetMatchTarget(score, settings);
  EXPECT_EQ(score.MatchTarget, 150);
  settings.ZingRules = true;
  SetMatchTarget(score, settings);
  EXPECT_EQ(score.MatchTarget, 500);
}

TEST_F(ScoringTest, ScorePageTextsAndPositions) {
  const ScorePagePlace place{273, 94, 31, 273, 438, 273, 469};
  score.ScoreTable[CardsRow] = {27, 25};
  score.ScoreTable[AcesRow] = {2, 2};
  score.ScoreTable[HonoursRow] = {4, 11};
  score.ScoreTable[SpecialsRow] = {3, 0};
  score.ScoreTable[BonusRow] = {120, 0};  // longer than its field: written in full
  score.HistoryCount = 2;
  score.WeHistory[0] = 40;
  score.TheyHistory[0] = 35;
  score.WeHistory[1] = 22;
  score.TheyHistory[1] = 13;
  score.WeTotal = 62;
  score.TheyTotal = 148;
  score.ResultText = "We Won!";
  const ScorePageText page = DrawScorePage(score, settings, place);
  struct Line {
    int font, x, y;
    const char* text;
  };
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
  ASSERT_EQ(page.Count, static_cast<int>(std::size(expected)));
  for (int i = 0; i < page.Count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(page.Lines[i].Font, expected[i].font);
    EXPECT_EQ(page.Lines[i].X, expected[i].x);
    EXPECT_EQ(page.Lines[i].Y, expected[i].y);
    EXPECT_EQ(page.Lines[i].Text, expected[i].text);
  }
}

TEST_F(ScoringTest, ScorePageLabelsFollowTheRuleSet) {
  const ScorePagePlace place{273, 94, 31, 273, 438, 273, 469};
  struct Case {
    bool pishti, zing;
    const char* honours;
    const char* bonus;
  };
  const Case cases[] = {{false, false, "10JKQ ", "Vuzla "}, {true, false, "Jacks ", "Pisti "},
                        {false, true, "10JKQ ", "Zing  "}};
  for (const Case& c : cases) {
    settings.PishtiRules = c.pishti;
    settings.ZingRules = c.zing;
    const ScorePageText page = DrawScorePage(score, settings, place);
    EXPECT_TRUE(page.Lines[3].Text.starts_with(c.honours)) << page.Lines[3].Text;
    EXPECT_TRUE(page.Lines[5].Text.starts_with(c.bonus)) << page.Lines[5].Text;
  }
}

}  // namespace
}  // namespace vuzla
