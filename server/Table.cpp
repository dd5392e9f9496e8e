/*
 * Runs a card table that moves only when it is called. Join, Leave, Move, Tick and Think lead into
 * Advance, which deals and plays for the computer until a person must act, a decision needs more
 * slices, or the table closes. What happens is told through Publish and PublishSteps, which raise
 * the version, keep the event for Resync and send it to the connected seats; a move must name the
 * current version. Nothing here locks, so calls must come one after the other.
 */
#include "server/Table.h"

#include <algorithm>
#include <cstdio>

#include "match/Animator.h"
#include "net/Record.h"
#include "net/Secrets.h"
#include "rules/AtStrength.h"
#include "rules/Computer.h"

namespace vuzla::server {

using net::ErrorCode;
using net::ErrorMessage;

MatchRules RulesOf(net::RuleSet rules, int players, int target) {
  MatchRules made;
  made.PlayerCount = static_cast<std::uint8_t>(players);
  made.Book = RuleBookOf(rules);
  made.TargetScore = static_cast<std::int16_t>(target != 0 ? target : made.Book.DefaultTarget);
  return made;
}

// Only View depends on seat; the other fields are the same for every seat, so anything private
// must go through SeatViewOf.
net::SeenTable SeenTableOf(const Match& match, int seat, std::uint64_t version, bool started) {
  net::SeenTable seen;
  seen.Version = version;
  seen.Started = started;
  seen.View = SeatViewOf(match, seat);
  if (!started) seen.View.Where.fill(WhereUnknown);  // no card is dealt or turned up yet
  seen.Turn = match.Turn();
  seen.FirstSeat = match.FirstSeat();
  seen.HandSize = match.Rules().Book.HandSize;
  seen.Rules = net::RuleSetOf(match.Rules());
  seen.DealOver = match.DealOver();
  seen.InPlay = started && !match.DealOver();
  seen.MatchOver = match.MatchOver();
  seen.Result = match.Result();
  seen.BottomCard = match.BottomCard();
  for (int rank = 1; rank <= 13; ++rank) seen.RankSeen[rank] = static_cast<std::uint8_t>(match.RankSeen(rank));
  for (const Team team : {Team::We, Team::They}) {
    seen.Bonuses[Index(team)] = match.BonusCount(team);
    seen.JackBonuses[Index(team)] = match.JackBonusCount(team);
    for (int row = 0; row < ScoreRows; ++row) {
      seen.Score[row][Index(team)] = match.ScoreOf(static_cast<ScoreRow>(row), team);
    }
  }
  for (int line = 0; line < match.HistoryCount() && line < HistoryLines; ++line) {
    seen.History.push_back({match.History(line, Team::We), match.History(line, Team::They)});
  }
  return seen;
}

// The caller passes the target because the match's own may already be raised when the deal ends;
// the line must carry the one this deal was played to.
std::string DealLine(const Match& match, int matchNumber, int dealNumber, int firstSeat, int target) {
  net::DealResult d;
  d.Match = matchNumber;
  d.Deal = dealNumber;
  d.Rules = net::RuleSetOf(match.Rules());
  d.Players = match.Rules().PlayerCount;
  d.FirstSeat = firstSeat;
  for (const Team team : {Team::We, Team::They}) {
    d.Cards[Index(team)] = match.CapturedCount(team);
    d.Points[Index(team)] = match.DealPoints(team);
    d.Bonuses[Index(team)] = match.BonusCount(team);
    d.JackBonuses[Index(team)] = match.JackBonusCount(team);
    d.Totals[Index(team)] = match.Total(team);
  }
  d.Target = target;
  d.Result = match.Result();
  return net::DealJson(d);
}

// One seed sets all three generators. Draws from strengths_ or policy_ leave engine_ where it was,
// so they do not shift the draws that deal the cards.
Table::Table(std::string code, const TableOptions& options, RecordSink record)
    : code_(std::move(code)),
      options_(options),
      record_(std::move(record)),
      match_(options.Rules),
      engine_(options.Seed),
      strengths_(StrengthSeed(options.Seed)),
      policy_(PolicySeed(options.Seed)) {}

std::variant<int, ErrorMessage> Table::Join(const net::JoinMessage& join, const std::string& name,
                                            const std::shared_ptr<SeatPeer>& peer, Clock::time_point now) {
  if (closed_) return ErrorMessage{ErrorCode::Closing, "the table has played its matches"};
  const int players = match_.Rules().PlayerCount;
  int seat = -1;
  std::string token = join.Token;
  if (!token.empty()) {
    const std::string digest = net::TokenDigest(token);
    for (int s = 0; s < players; ++s) {
      const Seat& held = seats_[static_cast<std::size_t>(s)];
      if (held.Person && net::SameToken(held.TokenDigest, digest)) seat = s;
    }
    if (seat < 0) return ErrorMessage{ErrorCode::BadToken, "that token holds no seat at this table"};
    Seat& held = seats_[static_cast<std::size_t>(seat)];
    if (const auto before = held.Peer.lock(); before && before != peer) {
      before->Dismiss({ErrorCode::TakenOver, "your seat was taken up on another connection"});
    }
    if (held.ComputerTook) {
      held.ComputerTook = false;
      std::string line = "{\"back\":{\"seat\":" + std::to_string(seat) + ",\"hand\":[";
      const auto hand = match_.HandOf(seat);
      for (std::size_t i = 0; i < hand.size(); ++i) line += (i > 0 ? "," : "") + std::to_string(int(hand[i]));
      Record(line + "]}}");
    }
  } else {
    // A seat is free only while no person holds it; one whose person is away, even past the grace
    // period, is not given to a newcomer.
    const auto free = [&](int s) { return !seats_[static_cast<std::size_t>(s)].Person; };
    if (join.Seat) {
      if (*join.Seat >= players) return ErrorMessage{ErrorCode::TableFull, "the table has no such seat"};
      if (!free(*join.Seat)) return ErrorMessage{ErrorCode::TableFull, "that seat is taken"};
      seat = *join.Seat;
    } else {
      for (int s = 0; s < players && seat < 0; ++s) {
        if (free(s)) seat = s;
      }
      if (seat < 0) return ErrorMessage{ErrorCode::TableFull, "every seat is taken"};
    }
    Seat& taken = seats_[static_cast<std::size_t>(seat)];
    taken.Person = true;
    // The token itself leaves only in the JoinedMessage below; the table keeps its digest and so
    // cannot tell the token again later.
    token = net::MakeSeatToken();
    taken.TokenDigest = net::TokenDigest(token);
  }
  Seat& held = seats_[static_cast<std::size_t>(seat)];
  held.Name = name;
  held.Peer = peer;
  held.Connected = true;

  net::JoinedMessage joined;
  joined.Code = code_;
  joined.Seat = seat;
  joined.Token = token;
  joined.Rules = net::RuleSetOf(match_.Rules());
  joined.Players = players;
  joined.Target = options_.Rules.TargetScore;
  joined.Computers = options_.Computers;
  // SendTo needs Peer set by now. The client learns its seat and token first, then Publish brings
  // the seats and the view, and only then may Advance deal.
  SendTo(seat, std::make_shared<const std::string>(net::EncodeServer(joined)));
  Publish(SeatsEvent());
  Advance(now);
  return seat;
}

void Table::Leave(int seat, const SeatPeer* peer, Clock::time_point now) {
  Seat& held = seats_[static_cast<std::size_t>(seat)];
  // After a takeover the old connection may end while the new one holds the seat. Its Leave then
  // names a peer that is no longer the seat's and must not mark the seat as left.
  if (held.Peer.lock().get() != peer || !held.Connected) return;
  held.Connected = false;
  held.Peer.reset();
  held.LeftAt = now;
  Publish(SeatsEvent());
  Advance(now);
}

std::optional<ErrorMessage> Table::Move(int seat, const net::MoveMessage& move, Clock::time_point now) {
  if (closed_) return ErrorMessage{ErrorCode::Closing, "the table has played its matches"};
  if (!started_) return ErrorMessage{ErrorCode::Refused, "the match has not begun"};
  // A play raises the version by one for each step and one more for the Play event, so three steps
  // take 10 to 14. A move made on an earlier version is refused even if its card would still be
  // legal.
  if (move.Version != version_) {
    return ErrorMessage{ErrorCode::Stale, "the table is at version " + std::to_string(version_)};
  }
  const CheckedPlay checked = match_.TryPlayCard(seat, move.Card);
  if (!checked.Played()) return ErrorMessage{ErrorCode::Refused, std::string(RefusalText(checked.Refused))};
  Played(checked.Outcome);
  Advance(now);
  return std::nullopt;
}

void Table::Resync(int seat, std::uint64_t last) {
  // With 10 as the oldest kept version, last = 9 can still be caught up; last = 8 has lost event 9
  // and gets the view alone.
  if (last < version_ && !events_.empty() && last + 1 >= events_.front().Version) {
    for (const Kept& kept : events_) {
      if (kept.Version > last) SendTo(seat, kept.Text ? kept.Text : StepText(kept.Version, kept.Step, seat));
    }
  }
  SendView(seat);
}

void Table::Tick(Clock::time_point now) { Advance(now); }

void Table::PlayComputersOnly() {
  if (options_.Matches <= 0) options_.Matches = 1;
  // With no people asked for, Advance starts without a seat taken and deals again though nobody is
  // connected. asGame_ makes it finish a sliced decision on the spot, so the matches are played
  // within this one call.
  options_.People = 0;
  asGame_ = true;
  Advance(Clock::now());
}

bool Table::ComputerPlays(int seat, Clock::time_point now) const {
  const Seat& held = seats_[static_cast<std::size_t>(seat)];
  if (!held.Person) return true;
  if (held.Connected) return false;
  // With a grace of 20 s and a person gone at 100 s, the seat is still theirs at 119 s and the
  // computer's at 120 s.
  return now - held.LeftAt >= options_.Grace;
}

int Table::FreeSeats() const {
  const auto players = static_cast<std::ptrdiff_t>(match_.Rules().PlayerCount);
  return static_cast<int>(std::count_if(seats_.begin(), seats_.begin() + players, [](const Seat& s) { return !s.Person; }));
}

bool Table::AnyoneConnected() const {
  return std::any_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.Connected; });
}

