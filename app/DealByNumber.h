#pragma once
// The number of the deal on the table, and a match started at a deal's number: the
// same cards in the same places, the same first seat, the same opening.
//
//   if (const std::optional<DealNumber> n = DealNumberOf(game)) Show(*DealNumberText(*n));
//   StartAtDeal(game, services, *ParseDealNumber(typed));   // instead of StartMatch

#include <optional>

#include "app/GameServices.h"
#include "match/Game.h"
#include "replay/DealNumber.h"

namespace vuzla {

// The deal now dealt or last dealt; nothing before the first deal, or when the game's
// generator gives no seeds.
std::optional<DealNumber> DealNumberOf(const Game& game);

// The settings that play the number's deal: its rule set and players, with the rule
// set's default target; the rest as given.
Settings SettingsForDeal(Settings settings, const DealNumber& number);

// Instead of StartMatch, on a game made with SettingsForDeal: the first deal is the
// number's. The match goes on from there as any match does.
void StartAtDeal(Game& game, GameServices& services, const DealNumber& number);

}  // namespace vuzla
