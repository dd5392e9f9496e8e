#pragma once
// The three card decks: each is cut from one sheet of card art, 13 columns (ace to king) by
// five rows (clubs, diamonds, hearts, spades, then the jokers and the back).

#include <QImage>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "match/CardNames.h"

namespace vuzla::resgen {

inline constexpr int CardHeight = 153;
// The deck's vector art as it ships beside the pictures (the game reads the same name).
inline constexpr std::string_view DeckArtFileName = "cards.svgz";
inline constexpr int CardsPerDeck = 52;

struct DeckSource {
    std::string_view folder;  // the deck's folder under res/
    int renderScale;          // sheet units to pixels: about four pixels per card pixel,
                              // and a whole number of pixels per sheet cell
};

inline constexpr std::array<DeckSource, 3> Decks = {{
    {"Royal", 2},
    {"Roya2", 5},
    {"Roya3", 5},
}};

// The file the game loads card id 0..51 from, "AC.BMP" .. "KS.BMP", taken from the
// game's own card table so that the builder and the loader always agree. The back is
// CardBackFileName.
std::string CardFileName(int cardId);

// One rendered sheet with the card cells cut from it. Cards come back premultiplied at the
// sheet's resolution or scaled; the back is card id CardsPerDeck.
class DeckSheet {
public:
    DeckSheet(const std::filesystem::path& svgFile, int renderScale);

    QImage Card(int cardId) const;                  // the card's box at sheet resolution
    QImage ScaledCard(int cardId, int height) const;  // area-averaged down to that height
    QSize GameCardSize() const;                     // 153 high at the deck's own aspect

private:
    QImage sheet_;
    QSize cell_;
    QRect cardBox_;  // the card inside its cell, found in the ace of clubs' cell
};

// Writes the 52 faces and the back of a deck into folder, keyed for the game.
void WriteDeck(const DeckSheet& deck, const std::filesystem::path& folder);

// The keyed game picture of one card: magenta outside the rounded corners.
QImage GameCard(const DeckSheet& deck, int cardId);

}  // namespace vuzla::resgen
