#pragma once
// What the table drawing paints, composed from the game's state: the card
// pictures in drawing order, the pictures of the score page, its texts, the clock
// and the window caption. Pure: the real drawing only copies what is listed here.

#include <array>
#include <string>

#include "match/Game.h"
#include "match/ScorePage.h"

namespace vuzla {

inline constexpr int CardBack = -1;

// One card picture: the face of CardId, or the card back when CardId is CardBack,
// with its top-left corner at (X, Y), already rounded halves to even. Cards are
// drawn with the magenta key colour.
struct CardPicture {
  int CardId = CardBack;
  int X = 0;
  int Y = 0;
};

inline constexpr int MaxTablePictures = 160;

struct TableDrawing {
  // In drawing order: bonus fans, captured piles, the cards under the stock, the
  // table pile, the hands, the stock. Later pictures cover earlier ones.
  std::array<CardPicture, MaxTablePictures> Cards{};
  int CardCount = 0;
  // "END OF MATCH": the score page covers the table (ScorePagePictures, then
  // DrawScorePage), after the cards above.
  bool ScorePageShown = false;
};

// Fills out with what the table drawing paints this frame. Allocates nothing.
void ComposeTableDrawing(const Game& game, TableDrawing& out);

// The pictures of the score page, drawn in this order over the cards.
enum class ScorePagePicture { Background, ScorePage, HorzLine1, VertLine, HorzLine2, HorzLine3 };
struct PicturePlacement {
  ScorePagePicture Picture;
  int X = 0;
  int Y = 0;
  bool Keyed = true;  // drawn with the magenta key colour
};
std::array<PicturePlacement, 6> ScorePagePictures(const Layout& layout);

// The texts of the score page of the game's last deal, in drawing order.
ScorePageText DrawScorePage(const Game& game, const ScorePageWords& words = {});

// The clock at (ClockX, ClockY): "hh:mm AM" or "hh:mm PM" on the 12-hour clock,
// from hour 0..23 and minute 0..59 of the local time.
std::string ClockText(int hour, int minute);

// The window caption in windowed mode: the pointer and the frame rate, e.g.
// "   120   45    Frames per Second =60.0".
std::string CaptionText(int mouseX, int mouseY, double framesPerSecond);

}  // namespace vuzla
