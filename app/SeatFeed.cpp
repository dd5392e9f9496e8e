/*
 * Gathers server messages into whole steps for the game and turns the game's chosen card into a
 * move message. Take only stores what arrives; Feed and MoveOf later act on it. They share
 * sentCard_, the move still unanswered, which decides whether an error means a resend or a
 * refusal.
 */
#include "app/SeatFeed.h"

#include <utility>
#include <variant>

namespace vuzla {

void SeatFeed::Take(const net::ServerMessage& message) {
  const auto closeStep = [this] {
    // An empty step is never queued, so closing twice in a row is harmless.
    if (!step_.empty()) ready_.push_back(std::move(step_));
    step_.clear();
  };
  if (const auto* joined = std::get_if<net::JoinedMessage>(&message)) {
    joined_ = *joined;
  } else if (const auto* event = std::get_if<net::EventMessage>(&message)) {
    version_ = event->Version;
    switch (event->Event.Type) {
      case net::EventType::Step: step_.push_back(event->Event.Step); break;
      case net::EventType::Seats:
        seats_ = event->Event.SeatsNow;
        closeStep();
        break;
      case net::EventType::Over:
        over_ = true;
        closeStep();
        break;
      case net::EventType::Deal:
      case net::EventType::Play: closeStep(); break;
    }
  } else if (const auto* view = std::get_if<net::ViewMessage>(&message)) {
    version_ = view->View.Version;
    closeStep();
  } else if (const auto* error = std::get_if<net::ErrorMessage>(&message)) {
    // A stale move is not reported as an error; MoveOf sends the same card again with the version_
    // held by then.
    if (error->Code == net::ErrorCode::Stale && sentCard_) {
      resend_ = true;
    } else {
      if (error->Code == net::ErrorCode::Refused && sentCard_) refused_ = true;
      error_ = *error;
    }
  }
}

std::optional<net::ErrorMessage> SeatFeed::TakeError() { return std::exchange(error_, std::nullopt); }

void SeatFeed::Feed(Game& game) {
  for (const std::vector<Event>& step : ready_) {
    game.Receive(step);
    for (const Event& event : step) {
      // The local seat's own card coming back settles the move, so a later error no longer
      // concerns it.
      if (event.Kind == EventKind::CardPlayed && event.Seat == game.LocalSeat()) sentCard_.reset();
    }
  }
  ready_.clear();
  if (refused_) {
    refused_ = false;
    sentCard_.reset();
    game.MoveRefused();
  }
}

std::optional<net::MoveMessage> SeatFeed::MoveOf(Game& game) {
  if (const std::optional<int> card = game.TakeMove()) {
    sentCard_ = *card;
    resend_ = false;
    return net::MoveMessage{version_, *card};
  }
  // Feed may have settled the card since resend_ was set, so both are tested.
  if (resend_ && sentCard_) {
    resend_ = false;
    return net::MoveMessage{version_, *sentCard_};
  }
  return std::nullopt;
}

Settings SettingsOf(const net::JoinedMessage& joined, Settings base) {
  base.Rules = joined.Rules;
  base.PlayerCount = joined.Players;
  base.TwoPlayers = joined.Players == 2;
  // A target of 0 selects the rule set's default.
  base.TargetScore = joined.Target != 0 ? joined.Target : RuleBookOf(joined.Rules).DefaultTarget;
  base.Opponents = joined.Computers;
  base.Practice = false;
  return base;
}

}  // namespace vuzla
