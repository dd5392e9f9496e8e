/*
 * Turns the standing of a match into positioned texts: six table rows, the history lines, the
 * total and the result. Figures are padded to fixed widths so that the We and They columns keep
 * their character positions from row to row. Nothing is drawn here; the caller gets each text with
 * its font entry and place, and Count tells how many are filled.
 */
#include "rules/Scoring.h"

namespace vuzla {

namespace {

// Right-aligns a figure in a field; a longer figure is written in full.
std::string Field(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

ScorePageText DrawScorePage(const Match& match, const Settings& settings,
                            const ScorePagePlace& place) {
  ScorePageText page;
  // Appends at Count without a bounds check: the 13 entries leave room for at most five history
  // lines.
  auto write = [&page](int font, int x, int y, std::string text) {
    page.Lines[page.Count++] = ScoreText{font, x, y, std::move(text)};
  };
  // Two and five characters follow a six-character label, so 3 and 12 cards read "Cards  3   12".
  auto rowFigures = [&match](ScoreRow row) {
    return Field(match.ScoreOf(row, Team::We), 2) + Field(match.ScoreOf(row, Team::They), 5);
  };
  const std::string honoursLabel = settings.PishtiRules ? "Jacks " : "10JKQ ";
  const std::string bonusLabel = settings.PishtiRules ? "Pisti "
                                 : settings.ZingRules ? "Zing  "
                                                      : "Vuzla ";
  const std::string lines[6] = {
      "  We       They   ",
      "Cards " + rowFigures(CardsRow),
      "Aces  " + rowFigures(AcesRow),
      honoursLabel + rowFigures(HonoursRow),
      "2c-10d" + rowFigures(SpecialsRow),
      bonusLabel + rowFigures(BonusRow),
  };
  for (int line = 0; line < 6; ++line) {
    write(line, place.TableX - 60, place.TableY + line * place.RowStep, lines[line]);
  }
  // History: the newest line just under the table, older ones below it.
  const int count = match.HistoryCount();
  // With three history lines, entry 0 stands at row 8 and entry 2 at row 6, right under table rows
  // 0 to 5.
  for (int line = 6; line <= count + 5; ++line) {
    const int h = line - 6;
    write(line, place.TableX - 40, place.TableY + (count + 11 - line) * place.RowStep,
          Field(match.History(h, Team::We), 7) + Field(match.History(h, Team::They), 5));
  }
  write(9, place.TotalX - 40, place.TotalY,
        Field(match.Total(Team::We), 7) + Field(match.Total(Team::They), 5));
  write(10, place.ResultX - 50, place.ResultY, std::string(ResultText(match.Result())));
  return page;
}

}  // namespace vuzla
