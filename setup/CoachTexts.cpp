/*
 * Builds the coach's whole set of texts by looking each one up in the catalogue installed at the
 * moment of the call. Each lookup passes the context "Coach", the English text and a note for
 * translators, and gives back the English text when no translation is found. The results are plain
 * strings, some with numbered places such as %1 that are still to be filled in by whoever shows
 * them.
 */
#include "setup/CoachTexts.h"

#include <QCoreApplication>

#include "setup/Language.h"

namespace vuzla {
namespace {

// toStdString encodes as UTF-8, so a translated letter may take several bytes: the length of the
// result is no count of letters.
std::string Coach(const QString &text) { return text.toStdString(); }

} // namespace

// The comments tell translators where a text stands. A card's name is put
// together from its rank and its suit, in the order the language says them.
CoachTexts TranslatedCoachTexts() {
  using C = QCoreApplication;
  // Fields not assigned below keep what CoachTexts starts with. That matters for Takes, which is
  // left alone under English; under another language Takes[n] gets the text for n cards, where n
  // both picks the plural form and replaces %n, so entry 5 reads as "takes 5 cards" would.
  CoachTexts t;
  // The entries carry no key, so their order is their meaning: ace at 0, two at 1, ten at 9, jack
  // at 10, king at 12.
  t.Ranks = {
      Coach(C::translate("Coach", "ace", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "two", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "three", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "four", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "five", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "six", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "seven", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "eight", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "nine", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "ten", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "jack", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "queen", "a card's rank, in a card's name")),
      Coach(C::translate("Coach", "king", "a card's rank, in a card's name"))};
  // Ordered by position as well: clubs 0, diamonds 1, hearts 2, spades 3.
  t.Suits = {
      Coach(C::translate("Coach", "clubs", "a card's suit, in a card's name")),
      Coach(
          C::translate("Coach", "diamonds", "a card's suit, in a card's name")),
      Coach(C::translate("Coach", "hearts", "a card's suit, in a card's name")),
      Coach(
          C::translate("Coach", "spades", "a card's suit, in a card's name"))};
  // The places stay in the string, since translate fills in only %n. With "ace" and "spades" the
  // English gives "ace of spades"; a translation may put %2 before %1.
  t.CardName = Coach(C::translate("Coach", "%1 of %2",
                                  "a card's name: %1 its rank, %2 its suit"));
  // A text of its own, so that a language with a decimal comma can show +2,5.
  t.DecimalPoint = Coach(C::translate(
      "Coach", ".", "the decimal point in expected points such as +2.5"));

  t.AllAlike = Coach(C::translate(
      "Coach", "your cards play alike",
      "a hint's reason: every card of the hand is as good as another"));
  // One whole phrase for each bonus name, in the same order as SparesBonus below: Vuzla, Pishti,
  // Zing. Reordering one list alone would mix up the names.
  t.MakesBonus = {
      Coach(C::translate(
          "Coach", "makes a Vuzla",
          "a hint's reason: the card takes a lone card of its rank")),
      Coach(C::translate(
          "Coach", "makes a Pishti",
          "a hint's reason: the card takes a lone card of its rank")),
      Coach(C::translate(
          "Coach", "makes a Zing",
          "a hint's reason: the card takes a lone card of its rank"))};
  // English has no catalogue to say "1 card"; its counts are the game's own.
  for (int n = 0; n < int(t.Takes.size()) && InstalledLanguage() != "en"; ++n)
    t.Takes[std::size_t(n)] =
        Coach(C::translate("Coach", "takes %n cards",
                           "a hint's reason: the card takes the pile", n));
  // Here %1 takes a full card name, already built from CardName's pattern, so a translation has to
  // read well around any card.
  t.SparesBonus = {
      Coach(C::translate("Coach",
                         "a Vuzla for them is likely if you play the %1",
                         "a hint's reason: %1 is another card's name")),
      Coach(C::translate("Coach",
                         "a Pishti for them is likely if you play the %1",
                         "a hint's reason: %1 is another card's name")),
      Coach(C::translate("Coach",
                         "a Zing for them is likely if you play the %1",
                         "a hint's reason: %1 is another card's name"))};
  t.KeepsJackFor = Coach(
      C::translate("Coach", "keeps the jack for the %1",
                   "a hint's reason: %1 is the name of a card still to come"));
  t.KeepsJack = Coach(C::translate("Coach", "keeps the jack for a bigger pile",
                                   "a hint's reason"));
  // The places go in pairs, name then points: %1 with %2 for one card, %3 with %4 for the other.
  t.BestTwo = Coach(
      C::translate("Coach", "expected points: %1 %2, %3 %4",
                   "a hint's reason: two cards' names, each with its points"));
  // The limit on letters is told to the translators only; the text is passed on at whatever length
  // it has.
  t.HintButton = Coach(C::translate(
      "Coach", "Hint",
      "the button at the table that shows a hint, at most 8 letters"));

  // Ordered from the best play to the worst, best at 0 and blunder at 4.
  t.Marks = {Coach(C::translate("Coach", "best",
                                "a mark of a play in the deal's review")),
             Coach(C::translate("Coach", "good",
                                "a mark of a play in the deal's review")),
             Coach(C::translate("Coach", "inaccuracy",
                                "a mark of a play in the deal's review")),
             Coach(C::translate("Coach", "mistake",
                                "a mark of a play in the deal's review")),
             Coach(C::translate("Coach", "blunder",
                                "a mark of a play in the deal's review"))};
  t.ReviewTitle = Coach(C::translate("Coach", "The deal's review",
                                     "the heading of the deal's review"));
  t.ReviewButton =
      Coach(C::translate("Coach", "Review",
                         "the button under the score page that shows the "
                         "deal's review, at most 8 letters"));
  // The dash is written as an escape, which keeps the source in ASCII; in the UTF-8 result it
  // takes three bytes.
  t.ReviewLine =
      Coach(C::translate("Coach", "%1 %2 \u2014 best %3 %4",
                         "a play in the review: the card played and its "
                         "points, the best card and its points"));
  t.Hindsight = Coach(C::translate(
      "Coach", "with all cards known: %1",
      "in the review: %1 is the best card's name with every card known"));
  t.NothingToReview = Coach(
      C::translate("Coach", "no plays to review",
                   "the review of a deal in which the player played no card"));
  // The set is a snapshot: after a change of language it has to be built again.
  return t;
}

} // namespace vuzla
