#pragma once
// The match engine: one game object owns the match value (rules/Match.h), which
// decides play and score, and the table that shows it: card sprites, flights, waits
// and sounds. A card is played on the match the moment it is chosen; its flight,
// the capture's flight and the next hands then show the outcome, and an arrival
// only ends a flight. The outside world is reached only through Services.
//
// One frame of the game calls the engine in this order, and nothing else drives
// the flow:
//
//   game.HandleClick(mouseX, mouseY, leftButtonDown, paused);  // the left button
//   if (paused) return;             // nothing moves or is drawn while paused
//   game.MatchStep();               // one step of the flow and of every moving card
//   ... draw: ComposeTableDrawing(game, ...), DrawScorePage(game) (match/TableDrawing.h)
//   game.LaunchClickedCard();       // the human's chosen card starts its move
//
// Launching after the drawing means that a chosen card's first step shows in the
// next frame. StartMatch() runs once before the first frame.
//
// The table presents one seat's view, the local seat's: after every step of the rules
// the step's events (rules/Events.h) are taken as that seat sees them, folded into its
// view (view(), rules/TableView.h) and queued; the flow shows each when its flight
// reaches it (a capture when the played card lands, the deal's score when the score
// page opens) and tells the game's listeners then. Card faces come from those events
// alone. The local seat is drawn at the bottom, its partner at the top, and "We" on
// the table and the score page is the local seat's team.
//
// Each seat's card is decided by the seat's player (rules/SeatPlayer.h): by default
// the person at this screen at the local seat (seat 0 unless SetLocalSeat says
// otherwise) and a computer player at the settings' strength at the others. When a
// seat's turn comes the flow begins its player and asks it for the card in every step
// and once more after the drawing, where a press of this frame is handed to the local
// seat's player.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "match/CardNames.h"
#include "match/Layout.h"
#include "match/LocalPlayer.h"
#include "match/Table.h"
#include "rules/Cards.h"
#include "rules/DealRecording.h"
#include "rules/Events.h"
#include "rules/Match.h"
#include "rules/Players.h"
#include "match/ScorePage.h"
#include "rules/SeatPlayer.h"
#include "rules/Services.h"
#include "rules/Settings.h"
#include "rules/Strength.h"
#include "rules/TableView.h"

namespace vuzla {

class Game;

// Told of every event as the table shows it, as the local seat sees it: the deal's
// start when it is laid out, a played card when it leaves the hand, a capture, a bonus,
// new hands and remainders when the played card lands, and the deal's score, with the
// match decided or its target raised, when the score page opens.
class TableListener {
 public:
  virtual ~TableListener() = default;
  virtual void Shown(const Game& game, const Event& seen) = 0;
};

class Game {
 public:
  // Lays out the table from the settings (SetTableLayout) and fills the card names.
  // The computer players of a strength other than Normal draw from a generator of
  // their own, seeded with strengthSeed, so that the engine's draws keep their order.
  Game(const Settings& settings, Services& services, std::uint64_t strengthSeed = 0);
  // The same with the rules of book instead of those of the settings' rule set.
  Game(const Settings& settings, const RuleBook& book, Services& services, std::uint64_t strengthSeed = 0);
  // The seat players and the table point into the game.
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // ---- The seats --------------------------------------------------------------------
  // Seat is decided by player from its next turn on (given between turns); the player
  // is borrowed and must outlive its seat.
  void SetSeatPlayer(int seat, SeatPlayer& player);
  // Seat is played by a computer player at strength, drawing as the game's own do.
  void SeatComputer(int seat, Strength strength);
  // Before StartMatch: the person at this screen sits at seat, which the table shows
  // and is drawn from; the seat it leaves gets a computer player at the settings'
  // strength.
  void SetLocalSeat(int seat);
  int LocalSeat() const { return table_.SeatHuman; }
  // A seat's place seen from the local seat: 0 bottom, 1 right (top with two players),
  // 2 top, 3 left; and the seat at a place. The two unused hands of a two-seat table
  // keep places 2 and 3.
  int PlaceOf(int seat) const;
  int SeatAt(int place) const;
  // The local seat's team, whom the table calls We.
  Team OurTeam() const { return TeamOfSeat(table_.SeatHuman); }

