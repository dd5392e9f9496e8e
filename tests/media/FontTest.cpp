// Text from a glyph sheet: places, gaps, cuts and rounding.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "media/BitmapFont.h"
#include "media/Glyphs.h"
#include "media/Exit.h"
#include "tests/media/MediaTestSupport.h"

namespace vuzla {
namespace {

constexpr int CellWidth = 19;
constexpr int CellHeight = 27;
constexpr int CellsPerRow = 20;
constexpr std::uint16_t Paper = 0x1234;

// The colour that fills the cell of a character.
std::uint16_t CellColour(int c) { return static_cast<std::uint16_t>(0x100 + c); }

// A sheet of rows like the game's (three rows: codes 32 to 91): every cell filled with
// its own colour, its last two columns magenta, where the next character overlaps it.
Surface MakeSheet(int rows = 3) {
  Surface sheet(CellWidth * CellsPerRow, CellHeight * rows);
  for (int cell = 0; cell < CellsPerRow * rows; ++cell) {
    const int left = CellWidth * (cell % CellsPerRow);
    const int top = CellHeight * (cell / CellsPerRow);
    for (int y = 0; y < CellHeight; ++y)
      for (int x = 0; x < CellWidth; ++x)
        sheet.Set(left + x, top + y,
                  x >= CellWidth - 2 ? MagentaKey : CellColour(cell + 32));
  }
  return sheet;
}

class BitmapFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveSurfaceBmp(MakeSheet(), folder.File("font.bmp"));
    font.Load(folder.File("font.bmp"), CellWidth, CellHeight, CellsPerRow);
    font.SetKeyColour(2);
    destination.Fill(Paper);
    destination.SetClipRect({0, 0, destination.Width(), destination.Height()});
  }

  // The character whose cell was drawn with its left column at (x, y), or 0 when none.
  char CharacterAt(int x, int y) const {
    const std::uint16_t colour = destination.At(x, y);
    if (colour == Paper || destination.At(x + 1, y + CellHeight - 1) != colour) return 0;
    return static_cast<char>(colour - 0x100);
  }

  test::TempFolder folder;
  BitmapFont font;
  Surface destination{200, 60};
};

TEST_F(BitmapFontTest, LoadsTheSheetAndItsCellSize) {
  EXPECT_EQ(font.CellWidth, CellWidth);
  EXPECT_EQ(font.CellHeight, CellHeight);
  EXPECT_EQ(font.Sheet().Width(), CellWidth * CellsPerRow);
  EXPECT_EQ(font.Sheet().At(CellWidth * 16, 0), CellColour('0'));  // the zero at (304, 0)
  EXPECT_EQ(font.Sheet().At(CellWidth * 13, CellHeight), CellColour('A'));  // the A at (247, 27)
}

TEST_F(BitmapFontTest, CharactersAdvanceBySeventeenPixels) {
  font.X = 100;
  font.Y = 20;
  font.DrawText(destination, "12", true);

  EXPECT_EQ(destination.At(99, 20), Paper);
  EXPECT_EQ(CharacterAt(100, 20), '1');
  EXPECT_EQ(CharacterAt(117, 20), '2');
  EXPECT_EQ(destination.At(116, 20), CellColour('1'));   // the one's last opaque column
  EXPECT_EQ(destination.At(134, 20), Paper);             // the two's keyed columns
  EXPECT_EQ(destination.At(117, 19), Paper);
  EXPECT_EQ(destination.At(117, 47), Paper);
  EXPECT_EQ(font.TotalWidth, 51);
}

TEST_F(BitmapFontTest, CodesBelowTheSpaceLeaveAGapOfOneCharacter) {
  font.X = 10;
  font.Y = 0;
  font.DrawText(destination, "1\t2", true);

  EXPECT_EQ(CharacterAt(10, 0), '1');
  for (int x = 27; x < 44; ++x) EXPECT_EQ(destination.At(x, 5), Paper) << "x " << x;
  EXPECT_EQ(CharacterAt(44, 0), '2');
  EXPECT_EQ(font.TotalWidth, 4 * 17);
}

TEST_F(BitmapFontTest, CodesBeyondTheSheetDrawNothingButKeepTheirPlace) {
  font.X = 10;
  font.Y = 0;
  font.DrawText(destination, "1z2", true);  // 'z' lies in the fifth row, the sheet has three

  EXPECT_EQ(CharacterAt(10, 0), '1');
  EXPECT_EQ(destination.At(30, 5), Paper);
  EXPECT_EQ(CharacterAt(44, 0), '2');
}

TEST_F(BitmapFontTest, TextIsCutAtTheClipEdge) {
  destination.SetClipRect({0, 0, 60, 60});
  font.X = 40;
  font.Y = 0;
  font.DrawText(destination, "123", true);

  EXPECT_EQ(CharacterAt(40, 0), '1');
  EXPECT_EQ(destination.At(57, 5), CellColour('2'));  // three columns of the two
  EXPECT_EQ(destination.At(59, 5), CellColour('2'));
  for (int x = 60; x < destination.Width(); ++x) EXPECT_EQ(destination.At(x, 5), Paper) << "x " << x;
}

