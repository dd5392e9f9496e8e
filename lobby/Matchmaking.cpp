/*
 * Holds the people waiting for a quick match in arrival order and turns them into tables. Seek
 * appends to the queue and Cancel takes a player out. Wave goes through the queue for each rule
 * set and table size, marks who got a seat, and removes them only at the end, so the positions it
 * gathered stay valid.
 */
#include "lobby/Matchmaking.h"

#include <algorithm>

namespace vuzla::lobby {

bool Matchmaker::Seek(const Seeker& seeker) {
  if (seeker.Players != 2 && seeker.Players != 4) return false;
  const auto same = [&](const Seeker& s) { return s.Player == seeker.Player; };
  if (std::any_of(queue_.begin(), queue_.end(), same)) return false;
  queue_.push_back(seeker);
  return true;
}

bool Matchmaker::Cancel(const std::string& player) {
  const auto removed = std::erase_if(queue_, [&](const Seeker& s) { return s.Player == player; });
  return removed > 0;
}

std::vector<Seating> Matchmaker::Wave(double now) {
  std::vector<Seating> tables;
  std::vector<bool> seated(queue_.size(), false);
  for (const RuleSet rules : RuleSets) {
    for (const int players : {2, 4}) {
      std::vector<std::size_t> kind;
      for (std::size_t i = 0; i < queue_.size(); ++i) {
        if (queue_[i].Rules == rules && queue_[i].Players == players) kind.push_back(i);
      }
      // Position in kind of the first person not yet seated. With seven waiting for tables of
      // four, one full table moves it to 4, and the last three may get one computer player.
      std::size_t next = 0;
      auto seat = [&](std::size_t people) {
        Seating table{rules, players, {}, players - static_cast<int>(people)};
        for (std::size_t k = 0; k < people; ++k, ++next) {
          table.People.push_back(queue_[kind[next]].Player);
          seated[kind[next]] = true;
        }
        tables.push_back(std::move(table));
      };
      while (kind.size() - next >= static_cast<std::size_t>(players)) seat(players);
      // The rest are fewer than a table; they are seated together once the first of them
      // (the longest waiting) has waited long enough.
      if (next < kind.size() && now - queue_[kind[next]].Since >= times_.FillAfter) {
        seat(kind.size() - next);
      }
    }
  }
  std::size_t i = 0;
  std::erase_if(queue_, [&](const Seeker&) { return seated[i++]; });
  return tables;
}

}  // namespace vuzla::lobby
