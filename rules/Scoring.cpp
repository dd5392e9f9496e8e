#include "rules/Scoring.h"

namespace vuzla {

namespace {

constexpr int WeColumn = 0;
constexpr int TheyColumn = 1;

// Adds the points of one captured card to a team's deal points and score rows.
void ScoreCard(bool pishti, int id, int& points,
               std::array<std::array<int, 2>, ScoreRows>& table, int column) {
  auto add = [&](ScoreRow row, int value) {
    points += value;
    table[row][column] += value;
  };
  const int rank = RankOf(id);
  if (const int special = CardValue(pishti, id); special != 0) add(SpecialsRow, special);
  if (!pishti && rank == 10 && !Card::FromId(id).IsTenOfDiamonds()) add(HonoursRow, 1);
  if (rank == JackRank) add(HonoursRow, 1);
  if (!pishti && (rank == 12 || rank == 13)) add(HonoursRow, 1);
  if (rank == 1) add(AcesRow, 1);
}

void ScoreTeam(ScoreState& score, bool pishti,
               std::span<const int> captured, int& points, int column) {
  for (const int id : captured) ScoreCard(pishti, id, points, score.ScoreTable, column);
}

// Right-aligns a figure in a field; a longer figure is written in full.
std::string Field(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

void ScoreDeal(ScoreState& score, const RuleState& rules,
               const Settings& settings) {
  score.WeDealPoints = 0;
  score.TheyDealPoints = 0;
  for (const ScoreRow row : {CardsRow, HonoursRow, AcesRow, SpecialsRow, BonusRow}) {
    score.ScoreTable[row][WeColumn] = 0;
    score.ScoreTable[row][TheyColumn] = 0;
  }
  const bool pishti = settings.PishtiRules;
  ScoreTeam(score, pishti, std::span(rules.WeCaptured).first(rules.WeCapturedCount),
            score.WeDealPoints, WeColumn);
  ScoreTeam(score, pishti, std::span(rules.TheyCaptured).first(rules.TheyCapturedCount),
            score.TheyDealPoints, TheyColumn);
  score.ScoreTable[CardsRow][WeColumn] = rules.WeCapturedCount;
  score.ScoreTable[CardsRow][TheyColumn] = rules.TheyCapturedCount;
  // The side with more cards gets 3 points; on a tie nobody does.
  if (rules.WeCapturedCount > rules.TheyCapturedCount) score.WeDealPoints += 3;
  if (rules.WeCapturedCount < rules.TheyCapturedCount) score.TheyDealPoints += 3;
  const int weBonus = 10 * rules.WeVuzlaCount + 10 * rules.WeJackVuzlaCount;
  const int theyBonus = 10 * rules.TheyVuzlaCount + 10 * rules.TheyJackVuzlaCount;
  score.WeDealPoints += weBonus;
  score.ScoreTable[BonusRow][WeColumn] = weBonus;
  score.TheyDealPoints += theyBonus;
  score.ScoreTable[BonusRow][TheyColumn] = theyBonus;
}

void CloseDeal(ScoreState& score, Services& services) {
  if (score.HistoryCount == 5) {  // fold the history into one line of the totals so far
    score.WeHistory[0] = score.WeTotal;
    score.TheyHistory[0] = score.TheyTotal;
    score.HistoryCount = 1;
  }
  score.WeHistory[score.HistoryCount] = score.WeDealPoints;
  score.TheyHistory[score.HistoryCount] = score.TheyDealPoints;
  ++score.HistoryCount;
  score.WeTotal += score.WeDealPoints;
  score.TheyTotal += score.TheyDealPoints;
  score.ResultText.clear();

  const bool weAbove = score.WeTotal > score.MatchTarget;
  const bool theyAbove = score.TheyTotal > score.MatchTarget;
  if (weAbove && !theyAbove) {
    score.ResultText = "We Won!";
    score.MatchOver = true;
    services.PlayWave(SoundSlot::WinGame);
    return;
  }
  if (theyAbove && !weAbove) {
    score.ResultText = "We lost!";
    score.MatchOver = true;
    services.PlayWave(SoundSlot::LoseGame);
    return;
  }
  if (weAbove && theyAbove) {  // both passed it: play on to a higher target
    score.MatchTarget += 100;
    score.HistoryReset = true;
  }
  services.PlayWave(SoundSlot::Intro);
}

void SetMatchTarget(ScoreState& score, const Settings& settings) {
  score.MatchTarget = settings.ZingRules ? settings.TargetScore : 150;
}

void ResetMatchAtNewDeal(ScoreState& score, const Settings& settings) {
  if (score.MatchOver) {
    score.MatchOver = false;
    score.HistoryCount = 0;
    score.WeTotal = 0;
    score.TheyTotal = 0;
    SetMatchTarget(score, settings);
  }
  if (score.HistoryReset) {  // clears the lines, keeps the totals and the raised target
    score.HistoryReset = false;
    score.HistoryCount = 0;
  }
}

ScorePageText DrawScorePage(const ScoreState& score, const Settings& settings,
                            const ScorePagePlace& place) {
  ScorePageText page;
  auto write = [&page](int font, int x, int y, std::string text) {
    page.Lines[page.Count++] = ScoreText{font, x, y, std::move(text)};
  };
  auto rowFigures = [&score](ScoreRow row) {
    return Field(score.ScoreTable[row][WeColumn], 2) + Field(score.ScoreTable[row][TheyColumn], 5);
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
  for (int line = 6; line <= score.HistoryCount + 5; ++line) {
    const int h = line - 6;
    write(line, place.TableX - 40, place.TableY + (score.HistoryCount + 11 - line) * place.RowStep,
          Field(score.WeHistory[h], 7) + Field(score.TheyHistory[h], 5));
  }
  write(9, place.TotalX - 40, place.TotalY, Field(score.WeTotal, 7) + Field(score.TheyTotal, 5));
  write(10, place.ResultX - 50, place.ResultY, score.ResultText);
  return page;
}

}  // namespace vuzla
