// A deal's number deals the deal again: the first deal of a match and the later ones,
// in every rule set, returned opening jacks among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/DealByNumber.h"
#include "media/Sound.h"
#include "rules/AtStrength.h"
#include "tools/sim/Simulator.h"

namespace vuzla {
namespace {

Settings SettingsFor(const char* variant, int players) {
  sim::SimOptions options;
  options.Variant = variant;
  options.Players = players;
  return sim::SettingsFor(options);
}

// The game's own services on a clock that moves 1000/60 ms a frame.
struct ClockedServices final : GameServices {
  using GameServices::GameServices;
  std::uint32_t TickCount() override { return Now; }
  std::uint32_t Now = 0;
};

// A game on those services, driven frame by frame; the human plays its top card and
// goes on from every score page.
struct Table {
  Table(const Settings& settings, std::uint64_t seed)
      : Services(seed, Silence, nullptr), Play(settings, Services, StrengthSeed(seed)) {}

  void Frame() {
    const TableModel& t = Play.table();
    int x = 0, y = 0;
    bool press = t.GameState == GameState::EndOfMatch;
    if (t.AwaitingHuman && !t.HumanChose) {
      for (int i = HandSlots - 1; i >= 0; --i) {
        const CardSprite& card = t.SeatHand[0][i];
        if (!card.Visible || card.Moving) continue;
        x = card.HomeX + card.Width / 2;
        y = card.HomeY + card.Height / 2;
        press = true;
        break;
      }
    }
    Play.HandleClick(x, y, press, false);
    Play.MatchStep();
    Play.LaunchClickedCard();
    clockMs += 1000.0 / 60.0;
    Services.Now = static_cast<std::uint32_t>(std::floor(clockMs));
  }
  // Frames until the next deal is open for its first card.
  void PlayToTheNextOpening() {
    bool left = !Play.match().InPlay();  // the deal in play, if any, has ended
    for (long frame = 0; frame < sim::DealFrameLimit; ++frame) {
      Frame();
      left = left || !Play.match().InPlay();
      if (left && Play.match().InPlay() && Play.table().GameState == GameState::NormalPlay &&
          Play.match().PlayedThisRound() == 0 && !Play.AnyCardMoving()) {
        return;
      }
    }
    ADD_FAILURE() << "no deal opened";
  }

  Sound Silence{SoundSlotCount};
  ClockedServices Services;
  Game Play;
  double clockMs = 0;
};

// What makes a deal the deal: every card's place, the first seat, the opening as laid.
void ExpectSameDeal(const Game& a, const Game& b) {
  const Match& x = a.match();
  const Match& y = b.match();
  EXPECT_TRUE(std::ranges::equal(x.Stock(), y.Stock()));
  EXPECT_EQ(x.FirstSeat(), y.FirstSeat());
  EXPECT_EQ(x.Turn(), y.Turn());
  EXPECT_EQ(x.JacksReturned(), y.JacksReturned());
  for (int seat = 0; seat < x.Rules().PlayerCount; ++seat) EXPECT_TRUE(std::ranges::equal(x.HandOf(seat), y.HandOf(seat)));
  EXPECT_TRUE(std::ranges::equal(x.Table(), y.Table()));
  for (int i = 0; i < 4; ++i) {  // where the opening cards landed
    EXPECT_EQ(a.table().TableSprites[i].X, b.table().TableSprites[i].X) << i;
    EXPECT_EQ(a.table().TableSprites[i].Y, b.table().TableSprites[i].Y) << i;
  }
}

TEST(DealByNumber, EachDealOfAMatchIsDealtAgainFromItsNumber) {
  struct Case {
    const char* Variant;
    int Players;
    std::uint64_t Seed;
  };
  const Case cases[] = {{"vuzla", 4, 3}, {"vuzla", 2, 5}, {"pishti", 4, 8}, {"pishti", 2, 17},
                       {"zing", 4, 2024}, {"zing", 2, 99}};
  int firstSeatsGiven = 0;
  int jacksReturned = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Variant);
    const Settings settings = SettingsFor(c.Variant, c.Players);
    Table match(settings, c.Seed);
    match.Play.StartMatch();
    for (int deal = 0; deal < 3; ++deal) {
      match.PlayToTheNextOpening();
      const std::optional<DealNumber> number = DealNumberOf(match.Play);
      ASSERT_TRUE(number);
      EXPECT_EQ(number->FirstSeat < 0, deal == 0) << "only the first deal draws its first seat";
      firstSeatsGiven += number->FirstSeat >= 0;
      jacksReturned += match.Play.match().JacksReturned();
      const std::optional<DealNumber> read = ParseDealNumber(*DealNumberText(*number));
      ASSERT_EQ(read, number);

      Table again(SettingsForDeal(DefaultDialogSettings(), *read), 12345);
      StartAtDeal(again.Play, again.Services, *read);
      again.PlayToTheNextOpening();
      ExpectSameDeal(match.Play, again.Play);
      EXPECT_EQ(DealNumberOf(again.Play), number);
    }
  }
  EXPECT_GT(firstSeatsGiven, 0);
  EXPECT_GT(jacksReturned, 0);
}

// The first deal of a seeded game is dealt as it always was: the game's seed is its seed.
TEST(DealByNumber, TheFirstDealIsDealtFromTheGamesOwnSeed) {
  Table match(SettingsFor("vuzla", 4), 777);
  match.Play.StartMatch();
  EXPECT_EQ(match.Play.dealRecording().Seed, 777u);
}

}  // namespace
}  // namespace vuzla
