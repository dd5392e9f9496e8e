// The match flow: one step per frame, and what follows when a moving card arrives.
#include <algorithm>
#include <cstddef>

#include "match/Game.h"

namespace vuzla {

// The flow in one table: for each state, what starts when no card moves and no wait
// runs, what steps while its cards fly, and what the arrival of that flight ends
// (which sets the next state). A state without a start steps every frame by itself.
const std::array<Game::FlowRow, GameStateCount>& Game::Flow() {
  using S = GameState;
  static const std::array<FlowRow, GameStateCount> rows = {{
      {S::ManaCard,
       [](Game& g) { g.ShowManaCard(g.table_.DeckSprites[51]); },
       [](Game& g) { g.StepCard(g.table_.DeckSprites[51]); },
       [](Game& g, CardSprite&) { g.OnBottomCardShown(); }},
      {S::PutBackManaCard,
       [](Game& g) { g.PutBackManaCard(g.table_.DeckSprites[51]); },
       [](Game& g) { g.StepCard(g.table_.DeckSprites[51]); },
       [](Game& g, CardSprite&) {
         g.SwapManaCard();
         g.table_.GameState = S::ManaCard;  // the new bottom card is turned up
       }},
      {S::DealingCards,
       [](Game& g) { g.StepDeal(); },
       [](Game& g) { g.StepCard(g.table_.DeckSprites[g.table_.DeckPos - 1]); },
       [](Game& g, CardSprite& card) { g.OnHandCardArrival(card); }},
      {S::Deal4,
       [](Game& g) {
         CardSprite& card = g.table_.DeckSprites[g.table_.DeckPos];
         const Event* next = g.NextToShow();
         Event laid;
         if (next != nullptr && next->Kind == EventKind::OpeningCard && g.ShowNext(laid)) card.CardId = laid.Card;
         g.DealToTable(card);
         ++g.table_.DeckPos;
         ++g.table_.DealPass;
       },
       [](Game& g) { g.StepCard(g.table_.DeckSprites[g.table_.DeckPos - 1]); },
       [](Game& g, CardSprite& card) { g.OnOpeningCardArrival(card); }},
      {S::GetJackBack,
       [](Game& g) { g.ReturnJack(g.table_.TableSprites[3]); },
       [](Game& g) { g.StepCard(g.table_.TableSprites[3]); },
       [](Game& g, CardSprite&) {
         g.TakeBackJack();
         g.table_.GameState = S::Deal4;  // a replacement card is dealt
       }},
      {S::NormalPlay, nullptr, [](Game& g) { g.StepPlay(); },
       [](Game& g, CardSprite& card) { g.OnPlayedCardArrival(card); }},
      {S::WeAreGettingCards,
       [](Game& g) { g.MoveTableToPile(g.layout_.PileX, g.layout_.WePileY); },
       [](Game& g) { g.StepTableCards(); },
       [](Game& g, CardSprite&) { g.OnPileTaken(Team::We, false); }},
      {S::TheyAreGettingCards,
       [](Game& g) { g.MoveTableToPile(g.layout_.PileX, g.layout_.TheyPileY); },
       [](Game& g) { g.StepTableCards(); },
       [](Game& g, CardSprite&) { g.OnPileTaken(Team::They, false); }},
      {S::WeAreGettingVuzla, [](Game& g) { g.VuzlaMove(Team::We); },
       [](Game& g) { g.StepTableCards(); },
       [](Game& g, CardSprite&) { g.OnBonusTaken(Team::We); }},
      {S::TheyAreGettingVuzla, [](Game& g) { g.VuzlaMove(Team::They); },
       [](Game& g) { g.StepTableCards(); },
       [](Game& g, CardSprite&) { g.OnBonusTaken(Team::They); }},
      {S::OurRemainders,
       [](Game& g) { g.MoveTableToPile(g.layout_.PileX, g.layout_.WePileY); },
       [](Game& g) { g.StepTableCards(); },
       [](Game& g, CardSprite&) { g.OnPileTaken(Team::We, true); }},
      {S::TheirRemainders,
       [](Game& g) { g.MoveTableToPile(g.layout_.PileX, g.layout_.TheyPileY); },
       [](Game& g) { g.StepTableCards(); },
       [](Game& g, CardSprite&) { g.OnPileTaken(Team::They, true); }},
      {S::EndOfMatch, nullptr, nullptr, nullptr},  // the score page waits for a click
  }};
  return rows;
}

void Game::MatchStep() {
  TableModel& t = table_;
  if (t.Waiting) {
    // Wrap-safe form of "now > WaitStart + WaitLength".
    if (services_.TickCount() - t.WaitStart > t.WaitLength) t.Waiting = false;
    return;
  }
  if (outside_ && !OutsideReady()) return;
  const FlowRow& row = Flow()[static_cast<std::size_t>(t.GameState)];
  if (row.Start == nullptr) {
    if (row.Step != nullptr) row.Step(*this);
  } else if (AnyCardMoving()) {
    row.Step(*this);
  } else {
    row.Start(*this);
  }
}

void Game::OnArrival(CardSprite& card) {
  // The turned bottom card is followed by its putting back or the hands: held until
  // the table is told which.
  if (outside_ && table_.GameState == GameState::ManaCard && NextToShow() == nullptr) {
    heldArrival_ = &card;
    return;
  }
  const FlowRow& row = Flow()[static_cast<std::size_t>(table_.GameState)];
  if (row.Arrive != nullptr) row.Arrive(*this, card);
}

// The next hand card goes to the seat whose turn it is in the deal order, showing the
// card the seat's dealt hand holds at this pass: its face to the local seat, and any
// card dealt face up from the bottom of the stock.
void Game::StepDeal() {
  TableModel& t = table_;
  const int seat = t.DealOrder[t.DealTurn];
  CardSprite& card = t.DeckSprites[t.DeckPos];
  card.CardId = view_.Hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(t.DealPass)];
  DealToSeat(card, seat);
  ++t.DeckPos;
  t.DealReceiver = t.DealTurn;
  ++t.DealTurn;
  if (t.DealTurn == settings_.PlayerCount) {
    t.DealTurn = 0;
    ++t.DealPass;
  }
}

