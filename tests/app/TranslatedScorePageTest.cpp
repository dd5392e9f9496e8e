// The score page in the players' languages, composed with the real pictures and font
// sheets: every text lands on the card, in the language's words, a space between each
// label and its figure, and the result clear of the page's centre line.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/BackBufferPainter.h"
#include "app/Loading.h"
#include "app/TableDraw.h"
#include "app/TableMenu.h"
#include "match/TableDrawing.h"
#include "media/Glyphs.h"
#include "rules/Utf8.h"
#include "setup/Language.h"
#include "setup/TableTexts.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

// The card of the score page on the table (the picture's own test checks it is paper).
constexpr Rect Card{166, 10, 570, 576};

// The page with the texts, its card the one headed in their language.
Surface ScorePageWith(TestTable& table, const TableTexts& texts) {
  const bool otherCard = table.media.Texts.PicturesLanguage != texts.PicturesLanguage;
  table.media.Texts = texts;
  if (otherCard) LoadImages(table.media, TestResourceRoot(), table.settings, table.game);
  DrawSurface(table.media.BackgroundSurface, table.backBuffer, EmptyRect, 0, 0, false);
  DrawTable(table.game, table.media, table.backBuffer, TestClock);
  return table.backBuffer.Clone();
}

// Where two pictures differ, within the rows top .. bottom.
Rect Differences(const Surface& a, const Surface& b, int top = 0, int bottom = 600) {
  Rect ink{800, 600, 0, 0};
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < 800; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
    }
  return ink;
}

// The column of the card's red margin in a row, or -1 when the row has none.
int MarginColumn(const Surface& page, int y) {
  for (int x = Card.left + 8; x < 300; ++x) {
    const std::uint16_t v = page.At(x, y);
    const int red = (v >> 11) << 3, green = ((v >> 5) & 63) << 2, blue = (v & 31) << 3;
    if (red > 200 && red - green > 40 && red - blue > 40) return x;
  }
  return -1;
}

struct RuleSetCase {
  const char* Name;
  RuleSet Rules;
  std::uint64_t Seed;
};

// Each rule set played to the end of a match, so that the page shows its result; then
// the page in every language.
TEST(TranslatedScorePage, EveryTextFitsTheCardInEveryLanguageAndRuleSet) {
  int argc = 1;
  char name[] = "vuzla";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  const RuleSetCase cases[] = {{"vuzla", RuleSet::Vuzla, 9}, {"pishti", RuleSet::Pishti, 4}, {"zing", RuleSet::Zing, 6}};
  for (const RuleSetCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Settings settings = PlainTable();
    settings.Rules = c.Rules;
    settings.TargetScore = 100;
    TestTable table(c.Seed, settings);
    for (long i = 0; i < 400000 && !(table.game.match().MatchOver() &&
                                     table.game.table().GameState == GameState::EndOfMatch);
         ++i)
      table.StepAsPlayer();
    ASSERT_TRUE(table.game.match().MatchOver());
    ASSERT_EQ(table.game.table().GameState, GameState::EndOfMatch);

    TableTexts blank;
    blank.ScorePage = ScorePageWords{"", "", "", "", "", "", "", "", "", "", "", ""};
    // The words, the heading too: the page where the translation and the blank page differ.
    const Surface english = ScorePageWith(table, TableTexts{});
    const Layout& l = table.game.layout();
    for (const char* language : {"en", "el", "tr", "sq", "sr", "sr@latin"}) {
      SCOPED_TRACE(language);
      ASSERT_EQ(InstallLanguage(language), language);
      const TableTexts texts = TranslatedTableTexts();
      const Surface translated = ScorePageWith(table, texts);
      blank.PicturesLanguage = texts.PicturesLanguage;
      const Surface figuresOnly = ScorePageWith(table, blank);
      // Where the words are written: inside the card, and not the English words.
      if (std::string(language) != "en") {
        EXPECT_FALSE(Differences(translated, english).right == 0) << "the page is in English";
      }
      const Rect words = Differences(translated, figuresOnly);
      // The labels stand right of the card's red margin, the margin right of the trim.
      const Rect lines = Differences(translated, figuresOnly, l.ScoreTableY, l.ScoreResultY);
      const int margin = MarginColumn(figuresOnly, l.ScoreTableY + 2 * l.ScoreRowStep + 4);
      ASSERT_GE(margin, Card.left + 12) << "no margin on the card";
      EXPECT_GT(lines.left, margin + 1) << "the labels cross the card's margin";
      // The heading is the language's: the card differs from English's above the table.
      if (std::string(language) != "en") {
        TableTexts englishWords = texts;
        englishWords.PicturesLanguage = "";
        const Rect heading = Differences(translated, ScorePageWith(table, englishWords), 0, l.ScoreTableY - 30);
        EXPECT_GT(heading.right, heading.left) << "the card is headed in English";
        EXPECT_GE(heading.left, Card.left);
        EXPECT_LE(heading.right, Card.right);
      }
      ASSERT_GT(words.right, words.left) << "no words on the page";
      EXPECT_GE(words.left, Card.left);
      EXPECT_GE(words.top, Card.top);
      EXPECT_LE(words.right, Card.right);
      EXPECT_LE(words.bottom, Card.bottom);

      // The result, alone in its row, ends short of the centre line.
      TableTexts withoutResult = texts;
      withoutResult.ScorePage.WeWon = withoutResult.ScorePage.WeLost = "";
      const Rect result = Differences(translated, ScorePageWith(table, withoutResult), l.ScoreResultY - 4,
                                      l.ScoreResultY + 27);
      ASSERT_GT(result.right, result.left) << "no result on the page";
      EXPECT_LT(result.right + 4, l.ScorePageX + 210) << "the result touches the centre line";

      // A space between each label and its figure, whatever the figure's width.
      const ScorePageText page = DrawScorePage(table.game, texts.ScorePage);
      const RuleBook& book = RuleBookOf(c.Rules);
      for (int row = 1; row <= ScoreRows; ++row) {
        const std::string& line = page.Lines[row].Text;
        const ScoreLine& shown = book.PageLines[std::size_t(row - 1)];
        const std::string& label = texts.ScorePage.Label(shown.Label, book.Bonus);
        SCOPED_TRACE(line);
        ASSERT_EQ(line.compare(0, label.size(), label), 0);
        EXPECT_EQ(line[label.size()], ' ') << "the label runs into its figure";
        // The figures take the last 2 + 5 characters; where the We figure may have two
        // (all rows but the aces and the two with the ten), a space is left before them.
        if (shown.Row != AcesRow && shown.Row != SpecialsRow)
          EXPECT_LT(CharacterCount(label), CharacterCount(line) - 7) << "no room for a space";
      }
      std::filesystem::create_directories(VUZLA_SHOT_DIR);
      SaveSurfacePng(translated, std::string(VUZLA_SHOT_DIR) + "/score-" + c.Name + "-" + language + ".png");
    }
  }
  InstallLanguage("en");
}

