#pragma once
// The bitmap font sheets, drawn from the styles of media/FontSheetStyles.h: cells of
// 19 x 27 pixels, 20 to a row, in the order of the glyph table (media/Glyphs.h): the
// printable ASCII characters from the space on, the box for a missing character, then the
// letters of the other languages. The game draws characters 17 pixels apart and keyed
// without blending, so every glyph is hard-edged and kept inside the first 17 columns of
// its cell with a gap to spare. A letter the sheet's face lacks is taken from the face of
// all letters ("font-letters").

#include "media/FontSheetStyles.h"
#include "media/Glyphs.h"
#include "tools/resgen/Sources.h"

#include <QColor>
#include <QImage>

#include <string_view>

namespace vuzla::resgen {

inline constexpr int FirstGlyphCode = 32;
inline constexpr int LastGlyphCode = 126;
inline constexpr int GlyphRows = (GlyphCells + GlyphColumns - 1) / GlyphColumns;

inline QColor ColourOf(SheetColour colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

QImage RenderFontSheet(const FontSheetStyle& style, const Sources& sources);

// The cell of a character code in a sheet, as the game finds it.
QRect GlyphCell(int code);
// The place of a cell number in a sheet.
QRect CellRect(int cell);

}  // namespace vuzla::resgen
