#pragma once
// The person at this screen as a seat player. When the seat's turn comes the table
// waits for a press on the seat's hand (match/HumanTurn.cpp); the card pressed is the
// choice.

#include <optional>

#include "match/Table.h"
#include "rules/SeatPlayer.h"

namespace vuzla {

class LocalPlayer final : public SeatPlayer {
 public:
  explicit LocalPlayer(TableModel& table) : table_(table) {}

  // The table shows the turn and takes presses on the hand from now on.
  void Begin(const Match& match, int seat) override;
  std::optional<int> Choice() const override { return picked_; }
  // A press picked the card of hand index ordinal.
  void Pick(int ordinal) { picked_ = ordinal; }

 private:
  TableModel& table_;
  std::optional<int> picked_;
};

}  // namespace vuzla
