#pragma once
// Who sits where at a table server's table, on the table: each seat's name by its hand
// (a computer player's seat says so; a person gone from the table has a faint note),
// and "Waiting for NAME" while a person's card has not come, with "away" under it while
// that person's seat waits for them to come back. Not over the score page.

#include <vector>

#include "app/GameMedia.h"
#include "app/TablePainter.h"
#include "match/Game.h"
#include "net/Protocol.h"

namespace vuzla {

void ComposeSeatNames(const Game& game, const std::vector<net::SeatInfo>& seats, const GameMedia& media,
                      std::vector<AidMark>& out);

}  // namespace vuzla
