/*
 * Turns a match state into its fixed upper-case text through a single switch. The views point at
 * string literals, so they stay valid for the whole run.
 */
#include "rules/GameState.h"

namespace vuzla {

std::string_view GameStateText(GameState state) {
  switch (state) {
    case GameState::ManaCard: return "MANA CARD";
    case GameState::PutBackManaCard: return "PUT BACK MANA CARD";
    case GameState::DealingCards: return "DEALING CARDS";
    case GameState::Deal4: return "DEAL 4";
    case GameState::GetJackBack: return "GET JACK BACK";
    case GameState::NormalPlay: return "NORMAL PLAY";
    case GameState::WeAreGettingCards: return "WE ARE GETTING CARDS";
    case GameState::TheyAreGettingCards: return "THEY ARE GETTING CARDS";
    case GameState::WeAreGettingVuzla: return "WE ARE GETTING VUZLA";
    case GameState::TheyAreGettingVuzla: return "THEY ARE GETTING VUZLA";
    case GameState::OurRemainders: return "OUR REMAINDERS";
    case GameState::TheirRemainders: return "THEIR REMAINDERS";
    case GameState::EndOfMatch: return "END OF MATCH";
  }
  // Reached only by a value that is none of the enumerators. Without a default label, compilers
  // can warn when a new state has no case.
  return "";
}

}  // namespace vuzla
