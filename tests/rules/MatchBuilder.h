#pragma once
// A small builder of match positions for tests: hands, the table pile, whose turn
// and the round, laid by hand on a fresh Match.

#include <initializer_list>
#include <utility>
#include <vector>

#include "rules/Match.h"

namespace vuzla {

class MatchBuilder {
 public:
  explicit MatchBuilder(MatchRules rules = {}) : match_(rules) {
    match_.firstDealDone_ = true;
    match_.deckPos_ = CardCount;  // the stock is used up unless Stock says otherwise
    match_.inPlay_ = true;
  }

  // Starts from a match as it stands, to change some of it.
  explicit MatchBuilder(const Match& from) : match_(from) {}

  MatchBuilder& Hand(int seat, std::initializer_list<int> ids) {
    return HandOf(seat, std::vector<int>(ids));
  }
  MatchBuilder& HandOf(int seat, const std::vector<int>& ids) {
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
  // Card id goes to stock position, swapped with the card there.
  MatchBuilder& PutInStock(int position, int id) {
    for (int i = 0; i < CardCount; ++i) {
      if (match_.deck_[i] == id) std::swap(match_.deck_[i], match_.deck_[position]);
    }
    return *this;
  }
  // The next stock position to deal (52 when the stock is used up).
  MatchBuilder& StockPosition(int position) {
    match_.deckPos_ = static_cast<std::uint8_t>(position);
    return *this;
  }
  // Only the face-up bottom card, which stays where it is in the stock (dealt
  // already when the stock is used up).
  MatchBuilder& Bottom(int id) {
    match_.deck_[51] = static_cast<std::uint8_t>(id);
    return *this;
  }
  // Cards a team took earlier in the deal; each counts in RankSeen.
  MatchBuilder& Taken(Team team, std::initializer_list<int> ids) {
    const int t = Index(team);
    for (const int id : ids) {
      match_.captured_[t][match_.capturedCount_[t]++] = static_cast<std::uint8_t>(id);
      ++match_.rankSeen_[RankOf(id)];
    }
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
  // The seat that played the last card of the previous deal.
  MatchBuilder& LastPlayed(int seat) {
    match_.lastPlayed_ = static_cast<std::int8_t>(seat);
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
  // The team takes these cards as one capture; the deal's points follow.
  MatchBuilder& Takes(Team team, const std::vector<int>& ids) {
    Table(ids);
    match_.TakeTable(team);
    return *this;
  }
  MatchBuilder& Bonuses(Team team, int bonuses, int jackBonuses) {
    match_.bonusCount_[Index(team)] = static_cast<std::uint8_t>(bonuses);
    match_.jackBonusCount_[Index(team)] = static_cast<std::uint8_t>(jackBonuses);
    match_.ScoreDeal();
    return *this;
  }
  MatchBuilder& DealPoints(int we, int they) {
    match_.dealPoints_ = {static_cast<std::int16_t>(we), static_cast<std::int16_t>(they)};
    return *this;
  }
  MatchBuilder& Target(int target) {
    match_.matchTarget_ = target;
    return *this;
  }
  // The deal is closed: its points join the history and the totals.
  MatchBuilder& CloseDeal() {
    match_.CloseDeal();
    return *this;
  }
  // What the score page shows, set row by row.
  MatchBuilder& ScoreRow(vuzla::ScoreRow row, int we, int they) {
    match_.scoreTable_[row] = {static_cast<std::int16_t>(we), static_cast<std::int16_t>(they)};
    return *this;
  }
  MatchBuilder& HistoryLine(int we, int they) {
    match_.history_[match_.historyCount_++] = {we, they};
    return *this;
  }
  MatchBuilder& Result(MatchResult result) {
    match_.result_ = result;
    return *this;
  }

  Match Build() const { return match_; }

 private:
  Match match_;
};

}  // namespace vuzla
