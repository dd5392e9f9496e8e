/*
 * Turns the 1024 x 768 design table into pixel positions, jitters and step counts on the 800 x 600
 * picture. The shorter SetTableLayout looks up the rule set's hand size and passes it to the
 * longer one, which sets the animation steps, then the places, and last moves short hands.
 */
#include "match/Layout.h"

#include <cmath>

namespace vuzla {

// Halves go to the even neighbour under the default rounding mode: 80 gives 62.5 and so 62, 560
// gives 437.5 and so 438.
int Scaled(int designValue) { return static_cast<int>(std::lrint(designValue * 0.78125)); }

void SetAnimationSteps(Layout& layout, const Settings& settings) {
  // SlowAnimation wins when both are set. Other moves take half the steps: 20, 5 or 10.
  const int steps = settings.SlowAnimation ? 40 : settings.FastAnimation ? 10 : 20;
  // A card in flight keeps its speed, as AimAtTarget reads the steps only when a move starts.
  layout.PileSteps = steps;
  layout.VuzlaStepsX = layout.VuzlaStepsY = steps;
  layout.MoveSteps = steps / 2;
}

void SetTableLayout(Layout& layout, const Settings& settings) {
  SetTableLayout(layout, settings, RuleBookOf(settings.Rules).HandSize);
}

void SetTableLayout(Layout& layout, const Settings& settings, int handSize) {
  Layout& l = layout;
  SetAnimationSteps(l, settings);

  l.PileX = Scaled(600);
  l.WePileY = Scaled(520);
  l.TheyPileY = Scaled(20);
  l.PileJitterX = l.PileJitterY = Scaled(10);

  l.WeVuzlaY = Scaled(460);
  l.TheyVuzlaY = Scaled(80);
  l.WeVuzlaJitterY = l.TheyVuzlaJitterY = Scaled(10);
  l.WeVuzlaPileX = l.TheyVuzlaPileX = l.PileX;
  l.WeVuzlaPileJitterX = l.WeVuzlaPileJitterY = Scaled(10);
  l.TheyVuzlaPileJitterX = l.TheyVuzlaPileJitterY = Scaled(10);
  l.WeVuzlaPileY = l.WePileY;
  l.TheyVuzlaPileY = l.TheyPileY;

  // SendCard divides by this while dealing, so it must not be zero.
  l.DealStepDivisor = 1;
  // Scales to 8: a card lands once it is within 8 pixels of its target on both axes.
  l.ArriveToleranceX = l.ArriveToleranceY = Scaled(10);

  l.PlayX = Scaled(200);
  l.PlayJitterX = Scaled(26);
  l.PlayY = Scaled(260);
  l.PlayJitterY = Scaled(20);
  l.TableDealX = Scaled(200);
  l.TableDealJitterX = Scaled(16);
  l.TableDealY = Scaled(260);
  l.TableDealJitterY = Scaled(10);

  l.Hand0X = l.Hand0HomeX = Scaled(85);
  l.Hand0Spacing = l.Hand0HomeSpacing = Scaled(42);
  l.Hand0Y = l.Hand0HomeY = Scaled(540);
  l.Hand1X = Scaled(400);
  l.Hand1Y = Scaled(190);
  l.Hand1Spacing = Scaled(20);
  l.TopHandX = Scaled(150);
  l.TopHandSpacing = Scaled(20);
  l.TopHandY = Scaled(15);
  l.Hand3X = Scaled(10);
  l.Hand3Y = Scaled(190);
  l.Hand3Spacing = Scaled(20);

  l.DeckX = Scaled(820);
  l.DeckShift = Scaled(10);
  l.DeckStep = 1;
  l.DeckY = Scaled(300);
  l.ManaFromX = l.ManaBackX = Scaled(830);
  l.ManaFromY = l.ManaBackY = Scaled(300);
  l.ManaX = Scaled(800);
  l.ManaY = Scaled(270);
  // Not rounded: 11.71875 and 8.59375 pixels, where Scaled would give 12 and 9.
  l.ReturnedJackStepX = 15 * 0.78125f;
  l.ReturnedJackStepY = 11 * 0.78125f;


  l.ScoreTableX = l.ScoreTotalX = l.ScoreResultX = Scaled(350);
  l.ScoreTableY = Scaled(120);
  l.ScoreRowStep = Scaled(40);
  l.ScoreTotalY = Scaled(560);
  l.ScoreResultY = Scaled(600);
  l.ScorePageX = Scaled(200);
  l.ScorePageY = Scaled(5);
  // The clock's place is already in picture pixels, so it is not scaled.
  l.ClockX = 700;
  l.ClockY = 570;

  // Must follow the general values, which it overwrites with picture pixels: Hand0X goes from 66
  // to 96.
  if (ShortHands(handSize)) {  // the hands move in towards the centre
    l.Hand0HomeX = l.Hand0X = 96;
    l.TopHandX = 125;
    l.Hand1Y = l.Hand3Y = 156;
  }
}

}  // namespace vuzla
