#pragma once
// The states of the match flow. They are compared, never shown; each one is named
// after the exact text it stands for (see GameStateText).

#include <string_view>

namespace vuzla {

enum class GameState {
  ManaCard,             // "MANA CARD": the bottom card of the stock is turned up
  PutBackManaCard,      // "PUT BACK MANA CARD": a turned-up bottom jack goes back
  DealingCards,         // "DEALING CARDS": hands are dealt one card at a time
  Deal4,                // "DEAL 4": the four opening cards go to the table
  GetJackBack,          // "GET JACK BACK": a fourth opening jack goes under the stock
  NormalPlay,           // "NORMAL PLAY": the seats play in turn
  WeAreGettingCards,    // "WE ARE GETTING CARDS"
  TheyAreGettingCards,  // "THEY ARE GETTING CARDS"
  WeAreGettingVuzla,    // "WE ARE GETTING VUZLA": a lone card taken by its rank
  TheyAreGettingVuzla,  // "THEY ARE GETTING VUZLA"
  OurRemainders,        // "OUR REMAINDERS": the last table cards go to We
  TheirRemainders,      // "THEIR REMAINDERS": ... or to They
  EndOfMatch,           // "END OF MATCH": the deal is scored, the score page shows
};
inline constexpr int GameStateCount = 13;

std::string_view GameStateText(GameState state);

}  // namespace vuzla
