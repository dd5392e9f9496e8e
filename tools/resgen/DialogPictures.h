#pragma once
// The options dialog's pictures: the title picture, a preview of each deck and the
// application icon. These are PNG files with real transparency, not keyed pictures.

#include "tools/resgen/Decks.h"
#include "tools/resgen/Sources.h"

#include <QImage>

#include <array>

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

QImage TitlePicture(const DeckSheet& deck, const Sources& sources);
QImage DeckPreview(const DeckSheet& deck, QSize size);
QImage Icon(const DeckSheet& deck, int size);

}  // namespace vuzla::resgen
