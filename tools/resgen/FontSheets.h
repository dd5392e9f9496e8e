#pragma once
// The bitmap font sheets: cells of 19 x 27 pixels, 20 to a row, in the order of the glyph
// table (media/Glyphs.h): the printable ASCII characters from the space on, the box for a
// missing character, then the letters of the other languages. The game draws characters
// 17 pixels apart and keyed without blending, so every glyph is hard-edged and kept
// inside the first 17 columns of its cell with a gap to spare. A letter the sheet's face
// lacks is taken from the face of all letters ("font-letters").

#include "media/Glyphs.h"
#include "tools/resgen/Sources.h"

#include <QColor>
#include <QImage>

#include <array>
#include <optional>
#include <string_view>

namespace vuzla::resgen {

inline constexpr int GlyphCellWidth = 19;
inline constexpr int GlyphCellHeight = 27;
inline constexpr int GlyphColumns = 20;
inline constexpr int GlyphAdvance = GlyphCellWidth - 2;
inline constexpr int FirstGlyphCode = 32;
inline constexpr int LastGlyphCode = 126;
inline constexpr int GlyphRows = (GlyphCells + GlyphColumns - 1) / GlyphColumns;
inline constexpr std::string_view LettersFace = "font-letters";

struct FontSheetStyle {
    std::string_view fileName;        // in res/fntFonts/
    std::string_view face;            // source name of the face
    double pixelSize;
    int baseline;                     // y of the baseline inside the cell
    QColor ink;
    std::optional<QColor> outline;    // a one-pixel rim that lifts light ink off the table
};

inline const std::array<FontSheetStyle, 3> FontSheets = {{
    // The score page's hand, in dark blue ink on the paper card.
    {"fntHandParker.bmp", "font-hand", 24, 21, QColor(24, 36, 112), std::nullopt},
    // The clock: light segments with a dark rim on the green table.
    {"fntDigit.bmp", "font-digit", 17, 22, QColor(255, 216, 96),
     QColor(12, 36, 20)},
    // A decorative face in deep red.
    {"fntDeluxe.bmp", "font-deluxe", 25, 19, QColor(128, 16, 32), std::nullopt},
}};

QImage RenderFontSheet(const FontSheetStyle& style, const Sources& sources);

// The cell of a character code in a sheet, as the game finds it.
QRect GlyphCell(int code);
// The place of a cell number in a sheet.
QRect CellRect(int cell);

}  // namespace vuzla::resgen