// Does nothing when nothing can move, so callers need not ask first. A pending thinker_ stops the
// loop, or a second player would be made for the same turn.
void Table::Advance(Clock::time_point now) {
  if (closed_) return;
  if (!started_) {
    const int people = static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.Person; }));
    if (people < options_.People) return;
    started_ = true;
    StartDeal();
  }
  while (!closed_ && !thinker_) {
    if (match_.DealOver()) {
      // A table of people waits for one of them before it deals again.
      if (options_.People > 0 && !AnyoneConnected()) return;
      StartDeal();
      continue;
    }
    const int seat = match_.Turn();
    if (!ComputerPlays(seat, now)) return;
    // Recorded once per absence: the flag stays set until Join clears it, however many cards the
    // computer plays meanwhile.
    if (Seat& held = seats_[static_cast<std::size_t>(seat)]; held.Person && !held.ComputerTook) {
      held.ComputerTook = true;
      Record("{\"computer\":{\"seat\":" + std::to_string(seat) + "}}");
    }
    // The draws are borrowed by a player that decides within Begin; one that decides
    // over slices (Expert) draws from its own generator alone, which outlives it.
    const bool own = asGame_ && seat == 0;
    auto engineDraw = [this] { return engine_.Unit(); };
    auto policyDraw = [this] { return policy_.Unit(); };
    auto player = MakeComputerSeat(options_.Computers, own ? UnitSource(policyDraw) : UnitSource(engineDraw),
                                   own ? policy_ : strengths_);
    player->Begin(match_, seat);
    if (!player->Choice()) {
      thinker_ = std::move(player);
      if (!asGame_) return;  // Think plays it, slice by slice
      while (!thinker_->Choice()) thinker_->Step();
      player = std::move(thinker_);
    }
    PlayComputer(seat, *player->Choice());
  }
}

