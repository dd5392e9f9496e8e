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
  const int ordinal = ChooseCard(t.CurrentSeat);
  t.ComputerSlot = SlotOfOrdinal(ordinal, t.CurrentSeat);
  if (t.ComputerSlot < 0) return;  // cannot happen: the ordinal is below the hand count
  CardSprite& card = t.SeatHand[t.CurrentSeat][t.ComputerSlot];
  card.FaceUp = true;  // shown while it travels
  PlayCard(card);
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
        t.GameState = t.LastRound || t.OpeningDone ? GameState::NormalPlay : GameState::Deal4;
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
      t.GameState = IsJack(card.CardId) ? GameState::PutBackManaCard
                                                : GameState::DealingCards;
      StartWait(400);
      return;
    case GameState::PutBackManaCard:
      SwapManaCard();
      t.GameState = GameState::ManaCard;  // the new bottom card is turned up
      return;
    case GameState::WeAreGettingCards:
      StopTableMoves();
      TakeTableToWe();
      EndCapture();
      return;
    case GameState::TheyAreGettingCards:
      StopTableMoves();
      TakeTableToThey();
      EndCapture();
      return;
    case GameState::WeAreGettingVuzla:
      SetMoving(t.TableSprites[0], false);
      RecordVuzlaWe();
      EndCapture();
      return;
    case GameState::TheyAreGettingVuzla:
      SetMoving(t.TableSprites[0], false);
      RecordVuzlaThey();
      EndCapture();
      return;
    case GameState::OurRemainders:
      StopTableMoves();
      TakeTableToWe();
      EndDeal();
      return;
    case GameState::TheirRemainders:
      StopTableMoves();
      TakeTableToThey();
      EndDeal();
      return;
    case GameState::EndOfMatch:
    case GameState::Paused:
      return;
  }
}

void Game::OnPlayedCardArrival(CardSprite& card) {
  TableModel& t = table_;
  ++t.PlayedThisRound;
  AddToTable(card);
  RemoveFromHand(card);
  card.Visible = false;
  CheckCapture();
  if (t.HumanPlayed) t.AwaitingHuman = false;
  if (t.GameState == GameState::NormalPlay) EndOfRoundCheck();
  StartWait(950);  // every played card lies still on the pile for a moment, captures too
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
  EndOfRoundCheck();
  const auto& counts = table_.SeatHandCount;
  const bool handsEmpty = counts[0] == 0 && counts[1] == 0 && counts[2] == 0 && counts[3] == 0;
  if (table_.DeckPos > 50 && handsEmpty) {
    table_.GameState = GameState::EndOfMatch;
    CloseDeal();
  }
}

void Game::EndDeal() {
  ClearTable();
  table_.GameState = GameState::EndOfMatch;
  CloseDeal();
}

void Game::StartWait(std::uint32_t ms) {
  table_.StateBeforePause = table_.GameState;
  table_.GameState = GameState::Paused;
  table_.PauseStart = services_.TickCount();
  table_.PauseLength = ms;
}

void Game::EndOfRoundCheck() {
  TableModel& t = table_;
  const int cardsPerRound = settings_.HandSize * settings_.PlayerCount;
  if (t.PlayedThisRound != cardsPerRound) return;  // the hands are not empty yet
  if (!t.LastRound) {
    t.PlayedThisRound = 0;
    if (t.DeckPos >= 51 - cardsPerRound) t.LastRound = true;  // one more set of hands left
    t.GameState = GameState::DealingCards;
    return;
  }
  if (t.TableIdCount >= 1) {  // the remainders go to the side that captured last
    t.GameState = TeamOfSeat(rules_.LastCapturer) == Team::They ? GameState::TheirRemainders
                                                                  : GameState::OurRemainders;
  }
}

void Game::TakeTableToWe() { TakeTableTo(Team::We); }
void Game::TakeTableToThey() { TakeTableTo(Team::They); }
void Game::RecordVuzlaWe() { RecordVuzla(Team::We); }
void Game::RecordVuzlaThey() { RecordVuzla(Team::They); }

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

std::span<const int> Game::TableIdList() const {
  return std::span(table_.TableIds).first(table_.TableIdCount);
}

void Game::TakeTableTo(Team team) {
  for (int i = 0; i < table_.TableCount; ++i) AddToPile(team, table_.TableSprites[i], true);
  AppendCaptured(RulesOf(rules_, team), TableIdList());
}

// The two table cards have arrived: entry 0 is the capturing card, entry 1 the
// lone card it took.
void Game::RecordVuzla(Team team) {
  const TeamRules teamRules = RulesOf(rules_, team);
  const CardSprite& capturing = table_.TableSprites[0];
  const int slot = teamRules.VuzlaCount;
  if (slot < ShownVuzlaSlots) {
    VuzlaSlot& place = teamRules.VuzlaSlots[slot];
    place.Shown = true;
    place.X = capturing.X;
    place.Y = capturing.Y;
    place.CardId = capturing.CardId;
  }
  ++teamRules.VuzlaCount;
  if (IsJack(table_.TableIds[table_.TableIdCount - 1])) ++teamRules.JackVuzlaCount;
  for (int i = 1; i < table_.TableCount; ++i) AddToPile(team, table_.TableSprites[i], false);
  if (slot >= ShownVuzlaSlots) AddToPile(team, capturing, false);  // no place in the fan
  AppendCaptured(teamRules, TableIdList());
}

void Game::StopTableMoves() {
  for (int i = 0; i <= table_.TableCount - 2; ++i) SetMoving(table_.TableSprites[i], false);
}

void Game::ClearTable() {
  table_.TableCount = 0;
  table_.TableIdCount = 0;
  ScoreDeal();
}

void Game::CheckCapture() {
  vuzla::CheckCapture(rules_, TableIdList(), table_.CurrentSeat, table_.PlayedThisRound,
                      table_.LastRound, table_.GameState);
}

void Game::NoteTableCard(int id) { vuzla::NoteTableCard(rules_, id); }

int Game::ChooseCard(int seat) {
  auto draw = [this] { return DrawUnit(); };
  return vuzla::ChooseCard(ChoiceInputsFor(seat), draw);
}

ChoiceInputs Game::ChoiceInputsFor(int seat) const {
  ChoiceInputs in;
  in.HandCount = table_.SeatHandCount[seat];
  for (int i = 0; i < in.HandCount; ++i) in.Hand[i] = static_cast<std::uint8_t>(table_.SeatHandIds[seat][i]);
  in.TableCount = table_.TableIdCount;
  in.TopCard = table_.TableIdCount > 0 ? table_.TableIds[table_.TableIdCount - 1] : 0;
  for (int rank = 1; rank <= 13; ++rank) in.RankSeen[rank] = static_cast<std::uint8_t>(rules_.RankSeen[rank]);
  in.LastRound = table_.LastRound;
  in.BottomCard = table_.DeckOrder[51];
  in.PishtiRules = settings_.PishtiRules;
  in.WholeScores = seat != 1;
  return in;
}

void Game::ScoreDeal() { vuzla::ScoreDeal(score_, rules_, settings_); }
void Game::CloseDeal() { vuzla::CloseDeal(score_, services_); }

}  // namespace vuzla
