// The match flow: one step per frame, and what follows when a moving card arrives.
#include "match/Game.h"

namespace vuzla {

// While a card moves, one step of it; when nothing moves, the state's next move.
template <typename Step, typename Launch>
void Game::StepOrLaunch(Step step, Launch launch) {
  if (AnyCardMoving()) {
    step();
  } else {
    launch();
  }
}

void Game::MatchStep() {
  TableModel& t = table_;
  auto& deck = t.DeckSprites;
  const auto stepPile = [this] { StepTableCards(); };
  switch (t.GameState) {
    case GameState::Paused:
      // Wrap-safe form of "now > PauseStart + PauseLength".
      if (services_.TickCount() - t.PauseStart > t.PauseLength) t.GameState = t.StateBeforePause;
      return;
    case GameState::NormalPlay:
      StepPlay();
      return;
    case GameState::DealingCards:
      StepOrLaunch([&] { StepCard(deck[t.DeckPos - 1]); }, [this] { StepDeal(); });
      return;
    case GameState::Deal4:
      StepOrLaunch([&] { StepCard(deck[t.DeckPos - 1]); }, [&] {
        DealToTable(t.DeckSprites[t.DeckPos]);
        ++t.DeckPos;
        ++t.DealPass;
      });
      return;
    case GameState::GetJackBack:
      StepOrLaunch([&] { StepCard(t.TableSprites[3]); }, [&] { ReturnJack(t.TableSprites[3]); });
      return;
    case GameState::ManaCard:
      StepOrLaunch([&] { StepCard(deck[51]); }, [&] { ShowManaCard(deck[51]); });
      return;
    case GameState::PutBackManaCard:
      StepOrLaunch([&] { StepCard(deck[51]); }, [&] { PutBackManaCard(deck[51]); });
      return;
    case GameState::WeAreGettingCards:
    case GameState::OurRemainders:
      StepOrLaunch(stepPile, [this] { MoveTableToPile(layout_.PileX, layout_.WePileY); });
      return;
    case GameState::TheyAreGettingCards:
    case GameState::TheirRemainders:
      StepOrLaunch(stepPile, [this] { MoveTableToPile(layout_.PileX, layout_.TheyPileY); });
      return;
    case GameState::WeAreGettingVuzla:
      StepOrLaunch(stepPile, [this] { VuzlaMove(Team::We); });
      return;
    case GameState::TheyAreGettingVuzla:
      StepOrLaunch(stepPile, [this] { VuzlaMove(Team::They); });
      return;
    case GameState::EndOfMatch:
      return;
  }
}

// The next hand card goes to the seat whose turn it is in the deal order.
void Game::StepDeal() {
  TableModel& t = table_;
  DealToSeat(t.DeckSprites[t.DeckPos], t.DealOrder[t.DealTurn]);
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
  const bool moving = AnyCardMoving();
  if (moving) {
    for (int i = 0; i < HandSlots && t.GameState == GameState::NormalPlay; ++i) {
      StepCard(t.SeatHand[0][i]);
    }
  }
  if (t.GameState != GameState::NormalPlay || t.AwaitingHuman) return;
  if (moving) {
    if (t.CurrentSeat != t.SeatHuman) StepCard(t.SeatHand[t.CurrentSeat][t.ComputerSlot]);
    return;
  }
  PlayNextSeat();
}

// The turn passes; a new turn starts only when nothing moves and no wait runs.
void Game::PlayNextSeat() {
  TableModel& t = table_;
  ++t.CurrentSeat;
  if (t.CurrentSeat == settings_.PlayerCount) {
    // The human's turn: from now on the flow waits until the human's card lands.
    t.HumanChose = false;
    t.CurrentSeat = 0;
    t.HumanPlayed = false;
    t.AwaitingHuman = true;
    return;
  }
  auto draw = [this] { return DrawUnit(); };
  const int ordinal = vuzla::ChooseCard(match_, t.CurrentSeat, draw);
  t.ComputerSlot = SlotOfOrdinal(ordinal, t.CurrentSeat);
  if (t.ComputerSlot < 0) return;  // cannot happen: the ordinal is below the hand count
  t.SeatHand[t.CurrentSeat][t.ComputerSlot].FaceUp = true;  // shown while it travels
  PlaySlot(t.CurrentSeat, t.ComputerSlot);
}

void Game::PlaySlot(int seat, int slot) {
  shown_ = match_.Play(seat, OrdinalOfSlot(slot, seat));
  PlayCard(table_.SeatHand[seat][slot]);
}

void Game::OnArrival(CardSprite& card) {
  TableModel& t = table_;
  switch (t.GameState) {
    case GameState::NormalPlay:
      OnPlayedCardArrival(card);
      return;
    case GameState::DealingCards:
      AddToHand(card);
      ReturnHome(card);
      if (t.DealPass == settings_.HandSize) {
        t.GameState = t.OpeningDone ? GameState::NormalPlay : GameState::Deal4;
        if (!t.OpeningDone) match_.LayOpening();  // the rules lay it at once, the table card by card
        t.DealPass = 0;
      }
      LayOutStock();
      return;
    case GameState::Deal4:
      OnOpeningCardArrival(card);
      return;
    case GameState::GetJackBack:
      TakeBackJack();
      t.GameState = GameState::Deal4;  // a replacement card is dealt
      return;
    case GameState::ManaCard:
      if (match_.BottomIsJack()) {
        t.GameState = GameState::PutBackManaCard;
      } else {
        t.GameState = GameState::DealingCards;
        match_.DealHands();  // the rules deal at once, the table card by card
      }
      StartWait(400);
      return;
    case GameState::PutBackManaCard:
      SwapManaCard();
      t.GameState = GameState::ManaCard;  // the new bottom card is turned up
      return;
    case GameState::WeAreGettingCards:
      StopTableMoves();
      TakeTableTo(Team::We);
      EndCapture();
      return;
    case GameState::TheyAreGettingCards:
      StopTableMoves();
      TakeTableTo(Team::They);
      EndCapture();
      return;
    case GameState::WeAreGettingVuzla:
      SetMoving(t.TableSprites[0], false);
      RecordVuzla(Team::We);
      EndCapture();
      return;
    case GameState::TheyAreGettingVuzla:
      SetMoving(t.TableSprites[0], false);
      RecordVuzla(Team::They);
      EndCapture();
      return;
    case GameState::OurRemainders:
      StopTableMoves();
      TakeTableTo(Team::We);
      EndDeal();
      return;
    case GameState::TheirRemainders:
      StopTableMoves();
      TakeTableTo(Team::They);
      EndDeal();
      return;
    case GameState::EndOfMatch:
    case GameState::Paused:
      return;
  }
}

void Game::OnPlayedCardArrival(CardSprite& card) {
  TableModel& t = table_;
  AddToTable(card);
  RemoveFromHand(card);
  card.Visible = false;
  t.GameState = StateAfterPlay();
  if (t.HumanPlayed) t.AwaitingHuman = false;
  StartWait(950);  // every played card lies still on the pile for a moment, captures too
}

GameState Game::StateAfterPlay() const {
  const bool we = TeamOfSeat(shown_.Seat) == Team::We;
  switch (shown_.Capture) {
    case Capture::Pile: return we ? GameState::WeAreGettingCards : GameState::TheyAreGettingCards;
    case Capture::Bonus: return we ? GameState::WeAreGettingVuzla : GameState::TheyAreGettingVuzla;
    case Capture::None: break;
  }
  if (shown_.NewHands) return GameState::DealingCards;
  if (shown_.Remainders > 0) {
    return shown_.RemaindersTo == Team::They ? GameState::TheirRemainders : GameState::OurRemainders;
  }
  return GameState::NormalPlay;
}

void Game::OnOpeningCardArrival(CardSprite& card) {
  TableModel& t = table_;
  AddToTable(card);
  ReturnHome(card);
  if (t.DealPass == 4) {  // the fourth opening card is never a jack
    if (IsJack(card.CardId)) {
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
    PlayClosingSound();
  }
}

void Game::EndDeal() {
  ClearTable();
  table_.GameState = GameState::EndOfMatch;
  PlayClosingSound();
}

void Game::PlayClosingSound() {
  switch (match_.Result()) {
    case MatchResult::WeWon: services_.PlayWave(SoundSlot::WinGame); return;
    case MatchResult::WeLost: services_.PlayWave(SoundSlot::LoseGame); return;
    case MatchResult::None: services_.PlayWave(SoundSlot::Intro); return;
  }
}

void Game::StartWait(std::uint32_t ms) {
  table_.StateBeforePause = table_.GameState;
  table_.GameState = GameState::Paused;
  table_.PauseStart = services_.TickCount();
  table_.PauseLength = ms;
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
  const int slot = match_.BonusCount(team) - 1;  // the match has counted this one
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
