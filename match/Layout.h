#pragma once
// The layout constants of the table: positions, spacings, jitters and step counts.
// Most are design values for a 1024 x 768 table scaled by 0.78125 to the 800 x 600
// picture, taken to the nearest integer with halves going to the even neighbour.

#include "rules/Settings.h"

namespace vuzla {

struct Layout {
  // captured piles
  int PileX = 0, WePileY = 0, TheyPileY = 0;
  int PileJitterX = 0, PileJitterY = 0;
  int PileSteps = 0;
  // bonus captures: the capturing card's fan and the captured card's pile
  int WeVuzlaY = 0, WeVuzlaJitterY = 0;
  int WeVuzlaPileX = 0, WeVuzlaPileJitterX = 0, WeVuzlaPileY = 0, WeVuzlaPileJitterY = 0;
  int TheyVuzlaY = 0, TheyVuzlaJitterY = 0;
  int TheyVuzlaPileX = 0, TheyVuzlaPileJitterX = 0, TheyVuzlaPileY = 0, TheyVuzlaPileJitterY = 0;
  int VuzlaStepsX = 0, VuzlaStepsY = 0;
  // every other move
  int MoveSteps = 0;
  int DealStepDivisor = 0;
  int ArriveToleranceX = 0, ArriveToleranceY = 0;
  // where played and opening cards land
  int PlayX = 0, PlayJitterX = 0, PlayY = 0, PlayJitterY = 0;
  int TableDealX = 0, TableDealJitterX = 0, TableDealY = 0, TableDealJitterY = 0;
  // hands
  int Hand0X = 0, Hand0Spacing = 0, Hand0Y = 0;
  int Hand0HomeX = 0, Hand0HomeSpacing = 0, Hand0HomeY = 0;
  int Hand1X = 0, Hand1Y = 0, Hand1Spacing = 0;
  int TopHandX = 0, TopHandSpacing = 0, TopHandY = 0;
  int Hand3X = 0, Hand3Y = 0, Hand3Spacing = 0;
  // the stock and its turned-up bottom card
  int DeckX = 0, DeckShift = 0, DeckStep = 0, DeckY = 0;
  int ManaFromX = 0, ManaFromY = 0;
  int ManaX = 0, ManaY = 0;
  int ManaBackX = 0, ManaBackY = 0;
  float ReturnedJackStepX = 0.0f, ReturnedJackStepY = 0.0f;  // kept with their fractions
  // The card pictures' size, which is also the human's hit boxes. Set by the loader
  // from the card pictures; 98 x 153 (every shipped deck's cards) so that headless
  // play has the same hit boxes.
  int CardWidth = 98;
  int CardHeight = 153;
  // score page and clock
  int ScoreTableX = 0, ScoreTableY = 0, ScoreRowStep = 0;
  int ScoreTotalX = 0, ScoreTotalY = 0;
  int ScoreResultX = 0, ScoreResultY = 0;
  int ScorePageX = 0, ScorePageY = 0;
  int ClockX = 0, ClockY = 0;
};

// A design value for the 1024 x 768 table scaled to 800 x 600, halves to even.
int Scaled(int designValue);

// Hands of four cards or fewer are laid out nearer the centre of the table.
constexpr bool ShortHands(int handSize) { return handSize <= 4; }

// The frames a card's flight takes, from SlowAnimation and FastAnimation.
void SetAnimationSteps(Layout& layout, const Settings& settings);
// Fills every constant but the card size from the animation's speed and the size of the
// hands (by default the settings' rule set's).
void SetTableLayout(Layout& layout, const Settings& settings, int handSize);
void SetTableLayout(Layout& layout, const Settings& settings);

}  // namespace vuzla