void Table::Think(Clock::time_point now) {
  if (!thinker_ || closed_) return;
  thinker_->Step();
  if (!thinker_->Choice()) return;
  // The index is copied out before reset destroys the player that holds it, and thinker_ must be
  // empty before Advance, whose loop does not run while one is set.
  const int index = *thinker_->Choice();
  thinker_.reset();
  PlayComputer(match_.Turn(), index);
  Advance(now);
}

void Table::PlayComputer(int seat, int index) {
  const PlayOutcome outcome = match_.Play(seat, index);
  // The count depends on the outcome, so these draws come after the play and before the next
  // decision or deal draws from engine_.
  SkipDraws(MotionDraws::OfPlay(outcome, match_.Rules()));
  Played(outcome);
}

void Table::SkipDraws(int count) {
  if (!asGame_) return;
  for (int i = 0; i < count; ++i) engine_.Next();
}

// The motion's draws are taken between the rules' own in a fixed order; moving one would change
// the cards that follow when asGame_ is set. After a finished match the deal count starts again at
// 1 under the next match number.
void Table::StartDeal() {
  if (match_.MatchOver()) {
    ++matchNumber_;
    dealNumber_ = 0;
  }
  ++dealNumber_;
  if (dealNumber_ == 1) {
    // Taken at the first deal alone: who comes or goes later in the match does not change it.
    peopleBegan_ = std::all_of(seats_.begin(), seats_.begin() + match_.Rules().PlayerCount,
                               [](const Seat& s) { return s.Person; });
  }
  if (record_) {
    // Saved before the deal's first draw, so that the deal can be made again from it. The words
    // are written as strings, since many JSON readers keep numbers as doubles, exact only up to
    // 2^53.
    const Random::State state = engine_.Save();
    char line[256];
    std::snprintf(line, sizeof line,
                  "{\"start\":{\"match\":%d,\"deal\":%d,\"engine\":[\"%llu\",\"%llu\",\"%llu\",\"%llu\"]}}",
                  matchNumber_, dealNumber_, static_cast<unsigned long long>(state[0]),
                  static_cast<unsigned long long>(state[1]), static_cast<unsigned long long>(state[2]),
                  static_cast<unsigned long long>(state[3]));
    Record(line);
  }
  auto draw = [this] { return engine_.Unit(); };
  EventList events;
  match_.BeginDeal(draw);
  dealTarget_ = match_.MatchTarget();  // a raised target counts from the next deal
  EventsOfBeginDeal(match_, events);
  PublishSteps(events);
  SkipDraws(MotionDraws::BottomCardShown);
  // A swap may bring up another jack, so it repeats, with new draws each time, until the bottom
  // card is none.
  while (match_.BottomIsJack()) {
    SkipDraws(MotionDraws::BottomJackPutBack);
    match_.SwapBottomJack(draw);
    EventsOfSwapBottomJack(match_, events);
    PublishSteps(events);
    SkipDraws(MotionDraws::BottomCardShown);
  }
  match_.DealHands();
  EventsOfDealHands(match_, events);
  PublishSteps(events);
  SkipDraws(MotionDraws::PerCardDealt * match_.Rules().CardsPerRound());
  const int jacks = match_.LayOpening();
  EventsOfLayOpening(match_, jacks, events);
  PublishSteps(events);
  // Each jack adds one more opening card and one return: with one jack, five cards and one return
  // are counted.
  SkipDraws(MotionDraws::PerOpeningCard * (4 + jacks) + MotionDraws::PerJackReturned * jacks);
  net::TableEvent event;
  event.Type = net::EventType::Deal;
  event.FirstSeat = match_.FirstSeat();
  Publish(event);
}