  // ---- What the table is told ----------------------------------------------------
  // The local seat's view: every event of the rules so far as that seat sees it.
  const TableView& view() const { return view_; }
  // Told of every event the table shows from now on, until removed; borrowed.
  void AddListener(TableListener& listener) { listeners_.push_back(&listener); }
  void RemoveListener(TableListener& listener) { std::erase(listeners_, &listener); }
  // The seat the table shows to play, or -1: the local seat while the flow waits for a
  // card not yet chosen; another seat while the wait before its card runs. Nobody
  // while cards fly, in the deal and on the score page.
  int SeatToPlay() const;

  // ---- Practice --------------------------------------------------------------------
  // With the settings' Practice, the local seat may take back its last card of the deal
  // and what the others played after it: the match, the table and the deal's record go
  // back to what they were when that card's turn came, and the turn is the local
  // seat's again. False, changing nothing, without Practice or with no card to take back.
  bool TakeBack();

  // ---- Motion's random draws -------------------------------------------------------
  // The motion (a sound among three, a landing place within its jitter) draws from a
  // generator of its own, seeded with seed, instead of between the rules' draws from
  // the services' generator. For a table whose rules are decided elsewhere: the
  // rules' draws then never depend on what the motion draws. The local game keeps the
  // shared generator, the order of draws the recorded deals and frames rely on.
  void DrawMotionFromOwnGenerator(std::uint64_t seed) { motionRandom_.emplace(seed); }

  // ---- A table whose rules run elsewhere ------------------------------------------
  // Before StartMatch: the rules are decided outside the game (a table server) and the
  // table is fed the local seat's events as they come, instead of calling a match of
  // its own; match() stays as it was made. The events queue while cards fly and each is
  // shown as its flight reaches it, as in a local match; the view is then the events
  // shown so far. No seat but the local one is asked for a card: the local seat's
  // choice goes out as a move (TakeMove) and its card leaves the hand when the move's
  // event comes back. The motion draws from a generator of its own, seeded with
  // motionSeed.
  void FeedFromOutside(std::uint64_t motionSeed);
  bool FedFromOutside() const { return outside_; }
  // One whole step of the rules (a deal's start, or a play and what it did) as the
  // local seat sees it, queued to be shown.
  void Receive(std::span<const Event> step);
  // The card the local seat chose and has not yet been sent, once: the move to send.
  std::optional<int> TakeMove();
  // The move sent was refused: the card stays in the hand and the seat chooses again.
  void MoveRefused();
  // Whether the local seat's move has gone out and its event not come back yet.
  bool MoveAwaited() const { return moveSent_; }
  // Events received and not yet shown.
  std::size_t Queued() const { return toShow_.size() - toShowAt_; }

  // ---- The frame ----------------------------------------------------------------
  // The start of play: the first deal is laid out, then the match target is set.
  void StartMatch();
  // The left button. A press on a finished deal starts the next one, even while
  // paused; otherwise, when not paused, it may pick the human's card (ClickedSlot).
  void HandleClick(int mouseX, int mouseY, bool leftButtonDown, bool paused);
  // A key that plays the human's card in slot, in place of the frame's click: what a
  // press of the left button on that card does (on a finished deal, whatever the slot).
  // A slot out of range or without a card in the hand picks nothing.
  void HandleSlotPress(int slot, bool paused);
  // One step of the match flow.
  void MatchStep();
  // Starts the move of the card picked by this frame's click, if any.
  void LaunchClickedCard();

  // ---- What the drawing, the loader and the tests read ---------------------------
  const Settings& settings() const { return settings_; }
  const Layout& layout() const { return layout_; }
  const CardTables& cards() const { return cards_; }
  const TableModel& table() const { return table_; }
  // The match as the rules have it: a play is resolved here before its flight starts.
  const Match& match() const { return match_; }
  // True while the seat to play is deciding over frames with no press awaited: an
  // Expert seat's search, a slice a frame.
  bool Thinking() const { return deciding_ && !table_.AwaitingHuman; }
  // What the last played card did, as its flights show it: the events of the play
  // shown so far.
  const PlayOutcome& shownPlay() const { return shown_; }
  // The deal as it was dealt and played so far: enough to deal and play it again.
  const DealRecording& dealRecording() const { return record_; }
  // The speed of the animation from the next flight on (Settings' SlowAnimation and
  // FastAnimation): the cards flying keep theirs.
  void SetAnimationSpeed(bool slow, bool fast);
  // The loader sets the card size from the card pictures before the first deal.
  void SetCardHeight(int height) { layout_.CardHeight = height; }
  void SetCardWidth(int width) { layout_.CardWidth = width; }

