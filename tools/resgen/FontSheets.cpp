#include "tools/resgen/FontSheets.h"

#include "tools/resgen/Raster.h"
#include "tools/resgen/Type.h"

#include <QPainter>

#include <algorithm>

namespace vuzla::resgen {

namespace {

constexpr int InkLeft = GlyphInkLeft;
constexpr int InkWidth = GlyphInkWidth;
constexpr int CoverageThreshold = 110;

// A glyph as a hard-edged mask the size of a cell.
using GlyphMask = std::array<std::array<bool, GlyphCellWidth>, GlyphCellHeight>;

// Renders the outline anti-aliased on a generous canvas and thresholds its coverage.
QImage Coverage(const QPainterPath& outline, QSize canvas)
{
    QImage coverage = TransparentPicture(canvas.width(), canvas.height());
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, Qt::black);
    return coverage;
}

GlyphMask MaskOf(const QPainterPath& glyph, const FontSheetStyle& style)
{
    const int inkWidth = InkWidth - (style.Outline ? 2 : 0);
    // Narrow a glyph that is too wide for its place rather than let it touch a neighbour.
    QPainterPath shaped = glyph;
    const double width = glyph.boundingRect().width();
    if (width > inkWidth)
        shaped = QTransform::fromScale((inkWidth - 0.25) / width, 1).map(glyph);

    // Centre the ink horizontally in its columns, baseline on the sheet's baseline.
    const QRectF bounds = shaped.boundingRect();
    const double inkCentre = InkLeft + InkWidth / 2.0;
    shaped.translate(inkCentre - bounds.center().x(), style.Baseline);
    const QImage coverage = Coverage(shaped, QSize(GlyphCellWidth, GlyphCellHeight));

    GlyphMask mask{};
    for (int y = 0; y < GlyphCellHeight; ++y)
        for (int x = 0; x < GlyphCellWidth; ++x)
            mask[y][x] = x >= InkLeft && x < InkLeft + InkWidth &&
                         qAlpha(coverage.pixel(x, y)) >= CoverageThreshold;
    return mask;
}

bool TouchesInk(const GlyphMask& mask, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < GlyphCellWidth && ny < GlyphCellHeight && mask[ny][nx])
                return true;
        }
    return false;
}

void PaintGlyph(QImage& sheet, QPoint cell, const GlyphMask& mask, const FontSheetStyle& style)
{
    for (int y = 0; y < GlyphCellHeight; ++y)
        for (int x = 0; x < GlyphCellWidth; ++x) {
            QRgb colour = KeyColour;
            if (mask[y][x])
                colour = ColourOf(style.Ink).rgb();
            else if (style.Outline && TouchesInk(mask, x, y))
                colour = ColourOf(*style.Outline).rgb();
            sheet.setPixel(cell.x() + x, cell.y() + y, colour);
        }
}

}  // namespace

QRect CellRect(int n)
{
    return {GlyphCellWidth * (n % GlyphColumns), GlyphCellHeight * (n / GlyphColumns),
            GlyphCellWidth, GlyphCellHeight};
}

QRect GlyphCell(int code)
{
    return CellRect(code - FirstGlyphCode);
}

QImage RenderFontSheet(const FontSheetStyle& style, const Sources& sources)
{
    const QRawFont face = LoadFace(sources[std::string(style.Face.Source)], style.PixelSize);

    QImage sheet(GlyphCellWidth * GlyphColumns, GlyphCellHeight * GlyphRows, QImage::Format_RGB32);
    sheet.fill(KeyColour);
    for (int code = FirstGlyphCode + 1; code <= LastGlyphCode; ++code) {
        const QChar character(static_cast<char16_t>(code));
        if (!face.supportsCharacter(character))
            continue;
        const QPainterPath glyph = TextPath(face, QString(character));
        if (glyph.isEmpty())
            continue;
        PaintGlyph(sheet, GlyphCell(code).topLeft(), MaskOf(glyph, style), style);
    }

    // The box of a missing character: an empty frame as tall as a capital.
    GlyphMask box{};
    const int top = style.Baseline - 15;
    for (int y = top; y <= style.Baseline; ++y)
        for (int x = 3; x <= 13; ++x)
            box[y][x] = y == top || y == style.Baseline || x == 3 || x == 13;
    PaintGlyph(sheet, CellRect(MissingGlyphCell).topLeft(), box, style);

    // The other languages' letters: from the sheet's face where it has them, else from
    // the face of all letters, its capitals and small letters as tall as the face's.
    const auto lettersFile = sources[std::string(LettersFace.Source)];
    const QRawFont measured = LoadFace(lettersFile, style.PixelSize);
    const QRawFont small =
        LoadFace(lettersFile, LettersPixelSize(style.PixelSize, face.xHeight(), measured.xHeight()));
    const QRawFont capitals =
        LoadFace(lettersFile, LettersPixelSize(style.PixelSize, face.capHeight(), measured.capHeight()));
    for (int i = 0; i < ExtraCells; ++i) {
        const QString character = QString::fromUcs4(&ExtraGlyphs[i], 1);
        const QRawFont& letters = IsCapital(ExtraGlyphs[i]) ? capitals : small;
        const QRawFont& from = face.supportsCharacter(character.at(0)) ? face : letters;
        const QPainterPath glyph = TextPath(from, character);
        if (glyph.isEmpty())
            continue;
        PaintGlyph(sheet, CellRect(FirstExtraCell + i).topLeft(), MaskOf(glyph, style), style);
    }
    return sheet;
}

}  // namespace vuzla::resgen
