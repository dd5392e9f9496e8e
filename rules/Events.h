#pragma once
// What each step of a match did, as events, and each event as one seat may see it.
// A table (on this screen or across a network) is driven from one seat's events
// alone: the seat's own cards, only the counts of the other hands, every face-up
// card, every card that reaches the table, and the captures and scores in full.
//
// After each step of the match, the step's events, then each as one seat sees them,
// folded into that seat's view (rules/TableView.h):
//
//   vuzla::EventList events;
//   vuzla::TableView view = TableViewFor(localSeat, match.Rules());
//   const auto tell = [&] {
//     for (const Event& event : events.Items()) Apply(view, SeenBy(event, localSeat));
//     events.Clear();
//   };
//   match.BeginDeal(draw);        EventsOfBeginDeal(match, events);      tell();
//   while (match.BottomIsJack()) {
//     match.SwapBottomJack(draw); EventsOfSwapBottomJack(match, events); tell();
//   }
//   match.DealHands();            EventsOfDealHands(match, events);      tell();
//   const int jacks = match.LayOpening();
//   EventsOfLayOpening(match, jacks, events);                            tell();
//   ...
//   const CheckedPlay checked = match.TryPlay(seat, slot);
//   if (checked.Played()) EventsOfPlay(match, checked.Outcome, events);  tell();
//
// Apply (rules/TableView.h) folds a seat's events into what that seat knows of the
// table; rules/Encoding.h writes events and moves as bytes.

#include <array>
#include <cstdint>
#include <span>

#include "rules/Match.h"

namespace vuzla {

// A card the seat may not see: in another hand, face down.
inline constexpr std::int8_t HiddenCard = -1;
inline constexpr std::array<std::int8_t, MaxHandSize> NoCards = [] {
  std::array<std::int8_t, MaxHandSize> cards{};
  cards.fill(HiddenCard);
  return cards;
}();

enum class EventKind : std::uint8_t {
  // A deal begins: the pack is shuffled and its bottom card turned up. Seat is the
  // first seat, Card the bottom card; Totals, Target and the history are the match's
  // as the deal starts.
  DealBegun = 1,
  // The turned-up bottom card was a jack and went back into the stock at a place no
  // seat sees; Card is the new bottom card.
  BottomJackBack,
  // Seat was dealt Count cards, Cards in slot order (HiddenCard where the seat that
  // sees the event may not see them). The cards go out one at a time to each seat in
  // turn; the events come one a seat, from the first seat on, slot i of each hand
  // being pass i of the dealing.
  HandDealt,
  // An opening card, Card, is laid on the table.
  OpeningCard,
  // The opening's fourth card, Card, was a jack: it goes under the stock, face up.
  JackUnderStock,
  // Seat played Card from its hand's place Slot onto the table.
  CardPlayed,
  // Seat took the table's Count cards for Side; Rows and Points are the deal's score after.
  Capture,
  // The capture was a bonus capture of a lone card for Side; JackBonus when of a jack.
  Bonus,
  // Every hand was empty: new hands follow (HandDealt), the last of the deal when LastRound.
  NewHands,
  // The Count cards left on the table went to Side; Rows and Points as after a capture.
  Remainders,
  // The deal is scored and closed: Rows and Points are its score; Totals, Target and
  // the history the match's, the deal's line the last.
  DealScored,
  // A side passed the target alone: Result.
  MatchDecided,
  // Both sides passed the target: the match goes on to Target.
  TargetRaised,
};
inline constexpr int EventKinds = static_cast<int>(EventKind::TargetRaised);

struct Event {
  EventKind Kind = EventKind::DealBegun;
  std::int8_t Seat = -1;
  std::int8_t Card = HiddenCard;
  std::int8_t Slot = -1;
  std::int8_t Count = 0;
  Team Side = Team::We;
  bool JackBonus = false;
  bool LastRound = false;
  MatchResult Result = MatchResult::None;
  // HandDealt: the cards, and (bit i) those dealt face up from the bottom of the
  // stock, which every seat sees.
  std::uint8_t FaceUp = 0;
  std::array<std::int8_t, MaxHandSize> Cards = NoCards;
  std::array<std::array<std::int16_t, 2>, ScoreRows> Rows{};  // [row][team]
  std::array<std::int16_t, 2> Points{};                       // [team]
  std::array<std::int32_t, 2> Totals{};                       // [team]
  std::int32_t Target = 0;
  std::int8_t HistoryCount = 0;
  std::array<std::array<std::int32_t, 2>, HistoryLines> History{};  // [line][team]
  bool operator==(const Event&) const = default;
};

// The events of one step: a play makes at most eleven, the opening at most twelve.
class EventList {
 public:
  static constexpr int Capacity = 16;
  void Add(const Event& event) { items_[static_cast<std::size_t>(count_++)] = event; }
  void Clear() { count_ = 0; }
  std::span<const Event> Items() const { return std::span(items_).first(static_cast<std::size_t>(count_)); }
  int Size() const { return count_; }

 private:
  std::array<Event, Capacity> items_{};
  int count_ = 0;
};

// The events of the step just taken, added to out; match is as the step left it.
void EventsOfBeginDeal(const Match& match, EventList& out);
void EventsOfSwapBottomJack(const Match& match, EventList& out);
void EventsOfDealHands(const Match& match, EventList& out);
void EventsOfLayOpening(const Match& match, int jacksReturned, EventList& out);
void EventsOfPlay(const Match& match, const PlayOutcome& outcome, EventList& out);

// The event as seat may see it: another seat's hand shows only its count and the
// cards dealt face up.
Event SeenBy(const Event& event, int seat);

}  // namespace vuzla