  // Mutable access, for tests that set up a table by hand. A card's Moving is
  // changed only through SetMoving, which keeps AnyCardMoving's count.
  TableModel& table() { return table_; }
  Match& match() { return match_; }

  // ---- The routines of the match ----------------------------------------------------
  // Public so that each can be exercised on its own; in play only the frame
  // calls above reach them.

  // table model (Table.cpp)
  void AddToTable(const CardSprite& card);
  void AddToHand(const CardSprite& card);
  static void ReturnHome(CardSprite& card);
  void RemoveFromHand(CardSprite& card);
  void LayOutStock();
  int SlotOfOrdinal(int ordinal, int seat) const;
  int OrdinalOfSlot(int slot, int seat) const;
  void ResetDealCounters();

  // deal (Deal.cpp)
  void NewDeal();
  void MakeDealOrder();
  void DealToSeat(CardSprite& card, int seat);
  void DealToTable(CardSprite& card);
  void ShowManaCard(CardSprite& card);
  void PutBackManaCard(CardSprite& card);
  void SwapManaCard();
  void ReturnJack(CardSprite& card);
  void TakeBackJack();

  // match flow (Flow.cpp)
  void OnArrival(CardSprite& card);
  void StartWait(std::uint32_t ms);
  void StopTableMoves();
  void ClearTable();
  // Plays the card in slot of seat on the match, then starts its flight.
  void PlaySlot(int seat, int slot);
  // Asks the seat to play's player for its card and plays it once decided.
  void TakeChoice();

  // One row of the flow's table (Flow.cpp): what starts in State when no card moves
  // and no wait runs (none: Step runs every frame), one step of its flying cards, and
  // what the arrival of that flight ends, which sets the next state.
  struct FlowRow {
    GameState State;
    void (*Start)(Game&);
    void (*Step)(Game&);
    void (*Arrive)(Game&, CardSprite&);
  };
  // Indexed by the state.
  static const std::array<FlowRow, GameStateCount>& Flow();

  // motion (Motion.cpp)
  void SendCard(CardSprite& card, int x, int y);
  void SendIfIdle(CardSprite& card, int x, int y);
  void PlayCard(CardSprite& card);
  void StepCard(CardSprite& card);
  void StepTableCards();
  void MoveTableToPile(int px, int py);
  void VuzlaMove(Team team);
  // True while any watched card moves: a slot of a hand, a stock position, or
  // table entry 0 or 3. Kept as a count that SetMoving updates, since the flow asks
  // several times a frame.
  bool AnyCardMoving() const;
  // The same count found by looking at every watched card, for consistency checks.
  int CountWatchedMoving() const;
  // Every change of a card's Moving goes through here.
  void SetMoving(CardSprite& card, bool moving);
  void PlayFlipSound();
  void PlaySignSound();

  // human turn (HumanTurn.cpp)
  int HitTestHand(int x, int y);
  // Picks the human's card in slot when it lies in the hand: the slot, or -1.
  int ChooseHandSlot(int slot);
  // The human's card nearest to slot, slot itself left out: the one right of it first,
  // then the one left of it, and so on outwards; -1 when the hand holds no other card.
  int NearestHandSlot(int slot) const;

