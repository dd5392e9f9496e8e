#include "match/Game.h"

namespace vuzla {

Game::Game(const Settings& settings, Services& services)
    : settings_(settings), services_(services), match_(MatchRulesOf(settings)) {
  SetTableLayout(layout_, settings_);
  LoadCardNames(cards_);
}

void Game::StartMatch() { NewDeal(); }

}  // namespace vuzla
