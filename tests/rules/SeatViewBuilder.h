#pragma once
// A small builder of what a seat sees, for the strengths' tests.

#include <initializer_list>

#include "rules/SeatView.h"

namespace vuzla::testing {

class SeatViewBuilder {
 public:
  // Every card unknown, every hand full, the stock empty.
  SeatViewBuilder(int seat, int players) {
    view_.Seat = seat;
    view_.Players = players;
    view_.Where.fill(WhereUnknown);
    for (int s = 0; s < players; ++s) view_.HandCounts[s] = 6;
    view_.LastRound = true;
  }
  SeatViewBuilder& Hand(std::initializer_list<int> ids) {
    view_.HandCount = 0;
    for (const int id : ids) {
      view_.Hand[view_.HandCount++] = id;
      view_.Where[id] = static_cast<std::int8_t>(view_.Seat);
    }
    view_.HandCounts[view_.Seat] = view_.HandCount;
    return *this;
  }
  SeatViewBuilder& Table(std::initializer_list<int> ids) {
    for (const int id : ids) {
      view_.Table[view_.TableCount++] = id;
      view_.Where[id] = WhereTable;
    }
    return *this;
  }
  // Cards that reached the table earlier in the deal and were taken.
  SeatViewBuilder& Taken(std::initializer_list<int> ids) {
    for (const int id : ids) view_.Where[id] = WhereTable;
    return *this;
  }
  SeatViewBuilder& HandCount(int seat, int count) {
    view_.HandCounts[seat] = count;
    return *this;
  }
  SeatViewBuilder& KnownIn(int seat, int id) {
    view_.Where[id] = static_cast<std::int8_t>(seat);
    return *this;
  }
  SeatViewBuilder& Cards(int we, int they) {
    view_.WeCards = we;
    view_.TheyCards = they;
    return *this;
  }
  SeatViewBuilder& Stock(int left) {
    view_.StockLeft = left;
    view_.LastRound = left == 0;
    return *this;
  }
  const SeatView& view() const { return view_; }

 private:
  SeatView view_;
};

}  // namespace vuzla::testing
