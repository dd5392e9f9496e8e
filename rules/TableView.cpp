/*
 * Keeps one seat's picture of the table by folding events into it. Apply first asks Fits whether
 * the event can follow the present state and changes nothing if it cannot; its switch then indexes
 * hands, pile and stock without checks of its own. Events must therefore come in the order they
 * happened. SeatViewFrom copies the result into the form the computer players read.
 */
#include "rules/TableView.h"

#include <algorithm>

namespace vuzla {
namespace {

// Arithmetic on std::int8_t yields int, so sums of seats and card counts are narrowed back here.
std::int8_t Byte(int n) { return static_cast<std::int8_t>(n); }

// Serves captures and remainders alike: the pile goes to side's count, and the score rows and
// points are taken from the event, not computed. Where is left alone, because WhereTable covers
// taken cards too.
void TakeTable(TableView& view, Team side, const Event& seen) {
  view.Captured[Index(side)] = static_cast<std::uint8_t>(view.Captured[Index(side)] + seen.Count);
  std::fill_n(view.Table.begin(), view.TableCount, HiddenCard);
  view.TableCount = 0;
  view.Rows = seen.Rows;
  view.DealPoints = seen.Points;
}

// Copies the whole standing from the event, so the view is right afterwards whatever it held
// before.
void TakeStanding(TableView& view, const Event& seen) {
  view.Totals = seen.Totals;
  view.MatchTarget = seen.Target;
  view.HistoryCount = seen.HistoryCount;
  view.History = seen.History;
}

bool Within(int n, int lowest, int highest) { return n >= lowest && n <= highest; }

// Whether the event can follow what the view holds: its seat at this table, its card a
// card, and its counts and places within the hands, the pile and the stock as they are.
bool Fits(const TableView& view, const Event& seen) {
  const int players = view.Rules.PlayerCount;
  const bool seat = Within(seen.Seat, 0, players - 1);
  const bool card = Within(seen.Card, 0, CardCount - 1);
  // Side later picks an array entry, so a value other than the two teams is refused.
  const bool side = seen.Side == Team::We || seen.Side == Team::They;
  switch (seen.Kind) {
    case EventKind::DealBegun: return seat && card;
    case EventKind::BottomJackBack: return card && view.FaceUpCount >= 1;
    case EventKind::HandDealt: {
      if (!seat || !Within(seen.Count, 0, view.Rules.Book.HandSize) || seen.Count > view.StockLeft) return false;
      for (int i = 0; i < MaxHandSize; ++i) {
        const int id = seen.Cards[static_cast<std::size_t>(i)];
        // Slots below Count may hold a card or HiddenCard; those after it must be HiddenCard,
        // because Apply copies the whole array into the hand.
        if (i < seen.Count ? !Within(id, HiddenCard, CardCount - 1) : id != HiddenCard) return false;
        if (seen.Seat == view.Seat && i < seen.Count && id == HiddenCard) return false;  // its own hand
      }
      return true;
    }
    case EventKind::OpeningCard: return card && view.TableCount < CardCount && view.StockLeft > 0;
    case EventKind::JackUnderStock:
      // The card must be the top of the pile, as Apply takes the top one off without searching for
      // it.
      return card && view.TableCount > 0 && view.Table[view.TableCount - 1] == seen.Card &&
             view.FaceUpCount < static_cast<int>(view.FaceUpStock.size());
    case EventKind::CardPlayed: {
      // An empty hand makes the range 0 to -1, which no slot meets.
      if (!seat || !card || !Within(seen.Slot, 0, view.HandCounts[seen.Seat] - 1)) return false;
      const int known = view.Hands[seen.Seat][seen.Slot];
      // A hidden slot accepts any card; a card this seat already knows must be the one played.
      return known == HiddenCard || known == seen.Card;
    }
    case EventKind::Capture:
      // CardPlayed has already put the capturing card on the pile, so a capture takes at least
      // two.
      return seat && side && seen.Count == view.TableCount && seen.Count >= 2;
    case EventKind::Bonus: return seat && side;
    case EventKind::NewHands: return true;
    case EventKind::Remainders: return side && seen.Count == view.TableCount;
    case EventKind::DealScored: return Within(seen.HistoryCount, 1, HistoryLines);
    case EventKind::MatchDecided: return seen.Result == MatchResult::WeWon || seen.Result == MatchResult::WeLost;
    case EventKind::TargetRaised: return true;
  }
  return false;
}

}  // namespace

TableView TableViewFor(int seat, const MatchRules& rules) {
  TableView view;
  view.Rules = rules;
  view.Seat = Byte(seat);
  view.MatchTarget = rules.TargetScore;
  // Zero is a real card id and, in Where, a seat number, so these arrays need explicit "unknown"
  // values.
  view.Where.fill(WhereUnknown);
  for (auto& hand : view.Hands) hand.fill(HiddenCard);
  view.Table.fill(HiddenCard);
  view.FaceUpStock.fill(HiddenCard);
  return view;
}

bool Apply(TableView& view, const Event& seen) {
  if (!Fits(view, seen)) return false;
  switch (seen.Kind) {
    case EventKind::DealBegun: {
      // Resets what belongs to the deal. Seat and Rules stay, and the totals, target and history
      // come from the event through TakeStanding.
      const TableView fresh = TableViewFor(view.Seat, view.Rules);
      view.Hands = fresh.Hands;
      view.HandCounts = {};
      view.Table = fresh.Table;
      view.TableCount = 0;
      view.FaceUpStock = fresh.FaceUpStock;
      view.Where = fresh.Where;
      view.Captured = {};
      view.Bonuses = {};
      view.JackBonuses = {};
      view.Rows = {};
      view.DealPoints = {};
      view.LastCapturer = 0;
      view.LastRound = false;
      view.DealOver = false;
      view.Result = MatchResult::None;
      view.FirstSeat = view.Turn = seen.Seat;
      // The face-up bottom card is still part of the stock and is counted here until it is dealt.
      view.StockLeft = CardCount;
      view.FaceUpStock[0] = seen.Card;
      view.FaceUpCount = 1;
      view.Where[seen.Card] = WhereStock;
      TakeStanding(view, seen);
      break;
    }
    case EventKind::BottomJackBack:
      // The old card's mark is cleared before the new one is set, which also gives the right
      // result if both are the same card.
      view.Where[view.FaceUpStock[0]] = WhereUnknown;
      view.FaceUpStock[0] = seen.Card;
      view.Where[seen.Card] = WhereStock;
      break;
    case EventKind::HandDealt: {
      auto& hand = view.Hands[seen.Seat];
      hand = seen.Cards;
      view.HandCounts[seen.Seat] = seen.Count;
      view.StockLeft = Byte(view.StockLeft - seen.Count);
      for (int i = 0; i < seen.Count; ++i) {
        const int id = hand[i];
        // A hidden card has no id to look up in Where or among the face-up cards.
        if (id == HiddenCard) continue;
        view.Where[id] = seen.Seat;
        // A face-up card of the stock has now been dealt.
        auto* end = view.FaceUpStock.begin() + view.FaceUpCount;
        if (auto* at = std::find(view.FaceUpStock.begin(), end, id); at != end) {
          // Closes the gap so that the remaining cards keep their dealing order: taking 20 out of
          // 7, 20, 33 leaves 7, 33 and HiddenCard.
          std::copy(at + 1, end, at);
          view.FaceUpStock[--view.FaceUpCount] = HiddenCard;
        }
      }
      break;
    }
    case EventKind::OpeningCard:
      view.Table[view.TableCount++] = seen.Card;
      view.Where[seen.Card] = WhereTable;
      --view.StockLeft;
      break;
    case EventKind::JackUnderStock:
      // Takes the opening card back: the pile loses its top, the stock grows by one, and the card
      // queues behind the earlier face-up ones.
      view.Table[--view.TableCount] = HiddenCard;
      ++view.StockLeft;
      view.FaceUpStock[view.FaceUpCount++] = seen.Card;
      view.Where[seen.Card] = WhereStock;
      break;
    case EventKind::CardPlayed: {
      auto& hand = view.Hands[seen.Seat];
      const int count = view.HandCounts[seen.Seat];
      // Later slots move down by one: playing slot 1 of 4 moves slots 2 and 3 to 1 and 2, and slot
      // 3 becomes HiddenCard.
      std::copy(hand.begin() + seen.Slot + 1, hand.begin() + count, hand.begin() + seen.Slot);
      hand[count - 1] = HiddenCard;
      view.HandCounts[seen.Seat] = Byte(count - 1);
      view.Table[view.TableCount++] = seen.Card;
      view.Where[seen.Card] = WhereTable;
      // The turn wraps round: with four players, seat 3 is followed by seat 0.
      view.Turn = Byte(seen.Seat + 1 == view.Rules.PlayerCount ? 0 : seen.Seat + 1);
      break;
    }
    case EventKind::Capture:
      // Remainders go through TakeTable as well but leave LastCapturer as it is.
      view.LastCapturer = seen.Seat;
      TakeTable(view, seen.Side, seen);
      break;
    case EventKind::Bonus:
      ++view.Bonuses[Index(seen.Side)];
      // A jack bonus counts in both tallies.
      if (seen.JackBonus) ++view.JackBonuses[Index(seen.Side)];
      break;
    case EventKind::NewHands: view.LastRound = seen.LastRound; break;
    case EventKind::Remainders: TakeTable(view, seen.Side, seen); break;
    case EventKind::DealScored:
      view.Rows = seen.Rows;
      view.DealPoints = seen.Points;
      TakeStanding(view, seen);
      view.DealOver = true;
      break;
    case EventKind::MatchDecided: view.Result = seen.Result; break;
    case EventKind::TargetRaised: view.MatchTarget = seen.Target; break;
  }
  return true;
}

SeatView SeatViewFrom(const TableView& view) {
  SeatView out;
  const MatchRules& rules = view.Rules;
  out.Seat = view.Seat;
  out.Players = rules.PlayerCount;
  out.Points = rules.Book.Points;
  out.LastCardMakesNoBonus = LastCardMakesNoBonus(rules.Book, rules.PlayerCount);
  out.HandCount = view.HandCounts[view.Seat];
  // Slots past HandCount keep their zeros, which look like card 0, so readers must go by the
  // count; the same holds for Table.
  for (int i = 0; i < out.HandCount; ++i) out.Hand[i] = view.Hands[view.Seat][i];
  out.TableCount = view.TableCount;
  for (int i = 0; i < out.TableCount; ++i) out.Table[i] = view.Table[i];
  for (int s = 0; s < out.Players; ++s) out.HandCounts[s] = view.HandCounts[s];
  out.StockLeft = view.StockLeft;
  out.LastRound = view.LastRound;
  out.Where = view.Where;
  out.LastCapturer = view.LastCapturer;
  out.WeCards = view.Captured[0];
  out.TheyCards = view.Captured[1];
  out.WeDealPoints = view.DealPoints[0];
  out.TheyDealPoints = view.DealPoints[1];
  out.WeTotal = view.Totals[0];
  out.TheyTotal = view.Totals[1];
  out.MatchTarget = view.MatchTarget;
  return out;
}

}  // namespace vuzla
