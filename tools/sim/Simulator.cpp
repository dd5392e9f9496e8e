/*
 * Steps the game one frame at a time and cuts the run into deals. The constructor starts the
 * match, so frames can run at once. Each frame reads the table, makes up a mouse position and
 * button from it, passes them to the game and then moves the clock. PlayDeal repeats frames until
 * the table reaches EndOfMatch, where it rests until the next frame presses the button.
 */
#include "tools/sim/Simulator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "rules/AtStrength.h"
#include "tools/sim/Policy.h"

namespace vuzla::sim {

void SimServices::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

// Members are built in the header's declaration order, so services_ and policyRandom_ must stay
// declared above game_ and policy_, which receive them.
Simulator::Simulator(const SimOptions& options)
    : options_(options),
      settings_(SettingsFor(options)),
      services_(options.Seed),
      policyRandom_(PolicySeed(options.Seed)),
      policy_(MakeHumanPolicy(options, policyRandom_)),
      game_(settings_, BookOf(options), services_, StrengthSeed(options.Seed)) {
  if (options.We && options.Players == 4) game_.SeatComputer(2, *options.We);
  game_.StartMatch();
}

int Simulator::ChooseHumanOrdinal() { return DecideAtOnce(*policy_, game_.match(), 0); }

void Simulator::HumanPress(int& x, int& y, bool& press) {
  const TableModel& t = game_.table();
  const int slot = game_.SlotOfOrdinal(ChooseHumanOrdinal(), 0);
  if (slot < 0) return;
  const Hand& hand = t.SeatHand[0];
  const CardSprite& card = hand[slot];
  int right = card.HomeX + card.Width - 1;  // boxes are open: the last column inside
  for (int above = slot + 1; above < HandSlots; ++above) {
    if (hand[above].Visible) {
      right = std::min(right, hand[above].HomeX);  // x == HomeX is outside that box
      break;
    }
  }
  // With HomeX 100 and Width 71, an uncovered card gives (101 + 170) / 2 = 135; a visible
  // neighbour at 115 gives 108.
  x = (card.HomeX + 1 + right) / 2;
  y = card.HomeY + card.Height / 2;
  press = true;
}

void Simulator::RunFrame() {
  const TableModel& t = game_.table();
  int x = 0;
  int y = 0;
  bool press = false;
  if (t.GameState == GameState::EndOfMatch) {
    press = true;  // the score page: a click starts the next deal
  } else if (t.AwaitingHuman && !t.HumanChose) {
    HumanPress(x, y, press);
  }
  game_.HandleClick(x, y, press, false);
  game_.MatchStep();
  game_.LaunchClickedCard();
  // The sum keeps its fraction and only the reading is floored: 16, 33, 50 ms.
  clockMs_ += 1000.0 / 60.0;
  services_.SetNow(static_cast<std::uint32_t>(std::floor(clockMs_)));
  ++totalFrames_;
}

std::optional<DealRecord> Simulator::PlayDeal() {
  const bool newMatch = game_.match().MatchOver();
  if (newMatch) {
    ++match_;
    dealInMatch_ = 0;
  }
  ++dealInMatch_;
  DealRecord record;
  record.Match = match_;
  record.Deal = dealInMatch_;
  record.Variant = options_.Variant;
  record.Players = options_.Players;

  const TableModel& t = game_.table();
  long frames = 0;
  // The test follows the frame because a later call starts with the table still at EndOfMatch.
  do {
    RunFrame();
    ++frames;
    if (frames == 1) {  // the deal has been laid out: its first seat and target
      record.FirstSeat = t.CurrentSeat;
      record.Target = game_.match().MatchTarget();
    }
  } while (t.GameState != GameState::EndOfMatch && frames < DealFrameLimit);
  if (t.GameState != GameState::EndOfMatch) return std::nullopt;

  record.Frames = frames;
  FillScore(record, game_.match());
  return record;
}

}  // namespace vuzla::sim
