// Card motion: straight moves over a fixed number of frames, one step a frame,
// in 32-bit floats exactly as the steps are written (X := DirX * SpeedX + X).
#include <cmath>
#include <functional>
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
  SetMoving(card, true);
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
  const int x = Jittered(layout_.PlayX, layout_.PlayJitterX);
  const int y = Jittered(layout_.PlayY, layout_.PlayJitterY);
  SendCard(card, x, y);
}

// The card is not put onto its target: it stays where the last step left it, up
// to the tolerance short of it, and the next record of the card takes that place.
void Game::ArriveIfClose(CardSprite& card) {
  if (!card.Moving) return;
  if (std::fabs(card.X - card.TargetX) <= static_cast<float>(layout_.ArriveToleranceX) &&
      std::fabs(card.Y - card.TargetY) <= static_cast<float>(layout_.ArriveToleranceY)) {
    SetMoving(card, false);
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
    card.TargetX = static_cast<float>(Jittered(px, layout_.PileJitterX));
    card.TargetY = static_cast<float>(Jittered(py, layout_.PileJitterY));
    SetMoving(card, true);
    AimAtTarget(card, steps, steps);
  }
}

void Game::VuzlaMove(Team team) {
  if (AnyCardMoving()) return;
  PlaySignSound();
  auto& sprites = table_.TableSprites;
  // Index 0 becomes the capturing card (face up, to the fan), index 1 the lone
  // card it took (face down, to the pile).
  SwapTableRecords(0, 1);
  CardSprite& capturing = sprites[0];
  CardSprite& captured = sprites[1];
  capturing.FaceUp = true;
  captured.FaceUp = false;

  const bool we = team == Team::We;
  const auto& fan = we ? table_.WeVuzlaSlots : table_.TheyVuzlaSlots;
  const int slot = (we ? table_.WeBonusCount : table_.TheyBonusCount) - 1;  // shown on landing
  const int fanY = we ? layout_.WeVuzlaY : layout_.TheyVuzlaY;
  const int fanJitterY = we ? layout_.WeVuzlaJitterY : layout_.TheyVuzlaJitterY;
  const int pileX = we ? layout_.WeVuzlaPileX : layout_.TheyVuzlaPileX;
  const int pileJitterX = we ? layout_.WeVuzlaPileJitterX : layout_.TheyVuzlaPileJitterX;
  const int pileY = we ? layout_.WeVuzlaPileY : layout_.TheyVuzlaPileY;
  const int pileJitterY = we ? layout_.WeVuzlaPileJitterY : layout_.TheyVuzlaPileJitterY;

  capturing.TargetY = static_cast<float>(Jittered(fanY, fanJitterY));
  captured.TargetX = static_cast<float>(Jittered(pileX, pileJitterX));
  captured.TargetY = static_cast<float>(Jittered(pileY, pileJitterY));
  if (slot < ShownVuzlaSlots) {
    capturing.TargetX = static_cast<float>(fan[slot].TargetX);
  } else {
    // The fan has no place left to show this card: it goes face down onto the
    // pile with the card it took (RecordVuzla puts it there).
    capturing.FaceUp = false;
    capturing.TargetX = captured.TargetX;
    capturing.TargetY = captured.TargetY;
  }
  const float stepsX = static_cast<float>(layout_.VuzlaStepsX);
  const float stepsY = static_cast<float>(layout_.VuzlaStepsY);
  for (int i = 0; i < table_.TableCount; ++i) {
    SetMoving(sprites[i], true);
    AimAtTarget(sprites[i], stepsX, stepsY);
  }
}

bool Game::AnyCardMoving() const { return watchedMoving_ > 0; }

// Every move of the game involves one of these: a hand card, a stock card, the
// opening jack at table index 3, or the table pile, whose first card moves with it.
bool Game::IsWatched(const CardSprite& card) const {
  const std::less<const CardSprite*> before;
  auto within = [&](const CardSprite* first, int count) {
    return !before(&card, first) && before(&card, first + count);
  };
  for (const Hand& hand : table_.SeatHand) {
    if (within(hand.data(), HandSlots)) return true;
  }
  return within(table_.DeckSprites.data(), CardCount) || &card == &table_.TableSprites[0] ||
         &card == &table_.TableSprites[3];
}

void Game::SetMoving(CardSprite& card, bool moving) {
  if (card.Moving == moving) return;
  card.Moving = moving;
  if (IsWatched(card)) watchedMoving_ += moving ? 1 : -1;
}

void Game::SwapTableRecords(int a, int b) {
  auto& sprites = table_.TableSprites;
  const bool movingA = sprites[a].Moving;
  const bool movingB = sprites[b].Moving;
  SetMoving(sprites[a], false);
  SetMoving(sprites[b], false);
  std::swap(sprites[a], sprites[b]);
  SetMoving(sprites[a], movingB);
  SetMoving(sprites[b], movingA);
}

int Game::CountWatchedMoving() const {
  int count = 0;
  for (const Hand& hand : table_.SeatHand) {
    for (int slot = 0; slot < HandSlots; ++slot) count += hand[slot].Moving ? 1 : 0;
  }
  for (int i = 0; i < CardCount; ++i) count += table_.DeckSprites[i].Moving ? 1 : 0;
  return count + (table_.TableSprites[0].Moving ? 1 : 0) + (table_.TableSprites[3].Moving ? 1 : 0);
}

void Game::PlayFlipSound() { PlayOneOfThree(SoundSlot::CardFlip); }
void Game::PlaySignSound() { PlayOneOfThree(SoundSlot::Sign1); }

void Game::PlayOneOfThree(SoundSlot first) {
  const int k = static_cast<int>(MotionUnit() * 3);
  services_.PlayWave(static_cast<SoundSlot>(static_cast<int>(first) + k));
}

int Game::Jittered(int base, int jitter) { return base + static_cast<int>(MotionUnit() * jitter); }

}  // namespace vuzla