void Game::StepPlay() {
  TableModel& t = table_;
  if (AnyCardMoving()) {
    // The played card; its landing starts a wait, or a capture's flight.
    StepCard(t.SeatHand[t.CurrentSeat][t.PlayedSlot]);
    return;
  }
  if (outside_) {
    OutsideTurn();
    return;
  }
  if (deciding_) {
    players_[static_cast<std::size_t>(t.CurrentSeat)]->Step();
    TakeChoice();
    return;
  }
  PlayNextSeat();
}

// The turn passes; a new turn starts only when nothing moves and no wait runs. The
// seat's player begins to decide, and may have decided at once.
void Game::PlayNextSeat() {
  TableModel& t = table_;
  ++t.CurrentSeat;
  if (t.CurrentSeat == settings_.PlayerCount) t.CurrentSeat = 0;
  if (settings_.Practice && players_[static_cast<std::size_t>(t.CurrentSeat)] == &local_) {
    turns_.push_back({match_, table_, record_, shown_, watchedMoving_, view_});
  }
  players_[static_cast<std::size_t>(t.CurrentSeat)]->Begin(match_, t.CurrentSeat);
  deciding_ = true;
  TakeChoice();
}

bool Game::TakeBack() {
  // The turn now, with nothing played since, is no card to take back.
  while (!turns_.empty() && turns_.back().Record.PlayCount == record_.PlayCount) turns_.pop_back();
  if (turns_.empty() || !match_.InPlay()) return false;
  const Turn& turn = turns_.back();
  match_ = turn.Value;
  table_ = turn.Table;
  record_ = turn.Record;
  shown_ = turn.Shown;
  watchedMoving_ = turn.WatchedMoving;
  view_ = turn.View;
  toShow_.clear();  // everything told by then had been shown
  toShowAt_ = 0;
  players_[static_cast<std::size_t>(table_.CurrentSeat)]->Begin(match_, table_.CurrentSeat);
  deciding_ = true;
  return true;
}

int Game::SeatToPlay() const {
  const TableModel& t = table_;
  if (t.GameState != GameState::NormalPlay || AnyCardMoving()) return -1;
  if (t.AwaitingHuman) return t.HumanChose ? -1 : t.SeatHuman;
  if (outside_ && !t.Waiting) {  // the seat whose card has not come yet
    const int turn = view_.Turn;
    return Queued() == 0 && !view_.DealOver && view_.HandCounts[static_cast<std::size_t>(turn)] > 0 ? turn : -1;
  }
  // The wait after a card lay down: the next seat plays when it ends, if it holds one.
  if (!t.Waiting) return -1;
  const int players = std::max(settings_.PlayerCount, 1);
  const int next = (t.CurrentSeat + 1) % players;
  return view_.HandCounts[static_cast<std::size_t>(next)] > 0 ? next : -1;
}

void Game::TakeChoice() {
  if (!deciding_) return;
  const std::optional<int> choice = players_[static_cast<std::size_t>(table_.CurrentSeat)]->Choice();
  if (!choice) return;
  deciding_ = false;
  if (outside_) {  // the card leaves the hand when the move's event comes back
    moveOut_ = view_.Hands[static_cast<std::size_t>(table_.SeatHuman)][static_cast<std::size_t>(*choice)];
    moveSent_ = true;
    return;
  }
  PlaySeatCard(*choice);
}

