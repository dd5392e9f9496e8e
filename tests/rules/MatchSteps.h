#pragma once
// Whole matches played step by step, every deal step and play with its events, for
// the tests of events, views and what each seat is told.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "rules/AtStrength.h"
#include "rules/Computer.h"
#include "rules/Events.h"
#include "rules/Match.h"
#include "rules/Random.h"
#include "rules/Settings.h"

namespace vuzla::testing {

struct Variant {
  const char* Name;
  bool Pishti;
  bool Zing;
  int Players;
};

// Every rule set with two and with four players.
inline constexpr Variant Variants[] = {
    {"vuzla, 4 players", false, false, 4}, {"vuzla, 2 players", false, false, 2},
    {"pishti, 4 players", true, false, 4}, {"pishti, 2 players", true, false, 2},
    {"zing, 4 players", false, true, 4},   {"zing, 2 players", false, true, 2},
};

inline MatchRules RulesOf(const Variant& variant) {
  Settings s = DefaultDialogSettings();
  s.Rules = variant.Zing ? RuleSet::Zing : variant.Pishti ? RuleSet::Pishti : RuleSet::Vuzla;
  s.TargetScore = RuleBookOf(s.Rules).DefaultTarget;
  s.PlayerCount = variant.Players;
  s.TwoPlayers = variant.Players == 2;
  return MatchRulesOf(s);
}

// How a step is done again on another match: for a play, the outcome it had.
struct Step {
  enum { BeginDeal, SwapBottomJack, DealHands, LayOpening, Play } What;
  int JacksReturned = 0;
  PlayOutcome Outcome{};
};

// The events of step on match as the step left it.
inline void EventsOfStep(const Match& match, const Step& step, EventList& out) {
  switch (step.What) {
    case Step::BeginDeal: EventsOfBeginDeal(match, out); break;
    case Step::SwapBottomJack: EventsOfSwapBottomJack(match, out); break;
    case Step::DealHands: EventsOfDealHands(match, out); break;
    case Step::LayOpening: EventsOfLayOpening(match, step.JacksReturned, out); break;
    case Step::Play: EventsOfPlay(match, step.Outcome, out); break;
  }
}

// Plays one whole match under rules, every seat at Hard but seat 1 at Normal (whose
// choice draws from the engine too), calling after each step with the match as the
// step left it and the step's events.
inline void PlayWholeMatch(const MatchRules& rules, std::uint64_t seed,
                           const std::function<void(const Match&, const Step&, const EventList&)>& after) {
  Match match(rules);
  Random random(seed);
  auto draw = [&random] { return random.Unit(); };
  EventList events;
  const auto done = [&](const Step& step) {
    events.Clear();
    EventsOfStep(match, step, events);
    after(match, step, events);
  };
  do {
    match.BeginDeal(draw);
    done({Step::BeginDeal});
    while (match.BottomIsJack()) {
      match.SwapBottomJack(draw);
      done({Step::SwapBottomJack});
    }
    match.DealHands();
    done({Step::DealHands});
    const int jacks = match.LayOpening();
    done({Step::LayOpening, jacks});
    while (!match.DealOver()) {
      const int seat = match.Turn();
      const int slot = seat == 1 ? ChooseAtStrength(Strength::Normal, match, seat, draw, random)
                                 : ChooseHard(SeatViewOf(match, seat));
      const CheckedPlay checked = match.TryPlay(seat, slot);
      if (!checked.Played()) throw std::logic_error("a computer player's card was refused");
      done({Step::Play, 0, checked.Outcome});
    }
  } while (!match.MatchOver());
}

}  // namespace vuzla::testing
