#pragma once
// The words that pictures carry, in the game's languages: read from the translation
// catalogues (translations/vuzla_<suffix>.ts, the sources "catalogue-<suffix>") that the
// program's own translations are made from, so a picture says what the program says.

#include "tools/resgen/Sources.h"

#include "match/ScorePage.h"

#include <QString>

#include <array>
#include <filesystem>
#include <string_view>

namespace vuzla::resgen {

// The languages with a catalogue, by the suffix of their files.
inline constexpr std::array<std::string_view, 5> CatalogueLanguages = {"el", "tr", "sq", "sr", "sr_Latn"};

struct PictureWords {
    QString Game;          // the game's name, large on the title
    QString Games;         // the three games' names, on the title's second line
    QString ScoreHeading;  // printed at the head of the score card
    ScorePageWords ScorePage;  // the words the game writes on the card

    // The characters the card's label column is wider by than English's, under the rule
    // set whose labels are widest.
    int ScoreLabelWidening() const;
};

PictureWords EnglishPictureWords();
// The words in the language of the catalogue "catalogue-<suffix>"; English where the
// catalogue has no finished translation.
PictureWords PictureWordsOf(const Sources& sources, std::string_view suffix);

// The finished translation of `source` in `context` of a catalogue file, or `source`
// itself when there is none. Throws when the file cannot be read as a catalogue.
QString CatalogueText(const std::filesystem::path& catalogue, QStringView context, QStringView source);

}  // namespace vuzla::resgen
