#pragma once
// What one seat knows of a deal: its own hand, every card that has reached the
// table, the face-up cards of the stock and, once they are dealt, which hand got
// them; the size of every hand and of the stock; the counts and points of the
// deal and the match. Nothing else: the strengths that read it cannot see the
// other hands or the order of the stock.

#include <array>
#include <cstdint>

namespace vuzla {

// Where a seat knows a card to be; 0 to 3 mean "in that seat's hand".
enum CardWhere : std::int8_t {
  WhereUnknown = -1,  // in a hidden hand or face down in the stock
  WhereTable = 4,     // it has reached the table: on the pile or taken with it
  WhereStock = 5,     // face up at the bottom of the stock
};

struct SeatView {
  int Seat = 0;
  int Players = 4;
  bool PishtiRules = false;
  // Four players with six-card hands: the last card of the deal never makes a
  // bonus capture.
  bool LastCardMakesNoBonus = false;

  std::array<int, 6> Hand{};  // the seat's own cards, in slot order
  int HandCount = 0;
  std::array<int, 52> Table{};  // the pile, bottom first
  int TableCount = 0;
  std::array<int, 4> HandCounts{};  // cards in each seat's hand
  int StockLeft = 0;                // cards not dealt yet
  bool LastRound = false;           // the hands now played use up the stock
  std::array<std::int8_t, 52> Where{};

  int LastCapturer = 0;            // the remainders go to this seat's team
  int WeCards = 0, TheyCards = 0;  // captured in this deal
  int WeDealPoints = 0, TheyDealPoints = 0;
  int WeTotal = 0, TheyTotal = 0;
  int MatchTarget = 150;

  // The cards still to be played in this deal, the seat's own included.
  int CardsToPlay() const {
    int held = StockLeft;
    for (int s = 0; s < Players; ++s) held += HandCounts[s];
    return held;
  }
};

// Card ids: id = 4 * (rank - 1) + suit, suits clubs, diamonds, hearts, spades.
constexpr int RankOfId(int id) { return id / 4 + 1; }
constexpr bool IsJackId(int id) { return RankOfId(id) == 11; }
inline constexpr int TenOfDiamondsId = 4 * 9 + 1;
inline constexpr int TwoOfClubsId = 4 * 1 + 0;

// The points a captured card scores under a rule set.
constexpr int PointsOfId(int id, bool pishtiRules) {
  const int rank = RankOfId(id);
  if (pishtiRules) {
    if (id == TenOfDiamondsId) return 3;
    if (id == TwoOfClubsId) return 2;
    return rank == 1 || rank == 11 ? 1 : 0;
  }
  if (id == TenOfDiamondsId) return 2;
  if (id == TwoOfClubsId) return 1;
  return rank == 1 || rank >= 10 ? 1 : 0;
}

}  // namespace vuzla
