#pragma once
// The table's motion as the presentation of the rules: every step of a deal that
// the match resolves is shown by flights of card sprites, waits and sounds. The
// motion draws random values of its own (a sound among three, a landing place
// within its jitter) from the same generator as the rules, in between the rules'
// draws; MotionDraws says how many each step takes, so that a match played
// straight on the rules can keep the generator where the framed flow has it.

#include "rules/Match.h"

namespace vuzla {

struct MotionDraws {
  static constexpr int BottomCardShown = 1;   // the flip sound as the bottom card turns up
  static constexpr int BottomJackPutBack = 1; // the flip sound as a turned jack goes back
  static constexpr int PerCardDealt = 1;      // the flip sound of each card to a hand
  static constexpr int PerOpeningCard = 3;    // its landing place on the table and its sound
  static constexpr int PerJackReturned = 1;   // the flip sound of an opening jack going back

  // A played card's flight (sound and landing place), the flight of what it took,
  // the next hands and the remainders.
  static int OfPlay(const PlayOutcome& outcome, const MatchRules& rules) {
    int draws = 3;
    if (outcome.Capture == Capture::Pile) draws += 1 + 2 * outcome.Taken;
    if (outcome.Capture == Capture::Bonus) draws += 4;
    if (outcome.NewHands) draws += PerCardDealt * rules.CardsPerRound();
    if (outcome.Remainders > 0) draws += 1 + 2 * outcome.Remainders;
    return draws;
  }
};

}  // namespace vuzla
