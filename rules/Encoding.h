#pragma once
// Moves, events and seat views as bytes, for a table across a network, a replay or a
// log: a kind byte and a version byte, then every field in a fixed order, numbers
// least significant byte first. A decoder refuses bytes of another kind or version,
// of the wrong length, or with a field outside what the rules can produce.
//
//   const std::string bytes = EncodeEvent(SeenBy(event, seat));   // to seat's table
//   if (const std::optional<Event> event = DecodeEvent(bytes)) Apply(view, *event);
//
//   if (const std::optional<Move> move = DecodeMove(bytes)) {         // from a seat
//     const CheckedPlay checked = match.TryPlayCard(move->Seat, move->Card);
//   }

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/Events.h"
#include "rules/TableView.h"

namespace vuzla {

inline constexpr std::uint8_t EncodingVersion = 1;

// A seat's play, naming the card.
struct Move {
  std::int8_t Seat = 0;
  std::int8_t Card = 0;
  bool operator==(const Move&) const = default;
};

std::string EncodeMove(const Move& move);
std::optional<Move> DecodeMove(std::string_view bytes);

std::string EncodeEvent(const Event& event);
std::optional<Event> DecodeEvent(std::string_view bytes);

// The whole view, for a table that has missed events or joins late.
std::string EncodeView(const TableView& view);
std::optional<TableView> DecodeView(std::string_view bytes);

// A whole match at any moment, mid-deal included, for a table kept while it is played:
// every card's place, the scores and the history. The decoder refuses a match whose
// cards are not each in one place at most, or a field the rules cannot produce.
std::string EncodeMatch(const Match& match);
std::optional<Match> DecodeMatch(std::string_view bytes);

}  // namespace vuzla
