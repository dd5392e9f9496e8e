#pragma once
// A replay played back on the table: the game itself, dealt from the replay's seeds,
// every seat playing the card the replay holds. Normal computer seats still decide as
// they did, so that the draws they took from the game's generator, and with them every
// landing place and sound, are those of the match itself; the card played is the
// replay's all the same.
//
// The player holds and runs it, steps a card forward or back, and sets the speed; a
// step back deals the match again silently up to the card before.
//
//   Watching watching(replay, settings, sounds);
//   each frame: watching.BeforeFrame(); frame.Run(...) on watching.game(); watching.AfterFrame();

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/TablePainter.h"
#include "coach/Review.h"
#include "match/Game.h"
#include "media/Sound.h"
#include "replay/Replay.h"
#include "rules/Random.h"
#include "rules/Services.h"

namespace vuzla {

// The last deal of the replay played to its end (counted from 0), as the coach reviews
// it: the match dealt and opened, and its plays. Nothing when no deal was played to its
// end, or the replay does not play.
struct ClosedDealRecord {
  int Deal = 0;
  DealRecord Record;
};
std::optional<ClosedDealRecord> LastClosedDealRecord(const Replay& replay);

// The settings a replay is watched with: its rule set, players, target and strength;
// the rest (deck, window) as given.
Settings SettingsForReplay(Settings settings, const Replay& replay);

class Watching {
 public:
  // sounds may be null: silence. Nothing is dealt before Start.
  Watching(Replay replay, const Settings& settings, Sound* sounds);
  // Deals the replay's first deal on a game with cards of this size (as loaded) and runs.
  void Start(int cardWidth, int cardHeight);
  ~Watching();
  Watching(const Watching&) = delete;
  Watching& operator=(const Watching&) = delete;

  Game& game() { return *game_; }
  const Game& game() const { return *game_; }
  const Replay& replay() const { return replay_; }

  // Cards played since the start of the replay, and in all.
  int Played() const;
  int Plays() const { return plays_; }
  bool Held() const { return held_; }
  int Speed() const { return speed_; }
  // The deals dealt do not match the replay (a replay whose seeds deal other cards).
  bool Broken() const { return broken_; }

  void Hold(bool held) { held_ = held; }
  // One card on, held after it.
  void StepForward();
  // Back to the card before, held there: the match is dealt again from the start.
  void StepBack();
  // To the score page of deal (counted from 0), held there, dealt again as a step back is.
  void ToDealEnd(int deal);
  // 1, 2 or 4 steps of the match a frame.
  void SetSpeed(int speed);

  // Before the frame's own step: the extra steps of the speed, and the score page left
  // after a while when running. After the frame: the dealt cards are checked.
  void BeforeFrame();
  void AfterFrame();
  // The clock the game's waits run on: a frame's time each frame, times the speed.
  std::uint32_t Now() const { return static_cast<std::uint32_t>(clockMs_); }

  // Counts the games made: a step back makes a new one, which the frame must follow.
  int Generation() const { return generation_; }

  // For the seats: whether a card may be played now, and which.
  bool MayPlay() const;
  std::optional<int> NextCard() const;

 private:
  class Services;
  class Seat;
  // A new game at the start of the replay, then silently on to `played` cards.
  void Rebuild(int played);
  void Step();

  Replay replay_;
  Settings settings_;
  Sound* sounds_;
  int plays_ = 0;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Game> game_;
  std::vector<std::unique_ptr<Seat>> seats_;
  Random strengthRandom_{0};
  bool held_ = false;
  int target_ = 0;  // while held: cards played when it stops
  struct EngineUnits {
    vuzla::Services* services = nullptr;
    double operator()() const { return services->RandomUnit(); }
  } engine_;
  int generation_ = 0;
  int cardWidth_ = 0;
  int cardHeight_ = 0;
  int speed_ = 1;
  int scorePageFrames_ = 0;
  bool broken_ = false;
  double clockMs_ = 0;
};

}  // namespace vuzla
