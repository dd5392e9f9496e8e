#pragma once
// One drawing list, two painters. A frame's picture is composed once from the game
// (FramePicture); the 800 x 600 back buffer (BackBufferPainter) and the sharp painter at
// the window's own size (SharpPainter) both paint it, through this one interface, in the
// same order and at the same places of the 800 x 600 layout.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match/Game.h"
#include "match/TableDrawing.h"
#include "match/ScorePage.h"

namespace vuzla {

// The local time of day the clock shows.
struct ClockTime {
  int Hour = 0;    // 0..23
  int Minute = 0;  // 0..59
};

ClockTime LocalClockTime();

// The pointer picture: 32 x 32, its hot spot in the middle.
inline constexpr int PointerHotSpot = 16;
inline constexpr int PointerSize = 32;

// One mark of the table's aids (TableAids.h), in the 800 x 600 layout: a rectangle
// shaded with a colour over what lies under it, or, when Text is not empty, a text in
// the score page's hand at (Left, Top), as solid as its Weight says.
struct AidMark {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // right and bottom excluded
  std::uint32_t Colour = 0;                        // ARGB; alpha 255 covers, 0 leaves
  std::string Text;
  int Weight = 255;                                // the text's: 255 solid, 0 unseen
};

// Everything a frame shows besides the background and the pointer.
struct FramePicture {
  TableDrawing Table;
  std::array<PicturePlacement, 6> ScorePictures{};  // when Table.ScorePageShown
  ScorePageText ScoreTexts;                         // when Table.ScorePageShown
  std::string Clock;
  int ClockX = 0;
  int ClockY = 0;
  std::vector<AidMark> Aids;  // drawn last, over everything but the pointer
};

// words: the score page in the player's language.
void ComposeFramePicture(const Game& game, ClockTime now, FramePicture& out,
                         const ScorePageWords& words = {});

// The font of a text: ClockFont, or an entry of the score fonts.
inline constexpr int ClockFont = -1;

class TablePainter {
 public:
  virtual ~TablePainter() = default;
  virtual void Background() = 0;
  // The face of cardId, or the back for CardBack, its top-left corner at (x, y), keyed.
  virtual void Card(int cardId, int x, int y) = 0;
  virtual void Picture(ScorePagePicture picture, int x, int y, bool keyed) = 0;
  // One byte per character, each one the font's advance right of the last.
  virtual void Text(int font, int x, int y, std::string_view text) = 0;
  // The same text mixed with what lies under it: weight 255 is Text, 0 leaves it unseen.
  virtual void FadedText(int font, int x, int y, std::string_view text, int weight) = 0;
  // The rectangle (right and bottom excluded) shaded with an ARGB colour.
  virtual void Shade(int left, int top, int right, int bottom, std::uint32_t argb) = 0;
  // The pointer picture with its hot spot at (x, y).
  virtual void Pointer(int x, int y) = 0;
};

// The font of the aids' texts: the score page's hand.
inline constexpr int AidFont = 0;

// The cards in drawing order, the score page when it shows, the clock, the aids on top.
void PaintAids(const std::vector<AidMark>& aids, TablePainter& painter);
void PaintFrame(const FramePicture& picture, TablePainter& painter);

}  // namespace vuzla
