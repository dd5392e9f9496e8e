// Card motion: straight moves over a fixed number of frames, one step a frame,
// in 32-bit floats exactly as the steps are written (X := DirX * SpeedX + X).
#include <cmath>
#include <utility>

#include "match/Game.h"

namespace vuzla {

namespace {

int SignOf(float difference) { return (difference > 0.0f) - (difference < 0.0f); }

void OneStep(CardSprite& card) {
  card.X = static_cast<float>(card.DirX) * card.SpeedX + card.X;
  card.Y = static_cast<float>(card.DirY) * card.SpeedY + card.Y;
}

// Directions and speeds towards the card's target, over steps frames on each axis.
void AimAtTarget(CardSprite& card, float stepsX, float stepsY) {
  card.Moving = true;
  card.DirX = SignOf(card.TargetX - card.X);
  card.DirY = SignOf(card.TargetY - card.Y);
  card.SpeedX = std::fabs(card.TargetX - card.X) / stepsX;
  card.SpeedY = std::fabs(card.TargetY - card.Y) / stepsY;
}

}  // namespace

void Game::SendCard(CardSprite& card, int x, int y) {
  card.TargetX = static_cast<float>(x);
  card.TargetY = static_cast<float>(y);
  float steps = static_cast<float>(layout_.MoveSteps);
  if (table_.GameState == GameState::DealingCards) {
    steps = steps / static_cast<float>(layout_.DealStepDivisor);
  }
  AimAtTarget(card, steps, steps);
}

void Game::SendIfIdle(CardSprite& card, int x, int y) {
  if (AnyCardMoving()) return;
  PlayFlipSound();
  SendCard(card, x, y);
}

void Game::PlayCard(CardSprite& card) {
  if (AnyCardMoving()) return;
  PlayFlipSound();
  const double r1 = DrawUnit();
  const double r2 = DrawUnit();
  const int y = layout_.PlayY + static_cast<int>(r2 * layout_.PlayJitterY);
  const int x = layout_.PlayX + static_cast<int>(r1 * layout_.PlayJitterX);
  SendCard(card, x, y);
}

// The card is not put onto its target: it stays where the last step left it, up
// to the tolerance short of it, and the next record of the card takes that place.
void Game::ArriveIfClose(CardSprite& card) {
  if (!card.Moving) return;
  if (std::fabs(card.X - card.TargetX) <= static_cast<float>(layout_.ArriveToleranceX) &&
      std::fabs(card.Y - card.TargetY) <= static_cast<float>(layout_.ArriveToleranceY)) {
    card.Moving = false;
    OnArrival(card);
  }
}

void Game::StepCard(CardSprite& card) {
  if (!card.Moving) return;
  OneStep(card);
  ArriveIfClose(card);
}

void Game::StepTableCards() {
  for (int i = 0; i < table_.TableCount; ++i) {
    if (table_.TableSprites[i].Moving) OneStep(table_.TableSprites[i]);
  }
  // All cards of a pile move start together with the same step count; the last
  // one stands for all.
  if (table_.TableCount > 0) ArriveIfClose(table_.TableSprites[table_.TableCount - 1]);
}

void Game::MoveTableToPile(int px, int py) {
  if (AnyCardMoving()) return;
  PlaySignSound();
  const float steps = static_cast<float>(layout_.PileSteps);
  for (int i = 0; i < table_.TableCount; ++i) {
    CardSprite& card = table_.TableSprites[i];
    card.FaceUp = false;
    card.TargetX = static_cast<float>(static_cast<int>(DrawUnit() * layout_.PileJitterX) + px);
    card.TargetY = static_cast<float>(static_cast<int>(DrawUnit() * layout_.PileJitterY) + py);
    AimAtTarget(card, steps, steps);
  }
}

void Game::VuzlaMove(Team team) {
  if (AnyCardMoving()) return;
  PlaySignSound();
  auto& sprites = table_.TableSprites;
  // Index 0 becomes the capturing card (face up, to the fan), index 1 the lone
  // card it took (face down, to the pile).
  std::swap(sprites[0], sprites[1]);
  CardSprite& capturing = sprites[0];
  CardSprite& captured = sprites[1];
  capturing.FaceUp = true;
  captured.FaceUp = false;

  const bool we = team == Team::We;
  const TeamRules teamRules = RulesOf(rules_, team);
  const int slot = teamRules.VuzlaCount;
  const int fanY = we ? layout_.WeVuzlaY : layout_.TheyVuzlaY;
  const int fanJitterY = we ? layout_.WeVuzlaJitterY : layout_.TheyVuzlaJitterY;
  const int pileX = we ? layout_.WeVuzlaPileX : layout_.TheyVuzlaPileX;
  const int pileJitterX = we ? layout_.WeVuzlaPileJitterX : layout_.TheyVuzlaPileJitterX;
  const int pileY = we ? layout_.WeVuzlaPileY : layout_.TheyVuzlaPileY;
  const int pileJitterY = we ? layout_.WeVuzlaPileJitterY : layout_.TheyVuzlaPileJitterY;

  capturing.TargetY = static_cast<float>(static_cast<int>(DrawUnit() * fanJitterY) + fanY);
  captured.TargetX = static_cast<float>(static_cast<int>(DrawUnit() * pileJitterX) + pileX);
  captured.TargetY = static_cast<float>(static_cast<int>(DrawUnit() * pileJitterY) + pileY);
  if (slot < ShownVuzlaSlots) {
    capturing.TargetX = static_cast<float>(teamRules.VuzlaSlots[slot].TargetX);
  } else {
    // The fan has no place left to show this card: it goes face down onto the
    // pile with the card it took (RecordVuzla puts it there).
    capturing.FaceUp = false;
    capturing.TargetX = captured.TargetX;
    capturing.TargetY = captured.TargetY;
  }
  const float stepsX = static_cast<float>(layout_.VuzlaStepsX);
  const float stepsY = static_cast<float>(layout_.VuzlaStepsY);
  for (int i = 0; i < table_.TableCount; ++i) AimAtTarget(sprites[i], stepsX, stepsY);
}

bool Game::AnyCardMoving() const {
  for (const Hand& hand : table_.SeatHand) {
    for (int slot = 0; slot < HandSlots; ++slot) {
      if (hand[slot].Moving) return true;
    }
  }
  for (int i = 0; i < CardCount; ++i) {
    if (table_.DeckSprites[i].Moving) return true;
  }
  // The opening jack at index 3, or the whole pile, whose first card moves with it.
  return table_.TableSprites[0].Moving || table_.TableSprites[3].Moving;
}

void Game::PlayFlipSound() {
  const int k = static_cast<int>(DrawUnit() * 3);
  services_.PlayWave(static_cast<SoundSlot>(static_cast<int>(SoundSlot::CardFlip) + k));
}

void Game::PlaySignSound() {
  const int k = static_cast<int>(DrawUnit() * 3);
  services_.PlayWave(static_cast<SoundSlot>(static_cast<int>(SoundSlot::Sign1) + k));
}

}  // namespace vuzla
