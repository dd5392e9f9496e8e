#pragma once
// What one seat knows of the table, built from the events that seat sees and from
// nothing else: its hand, the sizes of the others and the cards of theirs dealt face
// up, the pile, the face-up cards of the stock, the turn, the deal's score rows and
// bonuses, the totals, history, target and result.
//
//   vuzla::TableView view = TableViewFor(seat, match.Rules());
//   for (const Event& event : events.Items()) Apply(view, SeenBy(event, seat));
//   const SeatView forChoosing = SeatViewFrom(view);
//
// A table that has missed events may be sent the whole view instead (rules/Encoding.h).

#include <array>
#include <cstdint>

#include "rules/Events.h"
#include "rules/Match.h"
#include "rules/SeatView.h"

namespace vuzla {

struct TableView {
  MatchRules Rules{};
  std::int8_t Seat = 0;
  std::int8_t Turn = 0;
  std::int8_t FirstSeat = 0;
  std::int8_t LastCapturer = 0;
  bool LastRound = false;
  bool DealOver = false;
  MatchResult Result = MatchResult::None;
  // Every hand in slot order, HiddenCard where this seat may not see the card.
  std::array<std::array<std::int8_t, MaxHandSize>, MaxSeats> Hands{};
  std::array<std::int8_t, MaxSeats> HandCounts{};
  std::array<std::int8_t, CardCount> Table{};  // the pile, bottom first, HiddenCard after it
  std::int8_t TableCount = 0;
  std::int8_t StockLeft = 0;  // cards not dealt yet
  // The face-up cards at the bottom of the stock in the order they will be dealt:
  // the card turned up first, then the jacks put under the stock; HiddenCard after them.
  std::array<std::int8_t, 5> FaceUpStock{};
  std::int8_t FaceUpCount = 0;
  std::array<std::int8_t, CardCount> Where{};  // CardWhere of every card, as SeatView's
  std::array<std::uint8_t, 2> Captured{};      // cards taken in the deal, by team
  std::array<std::uint8_t, 2> Bonuses{};
  std::array<std::uint8_t, 2> JackBonuses{};
  std::array<std::array<std::int16_t, 2>, ScoreRows> Rows{};  // [row][team]
  std::array<std::int16_t, 2> DealPoints{};
  std::array<std::int32_t, 2> Totals{};
  std::int32_t MatchTarget = 0;
  std::int8_t HistoryCount = 0;
  std::array<std::array<std::int32_t, 2>, HistoryLines> History{};
  bool operator==(const TableView&) const = default;
};

// The view of seat before the first deal of a match under rules.
TableView TableViewFor(int seat, const MatchRules& rules);

// Folds one event, as view's seat sees it, into the view. An event that cannot follow
// what the view holds (a seat not at the table, a place outside a hand, a capture of
// another number of cards than the pile's, more cards than the stock holds) is
// refused: false, and the view stays as it was.
bool Apply(TableView& view, const Event& seen);

// The view as the computer players read it.
SeatView SeatViewFrom(const TableView& view);

}  // namespace vuzla