// The menu at the table in every language, its entries with every value and its
// question with the widest totals: each text inside its row, each row inside the panel,
// the panel on the table with room round it.
TEST(TranslatedMenu, EveryTextFitsItsRowInEveryLanguage) {
  int argc = 1;
  char name[] = "vuzla";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  TestTable table(3, DefaultDialogSettings());
  const int advance = table.media.ScoreFonts[AidFont]->CellWidth - 2;
  const auto width = [advance](const std::string& text) { return CharacterCount(text) * advance + 2; };
  std::vector<MenuValues> values;
  for (const AnimationSpeed speed : {AnimationSpeed::Slow, AnimationSpeed::Normal, AnimationSpeed::Fast})
    for (const bool on : {false, true}) values.push_back({on, on ? 100 : 10, speed, on});
  for (const char* language : {"en", "el", "tr", "sq", "sr", "sr@latin"}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(InstallLanguage(language), language);
    table.media.Texts = TranslatedTableTexts();
    for (const bool asking : {false, true}) {
      TableMenu menu;
      if (asking) {
        menu.Ask(999, 999);
      } else {
        menu.Show();
      }
      for (const MenuValues& v : values) {
        const MenuPlaces places = menu.Places(table.media, v);
        const Box& panel = places.Panel;
        EXPECT_GE(panel.Left, 8);
        EXPECT_LE(panel.Right, 800 - 8);
        EXPECT_GE(panel.Top, 8);
        EXPECT_LE(panel.Bottom, 600 - 8);
        for (std::size_t i = 0; i < places.Rows.size(); ++i) {
          SCOPED_TRACE(places.RowTexts[i]);
          EXPECT_LE(width(places.RowTexts[i]) + 8, places.Rows[i].Width()) << "the text runs out of its row";
          EXPECT_GE(places.Rows[i].Left, panel.Left);
          EXPECT_LE(places.Rows[i].Right, panel.Right);
          EXPECT_LE(places.Rows[i].Bottom, panel.Bottom);
        }
        for (std::size_t i = 0; i < places.Headings.size(); ++i) {
          SCOPED_TRACE(places.HeadingTexts[i]);
          EXPECT_LE(width(places.HeadingTexts[i]), places.Headings[i].Width());
        }
      }
      // The picture, to be looked at.
      std::vector<AidMark> marks;
      menu.Compose(table.media, values.back(), marks);
      DrawSurface(table.media.BackgroundSurface, table.backBuffer, EmptyRect, 0, 0, false);
      BackBufferPainter painter(table.media, table.backBuffer);
      PaintAids(marks, painter);
      std::filesystem::create_directories(VUZLA_SHOT_DIR);
      SaveSurfacePng(table.backBuffer, std::string(VUZLA_SHOT_DIR) + "/menu-" + (asking ? "question-" : "") +
                                           language + ".png");
    }
  }
  InstallLanguage("en");
}

}  // namespace
}  // namespace vuzla::test
