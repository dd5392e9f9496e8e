/*
 * Empties a GameMedia slot by slot: blank surfaces replace the pictures, the optional fonts are
 * reset and the waves are released by slot number.
 */
#include "app/GameMedia.h"

namespace vuzla {

void ReleaseInShutdownOrder(GameMedia& media) {
  const auto release = [&media](SoundSlot slot) { media.Sounds.ReleaseWave(SlotNumber(slot)); };
  media.BackgroundSurface = Surface();
  media.CursorSurface = Surface();
  media.HandFont.reset();
  media.DigitFont.reset();
  // Entry 11 is never loaded, so the loop stops at LoadedScoreFonts and leaves it alone.
  for (int entry = 0; entry < LoadedScoreFonts; ++entry) media.ScoreFonts[entry].reset();
  media.CardBackSurface = Surface();
  for (Surface& face : media.CardFaceSurfaces) face = Surface();
  media.ScorePageSurface = Surface();
  release(SoundSlot::CardFlip);
  media.DeluxeFont.reset();
  for (SoundSlot slot : {SoundSlot::CardFlip2, SoundSlot::CardFlip3, SoundSlot::Sign1,
                         SoundSlot::Sign2, SoundSlot::Sign3, SoundSlot::Shuffle,
                         SoundSlot::Intro, SoundSlot::LoseGame, SoundSlot::WinGame, SoundSlot::Bonus}) {
    release(slot);
  }
}

}  // namespace vuzla
