#include "rules/AtStrength.h"

#include "rules/Computer.h"
#include "rules/Expert.h"
#include "rules/Players.h"

namespace vuzla {

int ChooseAtStrength(Strength strength, const Match& match, int seat, UnitSource engineDraw,
                     Random& own) {
  switch (strength) {
    case Strength::Easy: {
      auto draw = [&own] { return own.Unit(); };
      return ChooseEasy(SeatViewOf(match, seat), draw);
    }
    case Strength::Normal:
      return ChooseCard(match, seat, engineDraw);
    case Strength::Hard:
      return ChooseHard(SeatViewOf(match, seat));
    case Strength::Expert:
      return ChooseExpert(match, seat, own);
  }
  return 0;
}

}  // namespace vuzla