void Table::Played(const PlayOutcome& outcome) {
  if (record_) {
    char line[64];
    std::snprintf(line, sizeof line, "{\"play\":{\"seat\":%d,\"card\":%d}}", int(outcome.Seat), int(outcome.CardId));
    Record(line);
  }
  EventList events;
  EventsOfPlay(match_, outcome, events);
  PublishSteps(events);
  net::TableEvent event;
  event.Type = net::EventType::Play;
  event.Outcome = outcome;
  Publish(event);
  if (outcome.DealOver) EndOfDeal();
}

void Table::EndOfDeal() {
  Record(DealLine(match_, matchNumber_, dealNumber_, match_.FirstSeat(), dealTarget_));
  if (!match_.MatchOver()) return;
  ++matchesPlayed_;
  if (OnMatchOver) OnMatchOver(match_, peopleBegan_);
  // With Matches at 2 the second finished match closes the table; with 0 none does. Over is
  // published first, then closed_ ends the loop in Advance.
  if (options_.Matches > 0 && matchesPlayed_ >= options_.Matches) {
    net::TableEvent over;
    over.Type = net::EventType::Over;
    Publish(over);
    closed_ = true;
  }
}

void Table::Publish(const net::TableEvent& event) {
  ++version_;
  // One text goes to every connected seat, so an event given here must hold nothing private; a
  // match event that may hide a hand goes through PublishSteps.
  auto text = std::make_shared<const std::string>(net::EncodeServer(net::EventMessage{version_, event}));
  events_.push_back({version_, text, {}});
  while (events_.size() > options_.EventsKept) events_.pop_front();
  const int players = match_.Rules().PlayerCount;
  for (int seat = 0; seat < players; ++seat) {
    if (!seats_[static_cast<std::size_t>(seat)].Connected) continue;
    SendTo(seat, text);
    SendView(seat);
  }
}

