// The score page in the players' languages, composed with the real pictures and font
// sheets: every text lands on the card, in the language's words.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/TableDraw.h"
#include "media/Glyphs.h"
#include "setup/Language.h"
#include "setup/TableTexts.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

// The card of the score page on the table (the picture's own test checks it is paper).
constexpr Rect Card{166, 10, 570, 576};

Surface ScorePageWith(TestTable& table, const TableTexts& texts) {
  table.media.Texts = texts;
  DrawSurface(table.media.BackgroundSurface, table.backBuffer, EmptyRect, 0, 0, false);
  DrawTable(table.game, table.media, table.backBuffer, TestClock);
  return table.backBuffer.Clone();
}

TEST(TranslatedScorePage, EveryTextLandsOnTheCardInGreekTurkishAndSerbian) {
  int argc = 1;
  char name[] = "vuzla";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  TestTable table(9);
  for (int i = 0; i < 40000 && table.game.table().GameState != GameState::EndOfMatch; ++i)
    table.StepAsPlayer();
  ASSERT_EQ(table.game.table().GameState, GameState::EndOfMatch);

  TableTexts blank;
  blank.ScorePage = ScorePageWords{"", "", "", "", "", "", "", "", "", "", "", ""};
  const Surface english = ScorePageWith(table, TableTexts{});
  for (const char* language : {"el", "tr", "sr"}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(InstallLanguage(language), language);
    const TableTexts texts = TranslatedTableTexts();
    const Surface translated = ScorePageWith(table, texts);
    const Surface figuresOnly = ScorePageWith(table, blank);
    // Where the words are written: inside the card, and not the English words.
    Rect words{800, 600, 0, 0};
    bool differsFromEnglish = false;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        differsFromEnglish |= translated.At(x, y) != english.At(x, y);
        if (translated.At(x, y) == figuresOnly.At(x, y)) continue;
        words = {std::min(words.left, x), std::min(words.top, y), std::max(words.right, x + 1),
                 std::max(words.bottom, y + 1)};
      }
    EXPECT_TRUE(differsFromEnglish);
    ASSERT_GT(words.right, words.left) << "no words on the page";
    EXPECT_GE(words.left, Card.left);
    EXPECT_GE(words.top, Card.top);
    EXPECT_LE(words.right, Card.right);
    EXPECT_LE(words.bottom, Card.bottom);
    std::filesystem::create_directories(VUZLA_SHOT_DIR);
    SaveSurfacePng(translated, std::string(VUZLA_SHOT_DIR) + "/score-" + language + ".png");
  }
  InstallLanguage("en");
}

}  // namespace
}  // namespace vuzla::test
