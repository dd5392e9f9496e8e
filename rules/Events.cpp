#include "rules/Events.h"

namespace vuzla {
namespace {

std::int8_t Byte(int n) { return static_cast<std::int8_t>(n); }

// The deal's score rows and points.
void FillScore(const Match& match, Event& event) {
  for (const Team team : {Team::We, Team::They}) {
    for (int row = 0; row < ScoreRows; ++row)
      event.Rows[row][Index(team)] = static_cast<std::int16_t>(match.ScoreOf(ScoreRow(row), team));
    event.Points[Index(team)] = static_cast<std::int16_t>(match.DealPoints(team));
  }
}

// The match's totals, target and history.
void FillStanding(const Match& match, Event& event) {
  for (const Team team : {Team::We, Team::They}) {
    event.Totals[Index(team)] = match.Total(team);
    for (int line = 0; line < match.HistoryCount(); ++line)
      event.History[line][Index(team)] = match.History(line, team);
  }
  event.Target = match.MatchTarget();
  event.HistoryCount = Byte(match.HistoryCount());
}

// The cards now in every hand, each seat's as one event, from the first seat on.
void HandsDealt(const Match& match, EventList& out) {
  // The bottom card and the jacks put back under it lie face up in the stock.
  const auto stock = match.Stock();
  const auto faceUp = [&](int id) {
    for (int p = 51 - match.JacksReturned(); p <= 51; ++p)
      if (stock[p] == id) return true;
    return false;
  };
  const int players = match.Rules().PlayerCount;
  for (int k = 0; k < players; ++k) {
    const int seat = (match.FirstSeat() + k) % players;
    Event event;
    event.Kind = EventKind::HandDealt;
    event.Seat = Byte(seat);
    const auto hand = match.HandOf(seat);
    event.Count = Byte(static_cast<int>(hand.size()));
    for (std::size_t i = 0; i < hand.size(); ++i) {
      event.Cards[i] = Byte(hand[i]);
      if (faceUp(hand[i])) event.FaceUp = static_cast<std::uint8_t>(event.FaceUp | 1u << i);
    }
    out.Add(event);
  }
}

}  // namespace

void EventsOfBeginDeal(const Match& match, EventList& out) {
  Event event;
  event.Kind = EventKind::DealBegun;
  event.Seat = Byte(match.FirstSeat());
  event.Card = Byte(match.BottomCard());
  FillStanding(match, event);
  out.Add(event);
}

void EventsOfSwapBottomJack(const Match& match, EventList& out) {
  Event event;
  event.Kind = EventKind::BottomJackBack;
  event.Card = Byte(match.BottomCard());
  out.Add(event);
}

void EventsOfDealHands(const Match& match, EventList& out) { HandsDealt(match, out); }

void EventsOfLayOpening(const Match& match, int jacksReturned, EventList& out) {
  // The first three cards stay; each jack returned was laid as the fourth and went
  // under the stock, the first of them deepest; the last card laid stays.
  const auto table = match.Table();
  const auto stock = match.Stock();
  const auto add = [&out](EventKind kind, int id) {
    Event event;
    event.Kind = kind;
    event.Card = Byte(id);
    out.Add(event);
  };
  for (int i = 0; i < 3; ++i) add(EventKind::OpeningCard, table[static_cast<std::size_t>(i)]);
  for (int j = 0; j < jacksReturned; ++j) {
    const int jack = stock[static_cast<std::size_t>(52 - jacksReturned + j)];
    add(EventKind::OpeningCard, jack);
    add(EventKind::JackUnderStock, jack);
  }
  add(EventKind::OpeningCard, table[3]);
}

void EventsOfPlay(const Match& match, const PlayOutcome& outcome, EventList& out) {
  Event played;
  played.Kind = EventKind::CardPlayed;
  played.Seat = outcome.Seat;
  played.Card = outcome.CardId;
  played.Slot = outcome.Slot;
  out.Add(played);

  const Team side = TeamOfSeat(outcome.Seat);
  if (outcome.Capture != Capture::None) {
    Event capture;
    capture.Kind = EventKind::Capture;
    capture.Seat = outcome.Seat;
    capture.Side = side;
    capture.Count = outcome.Taken;
    // A capture empties the table, so no remainders follow it in the same play, and
    // the closing of the deal leaves its score as it is.
    FillScore(match, capture);
    out.Add(capture);
  }
  if (outcome.Capture == Capture::Bonus) {
    Event bonus;
    bonus.Kind = EventKind::Bonus;
    bonus.Seat = outcome.Seat;
    bonus.Side = side;
    bonus.JackBonus = outcome.JackBonus;
    out.Add(bonus);
  }
  if (outcome.NewHands) {
    Event hands;
    hands.Kind = EventKind::NewHands;
    hands.LastRound = match.LastRound();
    out.Add(hands);
    HandsDealt(match, out);
  }
  if (outcome.Remainders > 0) {
    Event rest;
    rest.Kind = EventKind::Remainders;
    rest.Side = outcome.RemaindersTo;
    rest.Count = outcome.Remainders;
    FillScore(match, rest);
    out.Add(rest);
  }
  if (outcome.DealOver) {
    Event scored;
    scored.Kind = EventKind::DealScored;
    FillScore(match, scored);
    FillStanding(match, scored);
    out.Add(scored);
    Event decided;
    if (match.Result() != MatchResult::None) {
      decided.Kind = EventKind::MatchDecided;
      decided.Result = match.Result();
      out.Add(decided);
    } else if (match.Standing().HistoryReset) {
      decided.Kind = EventKind::TargetRaised;
      decided.Target = match.MatchTarget();
      out.Add(decided);
    }
  }
}

Event SeenBy(const Event& event, int seat) {
  Event seen = event;
  if (event.Kind == EventKind::HandDealt && event.Seat != seat) {
    for (std::size_t i = 0; i < seen.Cards.size(); ++i)
      if ((event.FaceUp & 1u << i) == 0) seen.Cards[i] = HiddenCard;
  }
  return seen;
}

}  // namespace vuzla