void Table::PublishSteps(EventList& events) {
  for (const Event& event : events.Items()) {
    ++version_;
    events_.push_back({version_, nullptr, event});
    while (events_.size() > options_.EventsKept) events_.pop_front();
    // Seats see an event alike unless it is another seat's hand: one text for them all.
    std::shared_ptr<const std::string> shared;
    for (int seat = 0; seat < match_.Rules().PlayerCount; ++seat) {
      if (!seats_[static_cast<std::size_t>(seat)].Connected) continue;
      if (SeenBy(event, seat) != event) {
        SendTo(seat, StepText(version_, event, seat));
      } else {
        if (!shared) shared = StepText(version_, event, seat);
        SendTo(seat, shared);
      }
    }
  }
  events.Clear();
}

std::shared_ptr<const std::string> Table::StepText(std::uint64_t version, const Event& event, int seat) const {
  net::TableEvent step;
  step.Type = net::EventType::Step;
  // Masking here gives a seat the same text for a version, whether sent live or by Resync.
  step.Step = SeenBy(event, seat);
  return std::make_shared<const std::string>(net::EncodeServer(net::EventMessage{version, step}));
}

void Table::SendView(int seat) {
  if (!seats_[static_cast<std::size_t>(seat)].Connected) return;
  net::ViewMessage view{SeenTableOf(match_, seat, version_, started_)};
  SendTo(seat, std::make_shared<const std::string>(net::EncodeServer(view)));
}

void Table::SendTo(int seat, std::shared_ptr<const std::string> text) {
  // The seat holds its peer weakly; once the peer is gone the text is dropped.
  if (const auto peer = seats_[static_cast<std::size_t>(seat)].Peer.lock()) peer->Deliver(std::move(text));
}

net::TableEvent Table::SeatsEvent() const {
  net::TableEvent event;
  event.Type = net::EventType::Seats;
  for (int seat = 0; seat < match_.Rules().PlayerCount; ++seat) {
    const Seat& held = seats_[static_cast<std::size_t>(seat)];
    // The place in the list is the seat number, so empty seats are listed too.
    event.SeatsNow.push_back({held.Person, held.Connected, held.Name});
  }
  return event;
}

void Table::Record(const std::string& line) {
  if (record_) record_(line);
}

}  // namespace vuzla::server
