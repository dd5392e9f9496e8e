#pragma once
// The options dialog's pictures: the title picture, a preview of each deck and the
// application icon. These are PNG files with real transparency, not keyed pictures.

#include "tools/resgen/Decks.h"
#include "tools/resgen/Sources.h"

#include <QImage>

#include <array>
#include <string_view>

namespace vuzla::resgen {

inline constexpr QSize TitleSize{464, 263};
inline constexpr std::array<int, 4> IconSizes = {256, 128, 64, 48};

struct DeckPreviewSize {
    std::string_view folder;
    QSize size;
};
inline constexpr std::array<DeckPreviewSize, 3> DeckPreviewSizes = {{
    {"Royal", {122, 157}},
    {"Roya2", {114, 157}},
    {"Roya3", {112, 162}},
}};

// The title picture's line of the games' names, as each language writes them; a language
// not listed shows the first ("title.png"), the others "title-<suffix>.png".
struct TitleGames {
    std::string_view suffix;
    std::string_view games;  // UTF-8
};
inline constexpr std::array<TitleGames, 5> TitleLanguages = {{
    {"", "Vuzla  \u00b7  Pishti  \u00b7  Zing"},
    {"el", "\u0392\u03bf\u03cd\u03b6\u03bb\u03b1  \u00b7  \u03a0\u03af\u03c3\u03c4\u03b9  \u00b7  \u0396\u03b9\u03bd\u03b3\u03ba"},
    {"tr", "Vuzla  \u00b7  Pi\u015fti  \u00b7  Zing"},
    {"sr", "\u0412\u0443\u0437\u043b\u0430  \u00b7  \u041f\u0438\u0448\u0442\u0438  \u00b7  \u0417\u0438\u043d\u0433"},
    {"sr_Latn", "Vuzla  \u00b7  Pi\u0161ti  \u00b7  Zing"},
}};

QImage TitlePicture(const DeckSheet& deck, const Sources& sources, std::string_view games);
QImage DeckPreview(const DeckSheet& deck, QSize size);
QImage Icon(const DeckSheet& deck, int size);

}  // namespace vuzla::resgen
