/*
 * Turns the findings of a hint or a review into sentences by filling the marks of a catalogue's
 * texts. WithWords does the filling; card names and points are made into words first and then put
 * into the longer sentences. Nothing is kept between calls, and the enum values and card numbers
 * index the catalogue's arrays directly, so they must be in range.
 */
#include "coach/CoachTexts.h"

#include <cmath>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "rules/Cards.h"

namespace vuzla {

std::string WithWords(std::string text, std::initializer_list<std::string> words) {
  // Every mark is found in the text as given, so a word holding "%2" is left alone.
  struct Place {
    std::size_t At, Length;
    // Points into words, which outlives the places.
    const std::string* Word;
  };
  std::vector<Place> places;
  int number = 1;
  for (const std::string& word : words) {
    const std::string mark = "%" + std::to_string(number++);
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
      // A digit right after the mark means a longer number: the "%1" in "%12" is not mark 1.
      const bool longer = at + mark.size() < text.size() && std::isdigit(static_cast<unsigned char>(text[at + mark.size()]));
      if (!longer) places.push_back({at, mark.size(), &word});
    }
  }
  // Replaces from the back, so that the places still to do do not shift: in "%1 of %2" the mark at
  // 6 goes before the one at 0.
  std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.At > b.At; });
  for (const Place& place : places) text.replace(place.At, place.Length, *place.Word);
  return text;
}

std::string CardNameOf(int card, const CoachTexts& texts) {
  const Card value = Card::FromId(card);
  // Ranks count from 1, the array from 0.
  return WithWords(texts.CardName, {texts.Ranks[static_cast<std::size_t>(value.Rank - 1)],
                                    texts.Suits[static_cast<std::size_t>(value.Suit)]});
}

std::string PointsText(double points, const CoachTexts& texts) {
  // Rounding comes before the sign is chosen, so -0.04 gives "0.0" and not "-0.0"; -0.26 becomes
  // -3 tenths, "-0.3".
  const long tenths = std::lround(points * 10.0);
  std::string text = tenths > 0 ? "+" : tenths < 0 ? "-" : "";
  const long magnitude = std::labs(tenths);
  text += std::to_string(magnitude / 10) + texts.DecimalPoint + std::to_string(magnitude % 10);
  return text;
}

std::string ReasonText(const Hint& hint, BonusWord bonus, const CoachTexts& texts) {
  const auto word = static_cast<std::size_t>(bonus);
  switch (hint.Reason) {
    case HintReason::AllAlike: return texts.AllAlike;
    case HintReason::MakesBonus: return texts.MakesBonus[word];
    case HintReason::Takes: return texts.Takes[static_cast<std::size_t>(std::clamp(hint.Taken, 0, 52))];
    case HintReason::SparesBonus: return WithWords(texts.SparesBonus[word], {CardNameOf(hint.Other, texts)});
    case HintReason::KeepsJack:
      return hint.Other < 0 ? texts.KeepsJack : WithWords(texts.KeepsJackFor, {CardNameOf(hint.Other, texts)});
    case HintReason::BestTwo: break;
  }
  const CardFigure& first = hint.Figures[0];
  // With a single figure the same card is named twice rather than an unfilled entry.
  const CardFigure& second = hint.Figures[hint.FigureCount > 1 ? 1 : 0];
  return WithWords(texts.BestTwo, {CardNameOf(first.Card, texts), PointsText(first.Points, texts),
                                   CardNameOf(second.Card, texts), PointsText(second.Points, texts)});
}

std::string MarkText(PlayMark mark, const CoachTexts& texts) {
  return texts.Marks[static_cast<std::size_t>(mark)];
}

std::string ReviewLineText(const ReviewedPlay& play, const CoachTexts& texts) {
  return WithWords(texts.ReviewLine, {CardNameOf(play.Played, texts), PointsText(play.PlayedPoints, texts),
                                      CardNameOf(play.Best, texts), PointsText(play.BestPoints, texts)});
}

}  // namespace vuzla