TEST_F(BitmapFontTest, PositionsRoundHalvesToEven) {
  const std::pair<float, int> cases[] = {{10.5f, 10}, {11.5f, 12}, {12.4f, 12}, {12.6f, 13}};
  for (const auto& [xPos, x] : cases) {
    destination.Fill(Paper);
    font.X = xPos;
    font.Y = 2.5f;
    font.DrawText(destination, "1", true);
    EXPECT_EQ(destination.At(x - 1, 2), Paper) << "X " << xPos;
    EXPECT_EQ(CharacterAt(x, 2), '1') << "X " << xPos;
    EXPECT_EQ(destination.At(x, 1), Paper) << "Y 2.5 lands on 2";
  }
}

// UTF-8 text: each character takes one place and the cell the glyph table gives it; a
// character the sheets lack, or a byte that is no character, draws the box.
TEST(BitmapFontCells, EachCharacterOfUtf8TextDrawsTheCellOfTheGlyphTable) {
  test::TempFolder folder;
  const int rows = (GlyphCells + CellsPerRow - 1) / CellsPerRow;
  SaveSurfaceBmp(MakeSheet(rows), folder.File("font.bmp"));
  BitmapFont font;
  font.Load(folder.File("font.bmp"), CellWidth, CellHeight, CellsPerRow);
  font.SetKeyColour(2);
  const auto cellAt = [](const Surface& s, int x) { return int(s.At(x, 5)) - 0x100 - 32; };

  const struct {
    const char* Text;
    std::vector<int> Cells;
  } cases[] = {
      {"Pi\xC5\x9Fti", {'P' - 32, 'i' - 32, *GlyphCell(U'ş'), 't' - 32, 'i' - 32}},
      {"\xCE\x92\xCE\xBF\xCF\x8D", {*GlyphCell(U'Β'), *GlyphCell(U'ο'), *GlyphCell(U'ύ')}},
      {"\xD0\x89\xD1\x9F", {*GlyphCell(U'Љ'), *GlyphCell(U'џ')}},
      {"a\xC2\xB7\xE2\x80\x94", {'a' - 32, *GlyphCell(U'·'), *GlyphCell(U'—')}},
      // No cell: a Hebrew letter, a character beyond the sheets, a lone continuation
      // byte, a sequence cut short at the end.
      {"\xD7\x90\xF0\x9F\x82\xA1", {MissingGlyphCell, MissingGlyphCell}},
      {"x\x80y\xC5", {'x' - 32, MissingGlyphCell, 'y' - 32, MissingGlyphCell}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Surface destination(400, 40);
    destination.Fill(Paper);
    destination.SetClipRect({0, 0, destination.Width(), destination.Height()});
    font.X = 3;
    font.Y = 0;
    font.DrawText(destination, c.Text, true);
    std::vector<int> drawn;
    for (std::size_t i = 0; i < c.Cells.size(); ++i) drawn.push_back(cellAt(destination, 3 + 17 * int(i)));
    EXPECT_EQ(drawn, c.Cells);
    EXPECT_EQ(destination.At(3 + 17 * int(c.Cells.size()) + 1, 5), Paper) << "nothing after the text";
    EXPECT_EQ(font.TotalWidth, 17 * int(c.Cells.size() + 1));
  }
}

TEST(GlyphTable, EveryCharacterHasOneCellAndTheSheetsHoldThemAll) {
  std::set<int> cells;
  for (char32_t c = 32; c <= 126; ++c) cells.insert(*GlyphCell(c));
  for (char32_t c : ExtraGlyphs) {
    ASSERT_TRUE(GlyphCell(c).has_value());
    cells.insert(*GlyphCell(c));
  }
  EXPECT_EQ(int(cells.size()), AsciiCells + ExtraCells) << "a character listed twice";
  EXPECT_FALSE(cells.contains(MissingGlyphCell));
  EXPECT_EQ(*cells.rbegin(), GlyphCells - 1);
  EXPECT_FALSE(GlyphCell(U'\t').has_value());
  EXPECT_EQ(MissingGlyphs("Pi\xC5\x9Fti \xD7\x90"), U"\u05D0");
}

TEST_F(BitmapFontTest, EmptyTextDrawsNothing) {
  font.DrawText(destination, "", true);
  EXPECT_EQ(font.TotalWidth, 17);
  EXPECT_EQ(destination.At(0, 0), Paper);
}

TEST_F(BitmapFontTest, OpaqueTextCoversWithTheKeyColour) {
  font.X = 0;
  font.DrawText(destination, "1", false);
  EXPECT_EQ(destination.At(17, 0), MagentaKey);
}

TEST(BitmapFont, AMissingSheetIsAFatalError) {
  BitmapFont font;
  EXPECT_TRUE(test::FatalMessageOf([&] {
                font.Load("no-such-folder/fntDigit.bmp", 19, 27, 20);
              }).starts_with("Error in function clsDXBitmapFont.CreateSpriteFromFile() \r\nError Number: 2\r\n"));
}

}  // namespace
}  // namespace vuzla
