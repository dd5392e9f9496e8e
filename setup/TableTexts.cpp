/*
 * Builds the table's texts for the language installed at the moment of the call. Qt looks a text
 * up by the context "Table", the English source and the comment together, so changing a source or
 * a comment here can lose its translation until the catalogues follow. The result is a value
 * holding UTF-8 strings: after a change of language the function has to be called again.
 * Placeholders such as %1 are left in to be filled later, and for English the card counts keep
 * what a new TableTexts holds.
 */
#include "setup/TableTexts.h"

#include <QCoreApplication>

#include "setup/Language.h"

namespace vuzla {
namespace {

// UTF-8 may spend several bytes on a letter, so the letter limits in the comments below cannot be
// checked with size().
std::string Utf8(const QString& text) { return text.toStdString(); }

// Printed on the score page's card by the resource builder, which reads it from the
// catalogues; the game picks the card of its language (TableTexts::PicturesLanguage).
[[maybe_unused]] constexpr struct {
  // QT_TRANSLATE_NOOP3 expands to the source and the comment in braces, which fill these two
  // members in order. It marks the text for the catalogues and translates nothing; no code here
  // reads it, hence maybe_unused.
  const char* Source;
  const char* Comment;
} ScoreHeading = QT_TRANSLATE_NOOP3("Table", "Score", "the heading printed at the top of the score page's card");

}  // namespace

// The comments tell translators where a text stands; the score page writes every
// character in a cell 17 pixels wide, so its labels must stay short.
TableTexts TranslatedTableTexts() {
  using C = QCoreApplication;
  TableTexts t;
  ScorePageWords& page = t.ScorePage;
  // At 17 pixels a cell, 7 letters take 119 pixels, 8 take 136 and the 17 of a result 289.
  page.We = Utf8(C::translate("Table", "We", "score page: the head over our points, at most 7 letters"));
  page.They = Utf8(C::translate("Table", "They", "score page: the head over their points, at most 7 letters"));
  page.Cards = Utf8(C::translate("Table", "Cards", "score page label: the cards taken, at most 8 letters"));
  page.Aces = Utf8(C::translate("Table", "Aces", "score page label, at most 8 letters"));
  page.Honours = Utf8(C::translate("Table", "10JKQ", "score page label: tens and picture cards, at most 8 letters"));
  page.Jacks = Utf8(C::translate("Table", "Jacks", "score page label under Pishti rules, at most 8 letters"));
  page.Specials = Utf8(C::translate("Table", "2c-10d", "score page label: the two of clubs and the ten of diamonds, at most 8 letters"));
  // All three names are filled whatever the rule set, as the function is not told it.
  page.VuzlaBonus = Utf8(C::translate("Table", "Vuzla", "score page label: the bonus captures, at most 8 letters"));
  page.PishtiBonus = Utf8(C::translate("Table", "Pisti", "score page label: the bonus captures, at most 8 letters"));
  page.ZingBonus = Utf8(C::translate("Table", "Zing", "score page label: the bonus captures, at most 8 letters"));
  page.WeWon = Utf8(C::translate("Table", "We Won!", "score page: the result, at most 17 letters"));
  page.WeLost = Utf8(C::translate("Table", "We lost!", "score page: the result, at most 17 letters"));

  // Left empty for English; for another language it is that language's suffix, by which the card
  // with the printed heading is picked.
  t.PicturesLanguage = InstalledLanguage() == "en" ? "" : TranslationSuffix(InstalledLanguage());
  t.Paused = Utf8(C::translate("Table", "Paused \u2014 press P to go on", "over the table while paused"));
  t.ClickToGoOn = Utf8(C::translate("Table", "Click to go on", "under the score page"));
  t.DealNumber = Utf8(C::translate("Table", "Deal number %1",
                                   "under the score page; %1 is a code such as 4F7K-2M9Q-XH03 that deals the deal again"));
  // With They put in, the English line has 19 characters of the 21 allowed. A translated head may
  // have 7 letters, which leaves 14 for the rest.
  t.MostCards = Utf8(C::translate("Table", "Most cards +3: %1",
                                  "under the score page's totals: %1 is the page's We or They, the side that took more cards; at most 21 letters"));
  t.EvenCards = Utf8(C::translate("Table", "Cards even: no +3",
                                  "under the score page's totals: both sides took as many cards; at most 21 letters"));
  t.MatchWon = Utf8(C::translate("Table", "We won the match!", "over the score page at the end of a match"));
  t.MatchLost = Utf8(C::translate("Table", "We lost the match", "over the score page at the end of a match"));
  t.FinalTotals = Utf8(C::translate("Table", "We %1 \u2013 They %2",
                                    "over the score page at the end of a match: our final total %1, theirs %2"));
  t.ClickForNewMatch = Utf8(C::translate("Table", "Click for a new match", "over the score page at the end of a match"));
  // The numbers name the values and not their order in the line: the speed is %1 but stands last.
  // At card 12 of 208 and speed 2 it reads "Replay · card 12 of 208 · speed 2".
  t.ReplayRunning = Utf8(C::translate(
      "Table", "Replay \u00B7 card %2 of %3 \u00B7 speed %1",
      "over a replay that runs: %2 the cards played so far, %3 all its cards, %1 its speed (1, 2 or 4)"));
  // No %1 here: the two counts keep the numbers they have in the line for a running replay.
  t.ReplayHeld = Utf8(C::translate(
      "Table", "Replay held \u00B7 card %2 of %3",
      "over a replay that is held: %2 the cards played so far, %3 all its cards"));
  // English has no catalogue to say "1 card"; its counts are the game's own.
  for (int n = 0; n < int(t.CardCount.size()) && InstalledLanguage() != "en"; ++n)
    t.CardCount[std::size_t(n)] = Utf8(C::translate("Table", "%n cards", "the count label after a capture", n));
  t.VuzlaBonus = Utf8(C::translate("Table", "Vuzla!", "a bonus capture"));
  t.PishtiBonus = Utf8(C::translate("Table", "Pishti!", "a bonus capture"));
  t.ZingBonus = Utf8(C::translate("Table", "Zing!", "a bonus capture"));
  // Whole phrases and not Jack joined to the name above, so a catalogue can order the words as its
  // language needs.
  t.JackVuzlaBonus = Utf8(C::translate("Table", "Jack Vuzla!", "a jack taking a lone jack"));
  t.JackPishtiBonus = Utf8(C::translate("Table", "Jack Pishti!", "a jack taking a lone jack"));
  t.JackZingBonus = Utf8(C::translate("Table", "Jack Zing!", "a jack taking a lone jack"));
  t.ScoreStrip = Utf8(C::translate("Table", "We %1 \u00B7 They %2 \u00B7 to %3", "the strip on the table: our total, theirs, the target"));
  // The place in the list ties a name to its strength. The shared comment is part of the lookup
  // key, and StatisticsPage::Show uses the same one for its rows.
  t.Strengths = {Utf8(C::translate("Table", "Easy", "a strength of the computer players")),
                 Utf8(C::translate("Table", "Normal", "a strength of the computer players")),
                 Utf8(C::translate("Table", "Hard", "a strength of the computer players")),
                 Utf8(C::translate("Table", "Expert", "a strength of the computer players"))};
  t.WaitingFor = Utf8(C::translate("Table", "Waiting for %1", "at a table of friends: %1 is the name of the player to play"));
  t.Away = Utf8(C::translate("Table", "away", "at a table of friends: under the name of a player whose connection is lost, at most 12 letters"));
  t.ComputerSeat = Utf8(C::translate("Table", "Computer", "at a table of friends: the name of a seat a computer player plays"));
  MenuTexts& m = t.Menu;
  m.Title = Utf8(C::translate("Table", "Menu", "the heading of the menu at the table; its lines hold at most 40 letters"));
  m.NewMatch = Utf8(C::translate("Table", "New match", "an entry of the menu at the table"));
  m.Options = Utf8(C::translate("Table", "Options", "an entry of the menu at the table: the options dialog"));
  m.Rules = Utf8(C::translate("Table", "Rules", "an entry of the menu at the table: the dialog's page of rules"));
  m.Statistics = Utf8(C::translate("Table", "Statistics", "an entry of the menu at the table: the dialog's page of statistics"));
  m.SoundOn = Utf8(C::translate("Table", "Sound: on", "an entry of the menu at the table"));
  m.SoundOff = Utf8(C::translate("Table", "Sound: off", "an entry of the menu at the table"));
  // The second % is plain text: at 70 the entry reads "Volume: 70 %".
  m.Volume = Utf8(C::translate("Table", "Volume: %1 %", "an entry of the menu at the table: %1 is 10 to 100"));
  m.Speeds = {Utf8(C::translate("Table", "Speed: slow", "an entry of the menu at the table: how fast the cards fly")),
              Utf8(C::translate("Table", "Speed: normal", "an entry of the menu at the table: how fast the cards fly")),
              Utf8(C::translate("Table", "Speed: fast", "an entry of the menu at the table: how fast the cards fly"))};
  m.FullScreenOn = Utf8(C::translate("Table", "Full screen: on", "an entry of the menu at the table"));
  m.FullScreenOff = Utf8(C::translate("Table", "Full screen: off", "an entry of the menu at the table"));
  m.Quit = Utf8(C::translate("Table", "Quit", "an entry of the menu at the table: leaves the game"));
  m.Question = Utf8(C::translate("Table", "Start a new match?", "the menu at the table asks before a new match"));
  // A warning, unlike t.MatchLost, which tells the result. At 87 to 64 it reads "The match We 87 –
  // They 64 will be lost."
  m.MatchLost = Utf8(C::translate("Table", "The match We %1 \u2013 They %2 will be lost.",
                                  "the menu at the table, under the question: our total and theirs"));
  m.StartNewMatch = Utf8(C::translate("Table", "Start a new match", "the menu's answer to its question"));
  m.KeepPlaying = Utf8(C::translate("Table", "Keep playing", "the menu's answer to its question"));
  return t;
}

}  // namespace vuzla
