// The review at the table: the deal's plays followed as they are made, R on the score
// page opens the review, and its pages lay the costliest positions on the table.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/TableReview.h"
#include "coach/Review.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

void UntilScorePage(TestTable& table) {
  for (int i = 0; i < 40000 && table.game.table().GameState != GameState::EndOfMatch; ++i)
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
  ASSERT_EQ(table.game.table().GameState, GameState::EndOfMatch);
}

// Frames as the game's loop runs them on the score page: only while the frame asks for
// them (no input comes), until it asks no more; the last one shows the review.
void UntilReviewed(TestTable& table) {
  ASSERT_EQ(table.Step(), FrameResult::Composed);  // the frame of the key
  for (int i = 0; i < 3000 && table.frame.NextChange(false).EveryFrame; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(table.Step(), FrameResult::Composed);
  }
  ASSERT_FALSE(table.frame.NextChange(false).EveryFrame);
  ASSERT_NE(table.frame.Review().Result(), nullptr);
}

bool HasColour(const FramePicture& picture, std::uint32_t colour) {
  for (const AidMark& mark : picture.Aids)
    if (mark.Text.empty() && mark.Colour == colour) return true;
  return false;
}

bool Writes(const FramePicture& picture, const std::string& text) {
  for (const AidMark& mark : picture.Aids)
    if (mark.Text == text) return true;
  return false;
}

TEST(TableReview, TheDealAsPlayedIsRecordedAndReviewedFromTheScorePage) {
  TestTable table(6, DefaultDialogSettings());
  // Before the deal is over there is nothing to review.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
  table.host.TapKey(ReviewKey);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_FALSE(table.frame.Review().Open());

  UntilScorePage(table);
  const TableReview& review = table.frame.Review();
  ASSERT_TRUE(review.Recorded());
  // The record plays the deal again to the match the score page shows.
  const DealRecord& record = review.Record();
  EXPECT_EQ(static_cast<int>(record.Plays.size()), 48);
  Match replayed = record.Start;
  for (const Move& move : record.Plays) ASSERT_TRUE(replayed.TryPlayCard(move.Seat, move.Card).Played());
  EXPECT_EQ(replayed, table.game.match());
  EXPECT_TRUE(Writes(table.frame.Picture(), table.media.CoachWords.ReviewButton + " R"));

  table.host.TapKey(ReviewKey);
  UntilReviewed(table);
  ASSERT_TRUE(review.Open());
  const DealReview& result = *review.Result();
  const std::optional<DealReview> expected = ReviewDeal(record, 0);
  ASSERT_TRUE(expected);
  ASSERT_EQ(result.Plays.size(), expected->Plays.size());
  EXPECT_EQ(result.Costliest, expected->Costliest);
  EXPECT_TRUE(Writes(table.frame.Picture(), table.media.CoachWords.ReviewTitle));
  // The costliest play's line, with its mark.
  const ReviewedPlay& costliest = expected->Plays[static_cast<std::size_t>(expected->Costliest[0])];
  const std::string line = MarkText(costliest.Mark, table.media.CoachWords) + ": " + ReviewLineText(costliest, table.media.CoachWords);
  bool shown = false;
  for (const AidMark& mark : table.frame.Picture().Aids) shown = shown || (!mark.Text.empty() && line.find(mark.Text) == 0);
  EXPECT_TRUE(shown) << line;
  ASSERT_GE(result.CostliestCount, 1) << "a deal played by its first card loses something";

  // Each costly position on the table: the hand as it stood, the better card framed.
  for (int k = 0; k < result.CostliestCount; ++k) {
    table.host.Click({400, 300});
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    ASSERT_EQ(review.Page(), k + 1);
    const ReviewedPlay& play = result.Plays[static_cast<std::size_t>(result.Costliest[static_cast<std::size_t>(k)])];
    const TableDrawing& drawn = table.frame.Picture().Table;
    EXPECT_FALSE(drawn.ScorePageShown);
    const int handCards = static_cast<int>(play.Before.HandOf(0).size());
    ASSERT_GE(drawn.CardCount, handCards);
    for (int i = 0; i < handCards; ++i)
      EXPECT_EQ(drawn.Cards[static_cast<std::size_t>(drawn.CardCount - handCards + i)].CardId, play.Before.HandOf(0)[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(HasColour(table.frame.Picture(), HintColour));
    EXPECT_FALSE(Writes(table.frame.Picture(), table.media.Texts.ClickToGoOn)) << "the score page's marks are gone";
    EXPECT_EQ(HasColour(table.frame.Picture(), PlayedColour), play.Played != play.Best);
  }
  // After the last page the score page is back, and the clicks started no deal.
  table.host.Click({400, 300});
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_FALSE(review.Open());
  EXPECT_TRUE(table.frame.Picture().Table.ScorePageShown);
  EXPECT_EQ(table.game.table().GameState, GameState::EndOfMatch);
  // Opened again, it is the same review at once.
  table.host.TapKey(ReviewKey);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  ASSERT_NE(review.Result(), nullptr);
  EXPECT_EQ(review.Result()->Costliest, expected->Costliest);
  table.host.TapKey(ReviewKey);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_FALSE(review.Open());
  // The next click goes on to the next deal, which starts a new record.
  table.host.Click({400, 300});
  for (int i = 0; i < 2000 && table.game.table().GameState == GameState::EndOfMatch; ++i) ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_NE(table.game.table().GameState, GameState::EndOfMatch);
}

}  // namespace
}  // namespace vuzla::test
