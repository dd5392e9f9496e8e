/*
 * Puts the choosing routines behind the one SeatPlayer interface: Begin starts a decision and
 * Choice gives it once there is one. DecidesAtOnce serves the three strengths that need a single
 * call, while ExpertSeat spreads its search over calls to Step. MakeComputerSeat picks the class,
 * and ChooseAtStrength makes a player for one decision and drops it.
 */
#include "rules/AtStrength.h"

#include "rules/Computer.h"
#include "rules/Expert.h"
#include "rules/Players.h"

namespace vuzla {

namespace {

// A player that decides within Begin.
class DecidesAtOnce : public SeatPlayer {
 public:
  void Begin(const Match& match, int seat) final { choice_ = Decide(match, seat); }
  std::optional<int> Choice() const final { return choice_; }

 protected:
  virtual int Decide(const Match& match, int seat) = 0;

 private:
  std::optional<int> choice_;
};

class EasySeat final : public DecidesAtOnce {
 public:
  explicit EasySeat(Random& own) : own_(own) {}

 private:
  int Decide(const Match& match, int seat) override {
    // ChooseEasy draws at most once, and only when it finds neither a card matching the top of the
    // pile nor a jack to take it with.
    auto draw = [this] { return own_.Unit(); };
    return ChooseEasy(SeatViewOf(match, seat), draw);
  }
  Random& own_;
};

class NormalSeat final : public DecidesAtOnce {
 public:
  explicit NormalSeat(const UnitSource& engine) : engine_(engine) {}

 private:
  int Decide(const Match& match, int seat) override { return ChooseCard(match, seat, engine_); }
  // The source is held by value, while the generators of the other seats are held by reference.
  UnitSource engine_;
};

class HardSeat final : public DecidesAtOnce {
 private:
  int Decide(const Match& match, int seat) override { return ChooseHard(SeatViewOf(match, seat)); }
};

class ExpertSeat final : public SeatPlayer {
 public:
  explicit ExpertSeat(Random& own) : own_(own) {}
  void Begin(const Match& match, int seat) override {
    search_.Begin(match, seat, own_);
    // Clears the last decision, so that Choice stays empty until a Step reports the new search
    // finished.
    decided_ = false;
  }
  void Step() override { decided_ = search_.Step(ExpertPlayOutsPerFrame); }
  std::optional<int> Choice() const override {
    return decided_ ? std::optional(search_.Choice()) : std::nullopt;
  }

 private:
  Random& own_;
  ExpertSearch search_;
  bool decided_ = false;
};

}  // namespace

std::unique_ptr<SeatPlayer> MakeComputerSeat(Strength strength, const UnitSource& engine, Random& own) {
  switch (strength) {
    case Strength::Easy: return std::make_unique<EasySeat>(own);
    case Strength::Normal: return std::make_unique<NormalSeat>(engine);
    case Strength::Hard: return std::make_unique<HardSeat>();
    case Strength::Expert: return std::make_unique<ExpertSeat>(own);
  }
  // Reached only by a value outside the enumeration, which then plays as Normal.
  return std::make_unique<NormalSeat>(engine);
}

int ChooseAtStrength(Strength strength, const Match& match, int seat, UnitSource engineDraw,
                     Random& own) {
  return DecideAtOnce(*MakeComputerSeat(strength, engineDraw, own), match, seat);
}

}  // namespace vuzla
