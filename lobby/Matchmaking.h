#pragma once
// The quick-match queue: people ask for a rule set and a number of players, and are
// seated in waves. A wave makes as many full tables of people as it can, each kind of
// table in the order people asked; whoever has waited FillAfter or longer and is left
// over is seated with computer players in the empty seats.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/RuleSet.h"

namespace vuzla::lobby {

struct Seeker {
  std::string Player;
  RuleSet Rules = RuleSet::Vuzla;
  int Players = 4;
  double Since = 0.0;  // seconds, on the queue's own clock
};

// A table a wave made: its people in seat order, then as many computer players.
struct Seating {
  RuleSet Rules = RuleSet::Vuzla;
  int Players = 4;
  std::vector<std::string> People;
  int Computers = 0;
};

struct WaveTimes {
  double Every = 5.0;       // seconds between waves
  double FillAfter = 15.0;  // how long one waits before computer players fill
};

class Matchmaker {
 public:
  explicit Matchmaker(WaveTimes times = {}) : times_(times) {}

  // Asks for a seat; false when the player is waiting already or the table size is not
  // one the rule set is played by.
  bool Seek(const Seeker& seeker);
  // Leaves the queue; false when the player was not in it.
  bool Cancel(const std::string& player);
  // The tables of one wave at time now; the people seated leave the queue.
  std::vector<Seating> Wave(double now);

  std::size_t Waiting() const { return queue_.size(); }
  const WaveTimes& Times() const { return times_; }

 private:
  WaveTimes times_;
  std::vector<Seeker> queue_;  // in the order people asked
};

}  // namespace vuzla::lobby
