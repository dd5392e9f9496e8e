#include "match/ScorePage.h"

#include <algorithm>

#include "rules/Utf8.h"

namespace vuzla {

namespace {

// Right-aligns a figure in a field; a longer figure is written in full.
std::string Field(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string PaddedTo(std::string text, int width) {
  const int characters = CharacterCount(text);
  if (characters < width) text.append(std::size_t(width - characters), ' ');
  return text;
}

// What the page shows, [side] 0 for the team written first (We).
struct ScoreSheet {
  const RuleBook* Book = nullptr;
  std::array<std::array<int, 2>, ScoreRows> Rows{};  // [row][side]
  int HistoryCount = 0;
  std::array<std::array<int, 2>, HistoryLines> History{};  // [line][side]
  std::array<int, 2> Totals{};
  MatchResult Result = MatchResult::None;  // WeWon: the team written first won
};

ScorePageText Draw(const ScoreSheet& sheet, const ScorePagePlace& place, const ScorePageWords& words);

}  // namespace

ScorePageText DrawScorePage(const Match& match, const ScorePagePlace& place, const ScorePageWords& words) {
  ScoreSheet sheet;
  sheet.Book = &match.Rules().Book;
  for (const Team team : {Team::We, Team::They}) {
    for (int row = 0; row < ScoreRows; ++row) sheet.Rows[row][Index(team)] = match.ScoreOf(ScoreRow(row), team);
    for (int line = 0; line < match.HistoryCount(); ++line) sheet.History[line][Index(team)] = match.History(line, team);
    sheet.Totals[Index(team)] = match.Total(team);
  }
  sheet.HistoryCount = match.HistoryCount();
  sheet.Result = match.Result();
  return Draw(sheet, place, words);
}

ScorePageText DrawScorePage(const TableView& view, const ScorePagePlace& place, const ScorePageWords& words) {
  const int ours = Index(TeamOfSeat(view.Seat));
  const auto side = [ours](int team) { return team == ours ? 0 : 1; };
  ScoreSheet sheet;
  sheet.Book = &view.Rules.Book;
  for (int team = 0; team < 2; ++team) {
    for (int row = 0; row < ScoreRows; ++row) sheet.Rows[row][side(team)] = view.Rows[row][team];
    for (int line = 0; line < view.HistoryCount; ++line) sheet.History[line][side(team)] = view.History[line][team];
    sheet.Totals[side(team)] = view.Totals[team];
  }
  sheet.HistoryCount = view.HistoryCount;
  sheet.Result = view.Result;
  if (ours != 0 && view.Result != MatchResult::None)
    sheet.Result = view.Result == MatchResult::WeWon ? MatchResult::WeLost : MatchResult::WeWon;
  return Draw(sheet, place, words);
}

std::string_view ResultText(MatchResult result) {
  switch (result) {
    case MatchResult::WeWon: return "We Won!";
    case MatchResult::WeLost: return "We lost!";
    case MatchResult::None: break;
  }
  return "";
}

int ScoreLabelColumns(const RuleBook& book, const ScorePageWords& words) {
  // A label and its figure keep a space between them: the rows whose We figure may take
  // both of its characters need one more than the label; the aces (4 at most) and the
  // two of clubs with the ten of diamonds (5 at most) bring their own.
  int width = ScoreLabelWidth;
  for (const ScoreLine& line : book.PageLines) {
    const int space = line.Row == AcesRow || line.Row == SpecialsRow ? 0 : 1;
    width = std::max(width, std::min(CharacterCount(words.Label(line.Label, book.Bonus)) + space, WidestScoreLabel));
  }
  return width;
}

namespace {

ScorePageText Draw(const ScoreSheet& sheet, const ScorePagePlace& place, const ScorePageWords& words) {
  ScorePageText page;
  auto write = [&page](int font, int x, int y, std::string text) {
    page.Lines[page.Count++] = ScoreText{font, x, y, std::move(text)};
  };
  auto rowFigures = [&sheet](ScoreRow row) { return Field(sheet.Rows[row][0], 2) + Field(sheet.Rows[row][1], 5); };
  const RuleBook& book = *sheet.Book;
  std::array<const std::string*, ScoreRows> labels{};
  for (int i = 0; i < ScoreRows; ++i) labels[i] = &words.Label(book.PageLines[i].Label, book.Bonus);
  const int width = ScoreLabelColumns(book, words);
  const int wider = width - ScoreLabelWidth;
  // The heads stand over the figures: We from the third character, They from the twelfth.
  const std::string heads =
      PaddedTo(PaddedTo(std::string(std::size_t(wider + 2), ' ') + words.We, wider + 11) + words.They,
               wider + 18);
  const int left = place.TableX - 60 - wider * ScoreCharacterAdvance;
  write(0, left, place.TableY, heads);
  for (int line = 1; line <= ScoreRows; ++line) {
    write(line, left, place.TableY + line * place.RowStep,
          PaddedTo(*labels[line - 1], width) + rowFigures(book.PageLines[line - 1].Row));
  }
  // History: the newest line just under the table, older ones below it.
  const int count = sheet.HistoryCount;
  for (int line = 6; line <= count + 5; ++line) {
    const int h = line - 6;
    write(line, place.TableX - 40, place.TableY + (count + 11 - line) * place.RowStep,
          Field(sheet.History[h][0], 7) + Field(sheet.History[h][1], 5));
  }
  write(9, place.TotalX - 40, place.TotalY, Field(sheet.Totals[0], 7) + Field(sheet.Totals[1], 5));
  const std::string result = sheet.Result == MatchResult::WeWon    ? words.WeWon
                             : sheet.Result == MatchResult::WeLost ? words.WeLost
                                                                   : std::string(ResultText(sheet.Result));
  write(10, place.ResultX - 50, place.ResultY, result);
  return page;
}

}  // namespace

}  // namespace vuzla
