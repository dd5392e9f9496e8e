#pragma once
// The table model: one sprite record per card position (stock, hands, table pile,
// captured piles), and the counters and flags that drive the match flow. It holds
// what the local seat may see and nothing more: a card's id is taken from the events
// that seat is shown (rules/Events.h), and a card it may not see keeps HiddenCard,
// drawn as a back.

#include <array>
#include <cstdint>

#include "rules/GameState.h"
#include "rules/Settings.h"

namespace vuzla {

// One card on the table.
struct CardSprite {
  float X = 0.0f;  // current left edge
  float Y = 0.0f;  // current top edge
  int CardId = -1;  // HiddenCard (rules/Events.h) until the local seat is shown its face
  bool Visible = false;  // the position holds a card and is drawn
  bool FaceUp = false;
  bool Moving = false;
  float TargetX = 0.0f;
  float TargetY = 0.0f;
  float SpeedX = 0.0f;  // pixels per step, never negative
  float SpeedY = 0.0f;
  int DirX = 0;  // -1, 0 or +1
  int DirY = 0;
  int HomeX = 0;  // rest position: where an emptied position is put back
  int HomeY = 0;
  int Width = 0;  // hit box, only for the human's hand slots
  int Height = 0;
};

// One place in a team's fan of face-up bonus cards.
struct VuzlaSlot {
  int TargetX = 0;
  int DrawOrder = 0;  // the slot drawn at this position of the fan, left to right
  bool Shown = false;
  int CardId = 0;
  float X = 0.0f;
  float Y = 0.0f;
};

inline constexpr int VuzlaSlotCount = 16;   // records of a fan
inline constexpr int ShownVuzlaSlots = 15;  // of which these are ever drawn

inline constexpr int SeatCount = 4;
inline constexpr int HandSlots = 6;    // used slots of a hand
inline constexpr int HandEntries = 7;
inline constexpr int StockEntries = 53;  // positions 0..51 used
inline constexpr int PileEntries = 53;
// The table pile could in principle gather every card of the pack, so it has room
// for all 52 (a smaller array would overflow on a long run without captures).
inline constexpr int TableCapacity = 52;

using Hand = std::array<CardSprite, HandEntries>;

struct TableModel {
  // Hands, one array per seat. Each seat's hand lies at its place seen from the local
  // seat (Game::PlaceOf): the local seat at the bottom, the next seat right (top with
  // two players), the partner at the top, the one before left. Slot n receives the
  // n-th card dealt; a played slot becomes a gap.
  std::array<Hand, SeatCount> SeatHand{};
  std::array<int, SeatCount> SeatHandCount{};  // slots filled since the hands were last dealt

  // 0 dealt first, 51 the bottom card; only the face-up cards at the bottom have ids.
  std::array<CardSprite, StockEntries> DeckSprites{};

  std::array<CardSprite, TableCapacity> TableSprites{};  // the pile, oldest first
  int TableCount = 0;

  std::array<CardSprite, PileEntries> WePile{};  // cards captured by We in this deal
  int WePileCount = 0;
  std::array<CardSprite, PileEntries> TheyPile{};
  int TheyPileCount = 0;

  // The fans of face-up bonus cards, one per team, and the bonus captures each team
  // has been shown making in this deal.
  std::array<VuzlaSlot, VuzlaSlotCount> WeVuzlaSlots{};
  std::array<VuzlaSlot, VuzlaSlotCount> TheyVuzlaSlots{};
  int WeBonusCount = 0;
  int TheyBonusCount = 0;

  vuzla::GameState GameState = vuzla::GameState::ManaCard;
  // Seat to play, or that just played; the first seat the deal's first event names.
  int CurrentSeat = 0;
  int DeckPos = 0;      // next stock position to deal; 52 when the stock is used up
  std::array<int, 5> DealOrder{};
  int DealTurn = 0;      // index into DealOrder of the seat that gets the next card
  int DealReceiver = 0;  // index into DealOrder of the seat whose card is in flight
  int DealPass = 0;      // passes dealt, or opening cards sent so far
  bool OpeningDone = false;
  int JacksReturned = 0;
  bool AwaitingHuman = false;
  bool HumanPlayed = false;
  bool HumanChose = false;
  int ClickedSlot = -1;
  int PlayedSlot = 0;  // the slot of the card played last, in the hand of CurrentSeat
  // A timed wait (a card lying still on the pile, the turned bottom card): nothing
  // moves or starts until the clock passes WaitStart + WaitLength. It is the flow's
  // own, apart from the player's P pause, which the frame keeps.
  bool Waiting = false;
  std::uint32_t WaitStart = 0;
  std::uint32_t WaitLength = 0;
  int SeatHuman = 0;  // the local seat: the person at this screen, drawn at the bottom
};

// Target x and draw order of the fan slots; no slot shown.
void InitVuzlaSlots(TableModel& table);

}  // namespace vuzla