 private:
  // A press on a finished deal: the next deal starts. False on any other state.
  bool GoOnFromScorePage();
  bool HumanMayChoose(bool paused) const;
  void ArriveIfClose(CardSprite& card);
  bool IsWatched(const CardSprite& card) const;
  void SwapTableRecords(int a, int b);
  void TurnAndSend(CardSprite& card, bool faceUp, int fromX, int fromY, int toX, int toY);
  void StepDeal();
  void StepPlay();
  void PlayNextSeat();
  // The seat whose turn it is plays the card of hand ordinal.
  void PlaySeatCard(int ordinal);
  void OnPlayedCardArrival(CardSprite& card);
  void OnBottomCardShown();
  void OnHandCardArrival(CardSprite& card);
  void OnPileTaken(Team team, bool remainders);
  void OnBonusTaken(Team team);
  void OnOpeningCardArrival(CardSprite& card);
  void EndCapture();
  void EndDeal();
  void TakeTableTo(Team team);
  void RecordVuzla(Team team);
  void AddToPile(Team team, const CardSprite& card, bool keepFace);
  // The state that shows the last play after its card has landed.
  GameState StateAfterPlay() const;
  // The sound of a closed deal: won, lost, or the next deal's tune.
  void PlayClosingSound();
  // The events of the step the rules just took, as the local seat sees them: into its
  // view, and queued for the table to show.
  void Tell(const EventList& events);
  // The next queued event, or nullptr.
  const Event* NextToShow() const;
  // Shows the next queued event: the listeners are told of it. False when none is queued.
  bool ShowNext(Event& shown);
  // The rest of the landed play's events, up to the deal's score; then, when the deal
  // is over, its score and result.
  void ShowPlayLanding();
  void ShowDealClosing();
  // The deal's first event lays out the stock and names the first seat.
  void LayOutDealBegun(const Event& begun);
  // A table fed from outside: false while the flow waits for events not yet received
  // (the deal's start, what follows the turned bottom card, the opening); it shows them
  // as they come (Outside.cpp).
  bool OutsideReady();
  // A table fed from outside, in play with no card moving: the next seat's card as its
  // event comes, or the local seat's turn.
  void OutsideTurn();
  void ShowOutsidePlay();
  // The table's side of a rules' team: We when it is the local seat's.
  Team SideOf(Team team) const { return team == OurTeam() ? Team::We : Team::They; }
  double DrawUnit() { return services_.RandomUnit(); }
  // A draw of the motion: from its own generator when it has one.
  double MotionUnit() { return motionRandom_ ? motionRandom_->Unit() : services_.RandomUnit(); }
  // base plus a whole number of pixels below jitter, from one random draw.
  int Jittered(int base, int jitter);
  // One of the three sound slots from first on, picked by one random draw.
  void PlayOneOfThree(SoundSlot first);

  Settings settings_;
  Services& services_;
  Layout layout_;
  CardTables cards_;
  TableModel table_;
  Match match_;
  PlayOutcome shown_;
  DealRecording record_;
  int watchedMoving_ = 0;  // watched cards whose Moving is true
  // The engine's draws for the computer players: Normal's choice.
  struct EngineUnits {
    Services& services;
    double operator()() const { return services.RandomUnit(); }
  } engineUnits_{services_};
  Random strengthRandom_;   // the draws of the strengths other than Normal
  std::optional<Random> motionRandom_;  // the motion's own, when it has one
  LocalPlayer local_{table_};
  std::array<std::unique_ptr<SeatPlayer>, MaxSeats> computers_;  // the game's own
  std::array<SeatPlayer*, MaxSeats> players_{};
  bool deciding_ = false;  // the seat to play has begun and not yet decided
  // With Practice: the game as it stood at each of the local seat's turns in this deal.
  struct Turn {
    Match Value;
    TableModel Table;
    DealRecording Record;
    PlayOutcome Shown;
    int WatchedMoving = 0;
    TableView View;
  };
  std::vector<Turn> turns_;
  TableView view_;
  std::vector<Event> toShow_;  // told, not yet shown, from toShowAt_ on
  std::size_t toShowAt_ = 0;
  std::vector<TableListener*> listeners_;
  // A table fed from outside (FeedFromOutside).
  bool outside_ = false;
  bool awaitingDeal_ = false;  // a deal was begun and its first event not yet shown
  CardSprite* heldArrival_ = nullptr;  // an arrival whose next event has not come yet
  std::optional<int> moveOut_;  // the local seat's card, to be sent
  bool moveSent_ = false;
};

}  // namespace vuzla
