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

}  // namespace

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

ScorePageText DrawScorePage(const Match& match, const ScorePagePlace& place, const ScorePageWords& words) {
  ScorePageText page;
  auto write = [&page](int font, int x, int y, std::string text) {
    page.Lines[page.Count++] = ScoreText{font, x, y, std::move(text)};
  };
  auto rowFigures = [&match](ScoreRow row) {
    return Field(match.ScoreOf(row, Team::We), 2) + Field(match.ScoreOf(row, Team::They), 5);
  };
  const RuleBook& book = match.Rules().Book;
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
  const int count = match.HistoryCount();
  for (int line = 6; line <= count + 5; ++line) {
    const int h = line - 6;
    write(line, place.TableX - 40, place.TableY + (count + 11 - line) * place.RowStep,
          Field(match.History(h, Team::We), 7) + Field(match.History(h, Team::They), 5));
  }
  write(9, place.TotalX - 40, place.TotalY,
        Field(match.Total(Team::We), 7) + Field(match.Total(Team::They), 5));
  const std::string result = match.Result() == MatchResult::WeWon    ? words.WeWon
                             : match.Result() == MatchResult::WeLost ? words.WeLost
                                                                     : std::string(ResultText(match.Result()));
  write(10, place.ResultX - 50, place.ResultY, result);
  return page;
}

}  // namespace vuzla
