#pragma once
// The options dialog's pictures: the title picture, a preview of each deck and the
// application icon. These are PNG files with real transparency, not keyed pictures.

#include "tools/resgen/Catalogues.h"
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

// The languages with a title picture of their own, "title-<suffix>.png", by the suffix of
// their catalogues; any other shows "title.png", in English (Albanian writes the names as
// English does).
inline constexpr std::array<std::string_view, 4> TitleLanguages = {"el", "tr", "sr", "sr_Latn"};

QImage TitlePicture(const DeckSheet& deck, const Sources& sources, const PictureWords& words);
QImage DeckPreview(const DeckSheet& deck, QSize size);
QImage Icon(const DeckSheet& deck, int size);

}  // namespace vuzla::resgen
