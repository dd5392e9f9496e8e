#pragma once
// Keeps each match played as a replay (setup/KeptReplays.h): it looks at the game after
// every frame, gathers each deal's record, and writes the match once it is decided, or
// when the game ends in the middle of it.

#include <cstdint>

#include "match/Game.h"
#include "replay/Replay.h"
#include "setup/KeptFiles.h"

namespace vuzla {

class ReplayKeeping {
 public:
  // start: the match as it stands before the game's first deal (a continued match's
  // standing, or a new match's). seed: the game's, from which the strengths draw.
  ReplayKeeping(KeptFiles& files, const Settings& settings, const MatchStanding& start, std::uint64_t seed);

  void AfterFrame(const Game& game);
  // The game ends: a match with a card played and not yet kept is kept as it stands.
  void Leave();

  // The match gathered so far: its deals closed and the last one dealt.
  Replay Gathered() const;

 private:
  bool Keep();

  KeptFiles& files_;
  Replay replay_;  // the settings, the start and the closed deals
  DealRecording current_{};
  bool dealt_ = false;    // current_ holds a deal
  bool kept_ = false;     // the match, decided, has been kept
  MatchStanding between_;  // the match as it stood after the last closed deal
};

}  // namespace vuzla
