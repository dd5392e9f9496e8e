#pragma once
// Painting the table onto the back buffer: the engine lists the card pictures and the
// score page's texts, this copies them with the loaded pictures and fonts.

#include "app/GameMedia.h"
#include "match/Game.h"
#include "media/Surface.h"

namespace vuzla {

// The local time of day the clock shows.
struct ClockTime {
  int Hour = 0;    // 0..23
  int Minute = 0;  // 0..59
};

ClockTime LocalClockTime();

// Every card of the table; at the end of a deal the score page over it; the clock on
// top. The background is already on the back buffer.
void DrawTable(const Game& game, GameMedia& media, Surface& backBuffer, ClockTime now);

}  // namespace vuzla
