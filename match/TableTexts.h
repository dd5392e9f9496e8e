#pragma once
// Every text the table writes, in one catalogue: the score page's words and the labels
// and strip drawn on the table. The game's own English unless the program hands the
// catalogue of another language (all UTF-8; the font sheets hold every letter of the
// game's languages). Figures come in where a text has %1, %2, %3.

#include <array>
#include <string>

#include "match/ScorePage.h"

namespace vuzla {

// The menu at the table. A value follows its entry's name after the colon; the question
// before a new match has our total for %1 and theirs for %2.
struct MenuTexts {
  std::string Title = "Menu";
  std::string NewMatch = "New match";
  std::string Options = "Options";
  std::string Rules = "Rules";
  std::string Statistics = "Statistics";
  std::string SoundOn = "Sound: on";
  std::string SoundOff = "Sound: off";
  std::string Volume = "Volume: %1 %";
  std::array<std::string, 3> Speeds{"Speed: slow", "Speed: normal", "Speed: fast"};
  std::string FullScreenOn = "Full screen: on";
  std::string FullScreenOff = "Full screen: off";
  std::string Quit = "Quit";
  std::string Question = "Start a new match?";
  std::string MatchLost = "The match We %1 \u2013 They %2 will be lost.";
  std::string StartNewMatch = "Start a new match";
  std::string KeepPlaying = "Keep playing";
};

struct TableTexts {
  // The language of the pictures that carry words (the score card's heading), by the
  // suffix of its catalogue ("el", "sr_Latn"); empty for English.
  std::string PicturesLanguage;
  ScorePageWords ScorePage;
  MenuTexts Menu;
  std::string Paused = "Paused \u2014 press P to go on";
  std::string ClickToGoOn = "Click to go on";
  std::string DealNumber = "Deal number %1";  // under it: the number that deals the deal again
  // Under the totals: who took the 3 points for the most cards (%1 the page's We or They).
  std::string MostCards = "Most cards +3: %1";
  std::string EvenCards = "Cards even: no +3";
  // Over the page of a decided match: who won, the final totals (ours %1, theirs %2),
  // and what a click does.
  std::string MatchWon = "We won the match!";
  std::string MatchLost = "We lost the match";
  std::string FinalTotals = "We %1 \u2013 They %2";
  std::string ClickForNewMatch = "Click for a new match";
  // Over a replay: the card reached, the cards in all and the speed.
  std::string ReplayRunning = "Replay \u00B7 card %2 of %3 \u00B7 speed %1";
  std::string ReplayHeld = "Replay held \u00B7 card %2 of %3";
  // The count label after a capture, by the number of cards taken (0 to 52).
  std::array<std::string, 53> CardCount = EnglishCardCounts();
  std::string VuzlaBonus = "Vuzla!";
  std::string PishtiBonus = "Pishti!";
  std::string ZingBonus = "Zing!";
  std::string JackVuzlaBonus = "Jack Vuzla!";
  std::string JackPishtiBonus = "Jack Pishti!";
  std::string JackZingBonus = "Jack Zing!";
  std::string ScoreStrip = "We %1 \u00B7 They %2 \u00B7 to %3";  // our total, theirs, the target
  std::array<std::string, 4> Strengths{"Easy", "Normal", "Hard", "Expert"};
  // At a table of friends: a person's card awaited, the line under the name of a person
  // gone from the table (at most 12 letters), and the name of a seat a computer plays.
  std::string WaitingFor = "Waiting for %1";
  std::string Away = "away";
  std::string ComputerSeat = "Computer";

  static std::array<std::string, 53> EnglishCardCounts() {
    std::array<std::string, 53> counts;
    for (int n = 0; n < 53; ++n) counts[std::size_t(n)] = std::to_string(n) + (n == 1 ? " card" : " cards");
    return counts;
  }
};

// The text with %1 replaced by word.
inline std::string WithWord(std::string text, const std::string& word) {
  if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, word);
  return text;
}

// The text with %1, %2, ... replaced by the figures, in order.
inline std::string WithFigures(std::string text, std::initializer_list<int> figures) {
  int number = 1;
  for (const int figure : figures) {
    const std::string mark = "%" + std::to_string(number++);
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
      text.replace(at, mark.size(), std::to_string(figure));
  }
  return text;
}

}  // namespace vuzla