void Game::PlaySeatCard(int ordinal) {
  TableModel& t = table_;
  const int slot = SlotOfOrdinal(ordinal, t.CurrentSeat);
  if (slot < 0) return;  // cannot happen: the ordinal is below the hand count
  t.SeatHand[t.CurrentSeat][slot].FaceUp = true;  // shown while it travels
  PlaySlot(t.CurrentSeat, slot);
}

// The rules resolve the play at once; the table shows the card leaving the hand now
// and the rest of the play's events as its flights reach them.
void Game::PlaySlot(int seat, int slot) {
  table_.PlayedSlot = slot;
  const int ordinal = OrdinalOfSlot(slot, seat);
  record_.AddPlay(match_.HandOf(seat)[static_cast<std::size_t>(ordinal)]);
  const PlayOutcome outcome = match_.Play(seat, ordinal);
  EventList events;
  EventsOfPlay(match_, outcome, events);
  Tell(events);
  Event played;
  ShowNext(played);
  CardSprite& card = table_.SeatHand[seat][slot];
  card.CardId = played.Card;
  shown_ = PlayOutcome{};
  shown_.Seat = played.Seat;
  shown_.CardId = played.Card;
  shown_.Slot = played.Slot;
  PlayCard(card);
}

void Game::ShowPlayLanding() {
  Event shown;
  while (const Event* next = NextToShow()) {
    if (next->Kind == EventKind::DealScored) {
      shown_.DealOver = true;
      return;
    }
    // A table fed from outside may have the next plays queued already.
    if (next->Kind == EventKind::CardPlayed || next->Kind == EventKind::DealBegun) return;
    ShowNext(shown);
    switch (shown.Kind) {
      case EventKind::Capture:
        shown_.Capture = Capture::Pile;
        shown_.Taken = shown.Count;
        break;
      case EventKind::Bonus:
        shown_.Capture = Capture::Bonus;
        shown_.JackBonus = shown.JackBonus;
        ++(SideOf(shown.Side) == Team::We ? table_.WeBonusCount : table_.TheyBonusCount);
        break;
      case EventKind::NewHands: shown_.NewHands = true; break;
      case EventKind::Remainders:
        shown_.Remainders = shown.Count;
        shown_.RemaindersTo = shown.Side;
        break;
      default: break;
    }
  }
}

void Game::ShowDealClosing() {
  Event shown;
  for (const Event* next = NextToShow(); next != nullptr && next->Kind != EventKind::DealBegun; next = NextToShow()) {
    ShowNext(shown);
    if (shown.Kind == EventKind::MatchDecided) shown_.MatchOver = true;
  }
}

void Game::OnBottomCardShown() {
  if (outside_) {
    if (NextToShow()->Kind == EventKind::BottomJackBack) {
      table_.GameState = GameState::PutBackManaCard;
    } else {
      table_.GameState = GameState::DealingCards;
      Event dealt;
      for (const Event* next = NextToShow(); next != nullptr && next->Kind == EventKind::HandDealt; next = NextToShow()) {
        ShowNext(dealt);
      }
    }
  } else if (match_.BottomIsJack()) {
    table_.GameState = GameState::PutBackManaCard;
  } else {
    table_.GameState = GameState::DealingCards;
    match_.DealHands();  // the rules deal at once, the table card by card
    EventList events;
    EventsOfDealHands(match_, events);
    Tell(events);
    Event dealt;
    while (ShowNext(dealt)) {
    }  // the hands, which the dealing shows card by card
  }
  StartWait(400);
}

void Game::OnHandCardArrival(CardSprite& card) {
  TableModel& t = table_;
  AddToHand(card);
  ReturnHome(card);
  if (t.DealPass == match_.Rules().Book.HandSize) {
    t.GameState = t.OpeningDone ? GameState::NormalPlay : GameState::Deal4;
    if (!t.OpeningDone && !outside_) {  // the rules lay it at once, the table card by card
      const int jacks = match_.LayOpening();
      EventList events;
      EventsOfLayOpening(match_, jacks, events);
      Tell(events);
    }
    t.DealPass = 0;
  }
  LayOutStock();
}

void Game::OnPileTaken(Team team, bool remainders) {
  StopTableMoves();
  TakeTableTo(team);
  if (remainders) {
    EndDeal();
  } else {
    EndCapture();
  }
}

void Game::OnBonusTaken(Team team) {
  SetMoving(table_.TableSprites[0], false);
  RecordVuzla(team);
  EndCapture();
}

void Game::OnPlayedCardArrival(CardSprite& card) {
  TableModel& t = table_;
  AddToTable(card);
  RemoveFromHand(card);
  card.Visible = false;
  ShowPlayLanding();
  t.GameState = StateAfterPlay();
  if (t.HumanPlayed) t.AwaitingHuman = false;
  StartWait(950);  // every played card lies still on the pile for a moment, captures too
}

