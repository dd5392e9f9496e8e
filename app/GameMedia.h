#pragma once
// Every picture, font and sound the game draws or plays, owned by one record from
// loading until Shutdown releases them.

#include <array>
#include <optional>

#include "coach/CoachTexts.h"
#include "match/TableTexts.h"
#include "media/BitmapFont.h"
#include "media/Sound.h"
#include "media/Surface.h"
#include "rules/Cards.h"
#include "rules/Services.h"

namespace vuzla {

// Entries 0 to 10 are loaded; entry 11 exists but stays empty.
inline constexpr int ScoreFontEntries = 12;
inline constexpr int LoadedScoreFonts = 11;

struct GameMedia {
  Surface BackgroundSurface;
  Surface CardBackSurface;
  std::array<Surface, CardCount> CardFaceSurfaces;
  Surface ScorePageSurface;
  Surface HorzLineSurface1;
  Surface VertLineSurface;
  Surface HorzLineSurface2;
  Surface HorzLineSurface3;
  Surface CursorSurface;

  // Font objects are made on first use; an empty one has never been loaded.
  std::optional<BitmapFont> HandFont;
  std::optional<BitmapFont> DigitFont;
  std::optional<BitmapFont> DeluxeFont;
  std::array<std::optional<BitmapFont>, ScoreFontEntries> ScoreFonts;

  // The table's texts in the player's language (English unless the program sets them).
  TableTexts Texts;
  CoachTexts CoachWords;  // the coach's, likewise

  // One slot per SoundSlot, numbered as that enumeration counts.
  Sound Sounds{SoundSlotCount};
};

// The slot number of a sound in GameMedia::Sounds.
constexpr int SlotNumber(SoundSlot slot) { return static_cast<int>(slot); }

// Empties the slots in the order the game lets go of them when it ends: the table
// pictures and fonts first, the sounds last. The ruled lines of the score page are
// not among them; they go with the process.
void ReleaseInShutdownOrder(GameMedia& media);

}  // namespace vuzla
