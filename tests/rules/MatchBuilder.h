#pragma once
// A small builder of match positions for tests: hands, the table pile, whose turn
// and the round, laid by hand on a fresh Match.

#include <initializer_list>
#include <vector>

#include "rules/Match.h"

namespace vuzla {

class MatchBuilder {
 public:
  explicit MatchBuilder(MatchRules rules = {}) : match_(rules) {
    match_.firstDealDone_ = true;
    match_.deckPos_ = CardCount;  // the stock is used up unless Stock says otherwise
  }

  MatchBuilder& Hand(int seat, std::initializer_list<int> ids) {
    match_.handCount_[seat] = 0;
    for (const int id : ids) match_.hands_[seat][match_.handCount_[seat]++] = static_cast<std::uint8_t>(id);
    return *this;
  }
  // The pile, bottom first; each card counts in RankSeen as on the table.
  MatchBuilder& Table(const std::vector<int>& ids) {
    match_.tableCount_ = 0;
    for (const int id : ids) match_.AddToTable(id);
    return *this;
  }
  // The undealt cards, dealt first to last; the bottom card stays last.
  MatchBuilder& Stock(std::initializer_list<int> ids, int bottom) {
    match_.deckPos_ = static_cast<std::uint8_t>(51 - ids.size());
    int i = match_.deckPos_;
    for (const int id : ids) match_.deck_[i++] = static_cast<std::uint8_t>(id);
    match_.deck_[51] = static_cast<std::uint8_t>(bottom);
    return *this;
  }
  MatchBuilder& Turn(int seat, int firstSeat = 0) {
    match_.turn_ = static_cast<std::int8_t>(seat);
    match_.firstSeat_ = static_cast<std::int8_t>(firstSeat);
    return *this;
  }
  // Cards played since the hands were dealt, and whether these are the last hands.
  MatchBuilder& Round(int playedThisRound, bool lastRound) {
    match_.playedThisRound_ = static_cast<std::uint8_t>(playedThisRound);
    match_.lastRound_ = lastRound;
    return *this;
  }
  MatchBuilder& LastCapturer(int seat) {
    match_.lastCapturer_ = static_cast<std::int8_t>(seat);
    return *this;
  }
  MatchBuilder& Totals(int we, int they) {
    match_.total_ = {we, they};
    return *this;
  }
  Match Build() const { return match_; }

 private:
  Match match_;
};

}  // namespace vuzla