GameState Game::StateAfterPlay() const {
  const bool we = SideOf(TeamOfSeat(shown_.Seat)) == Team::We;
  switch (shown_.Capture) {
    case Capture::Pile: return we ? GameState::WeAreGettingCards : GameState::TheyAreGettingCards;
    case Capture::Bonus: return we ? GameState::WeAreGettingVuzla : GameState::TheyAreGettingVuzla;
    case Capture::None: break;
  }
  if (shown_.NewHands) return GameState::DealingCards;
  if (shown_.Remainders > 0) {
    return SideOf(shown_.RemaindersTo) == Team::They ? GameState::TheirRemainders : GameState::OurRemainders;
  }
  return GameState::NormalPlay;
}

void Game::OnOpeningCardArrival(CardSprite& card) {
  TableModel& t = table_;
  AddToTable(card);
  ReturnHome(card);
  if (t.DealPass == 4) {  // the fourth opening card stays unless it goes under the stock
    const Event* next = NextToShow();
    if (next != nullptr && next->Kind == EventKind::JackUnderStock) {
      t.GameState = GameState::GetJackBack;
    } else {
      t.OpeningDone = true;
      t.DealPass = 0;
      t.GameState = GameState::NormalPlay;
      // The flow advances the turn once before the first card is played, which
      // gives the turn back to the first seat.
      t.CurrentSeat = t.CurrentSeat == 0 ? settings_.PlayerCount - 1 : t.CurrentSeat - 1;
    }
  }
  StartWait(400);
}

void Game::EndCapture() {
  ClearTable();
  table_.GameState = GameState::NormalPlay;
  if (shown_.NewHands) table_.GameState = GameState::DealingCards;
  if (shown_.DealOver) {
    table_.GameState = GameState::EndOfMatch;
    ShowDealClosing();
    PlayClosingSound();
  }
}

void Game::EndDeal() {
  ClearTable();
  table_.GameState = GameState::EndOfMatch;
  ShowDealClosing();
  PlayClosingSound();
}

// Won or lost as the local seat's team: the view's result is the rules' We team's.
void Game::PlayClosingSound() {
  const bool oursAreWe = OurTeam() == Team::We;
  switch (view_.Result) {
    case MatchResult::WeWon: services_.PlayWave(oursAreWe ? SoundSlot::WinGame : SoundSlot::LoseGame); return;
    case MatchResult::WeLost: services_.PlayWave(oursAreWe ? SoundSlot::LoseGame : SoundSlot::WinGame); return;
    case MatchResult::None: services_.PlayWave(SoundSlot::Intro); return;
  }
}

void Game::StartWait(std::uint32_t ms) {
  table_.Waiting = true;
  table_.WaitStart = services_.TickCount();
  table_.WaitLength = ms;
}

void Game::AddToPile(Team team, const CardSprite& card, bool keepFace) {
  auto& pile = team == Team::We ? table_.WePile : table_.TheyPile;
  int& count = team == Team::We ? table_.WePileCount : table_.TheyPileCount;
  CardSprite& entry = pile[count++];
  entry.CardId = card.CardId;
  entry.X = card.X;
  entry.Y = card.Y;
  if (keepFace) entry.FaceUp = card.FaceUp;
  entry.Visible = true;
}

void Game::TakeTableTo(Team team) {
  for (int i = 0; i < table_.TableCount; ++i) AddToPile(team, table_.TableSprites[i], true);
}

// The two table cards have arrived: entry 0 is the capturing card, entry 1 the
// lone card it took.
void Game::RecordVuzla(Team team) {
  auto& fan = team == Team::We ? table_.WeVuzlaSlots : table_.TheyVuzlaSlots;
  const CardSprite& capturing = table_.TableSprites[0];
  const int slot = (team == Team::We ? table_.WeBonusCount : table_.TheyBonusCount) - 1;  // shown on landing
  if (slot < ShownVuzlaSlots) {
    VuzlaSlot& place = fan[slot];
    place.Shown = true;
    place.X = capturing.X;
    place.Y = capturing.Y;
    place.CardId = capturing.CardId;
  }
  for (int i = 1; i < table_.TableCount; ++i) AddToPile(team, table_.TableSprites[i], false);
  if (slot >= ShownVuzlaSlots) AddToPile(team, capturing, false);  // no place in the fan
}

void Game::StopTableMoves() {
  for (int i = 0; i <= table_.TableCount - 2; ++i) SetMoving(table_.TableSprites[i], false);
}

void Game::ClearTable() { table_.TableCount = 0; }

}  // namespace vuzla
