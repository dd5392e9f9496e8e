#pragma once
// Painting the table onto the back buffer: the engine lists the card pictures and the
// score page's texts, this copies them with the loaded pictures and fonts.

#include "app/GameMedia.h"
#include "app/TablePainter.h"
#include "match/Game.h"
#include "media/Surface.h"

namespace vuzla {

// Every card of the table; at the end of a deal the score page over it; the clock on
// top. The background is already on the back buffer.
void DrawTable(const Game& game, GameMedia& media, Surface& backBuffer, ClockTime now);

}  // namespace vuzla
