#pragma once
// What the table shows on top of the game so that a player can follow it: a marker at
// the seat that is to play, a frame round the card chosen from the keyboard, a short
// label at the seat that made a capture, the number of cards on the table pile, the
// running score and the target, the pause; on the score page who took the 3 points for
// the most cards and "Click to go on", and at the end of a match a note with the winner,
// the final totals and "Click for a new match". All of it is drawn after the table and
// before the pointer, from what the engine holds; nothing of it changes the match.
// Switched off, none of it is drawn and the table looks as it always did.

#include <cstdint>
#include <optional>
#include <string>

#include <vector>

#include "app/GameMedia.h"
#include "app/TablePainter.h"
#include "match/Game.h"
#include "rules/Strength.h"
#include "media/Surface.h"

namespace vuzla {

// A rectangle of the picture, right and bottom excluded.
struct Box {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const Box&, const Box&) = default;
};

// The texts, from the table's catalogue.
std::string CapturedCardsText(const TableTexts& texts, int cards);  // "7 cards", "1 card"
std::string BonusText(const TableTexts& texts, BonusWord word, bool jack);  // "Vuzla!", "Jack Zing!"
// "We 34 · They 51 · to 151 · Normal" for a match target of 150: the totals, the total
// that wins (one above the target, as the options and the rules state a target) and the
// computer players' strength.
std::string ScoreStripText(const TableTexts& texts, int we, int they, int matchTarget, Strength opponents);

// The seat that is to play, as the table shows it (Game::SeatToPlay), or -1.
inline int SeatToPlay(const Game& game) { return game.SeatToPlay(); }

// Where a seat's cards rest, as drawn; empty when it holds none.
Box HandBox(const Game& game, int seat);

// The frame round the part of the card chosen from the keyboard that shows (the card
// of the hand lying on it hides the rest): its colour, and how far it lies outside.
inline constexpr std::uint32_t ChosenCardColour = 0xFFE0301E;  // a warm red, on cards and cloth
inline constexpr int ChosenCardMargin = 2;
inline constexpr int ChosenCardThickness = 3;

// The glow round the human's hand while it is to play: how far it lies outside the
// cards, and how thick it is.
inline constexpr int TurnFrameMargin = 4;
inline constexpr int TurnFrameThickness = 3;

// Between the end-of-match note's frame and its texts.
inline constexpr int SummaryPadding = 10;

// Frames a capture label stays fully shown, and then fades over, text and note together.
inline constexpr int LabelShownFrames = 45;
inline constexpr int LabelFadeFrames = 20;

// A note centred at the top of the table, in the aids' colours and font.
void ComposeTopNote(const GameMedia& media, const std::string& text, std::vector<AidMark>& out);

// Told by the game of the events it shows (Game::AddListener): a capture the table
// shows starts a label at the seat that made it.
class TableAids final : public TableListener {
 public:
  explicit TableAids(bool shown) : shown_(shown) {}
  bool Shown() const { return shown_; }

  void Shown(const Game& game, const Event& seen) override;
  // After the match step: the label ages by a frame, and a capture shown in this step
  // starts its label. True when it was a bonus capture (its own sound then plays).
  bool AfterStep(const TableTexts& texts);
  // The marks drawn after the table: the turn marker, the card chosen from the keyboard
  // (its slot in the human's hand, -1 for none) while the human is to play, the label,
  // the pile count and the score strip, or on the score page "Click to go on". None
  // when switched off.
  void Compose(const Game& game, const GameMedia& media, std::vector<AidMark>& out,
               int chosenSlot = -1) const;
  // Added to the marks for the picture of the pause: the table dimmed, the pause text.
  void ComposePause(const GameMedia& media, std::vector<AidMark>& out) const;

  // A label is fading in and out: every frame looks different.
  bool Animating() const { return shown_ && labelAge_ >= 0; }

  // The label now shown, for tests: its text, seat and age in frames (-1: none).
  const std::string& LabelText() const { return labelText_; }
  int LabelSeat() const { return labelSeat_; }
  int LabelAge() const { return labelAge_; }

 private:
  bool shown_;
  // A capture shown since the last step: its seat, cards and bonus word, if any.
  struct Taken {
    int Seat = 0;
    int Cards = 0;
    bool Bonus = false;
    bool Jack = false;
    BonusWord Word = BonusWord::Vuzla;
  };
  std::optional<Taken> taken_;
  std::string labelText_;
  int labelSeat_ = 0;
  int labelAge_ = -1;
};

}  // namespace vuzla
