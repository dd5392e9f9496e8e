/*
 * Renders a deck's SVG card sheet to one large image and cuts the single cards from it. The
 * constructor renders once, divides the image into equal cells and measures the card's outline in
 * the first cell; later cuts reuse that outline, shifted to the wanted cell. GameCard scales a cut
 * to the game's size and flattens it onto the key colour, and WriteDeck saves the cards and the
 * back. An id equal to CardsPerDeck means the back throughout.
 */
#include "tools/resgen/Decks.h"

#include "media/SvgArt.h"
#include "tools/resgen/Raster.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace vuzla::resgen {

namespace {

constexpr int BackRow = 4;
constexpr int BackColumn = 2;  // after the two jokers

// The card edges are dark outlines: their anti-aliased rim blends towards this grey.
const QColor CardEdgeColour(80, 80, 80);

// Takes over the GError and frees it once its text has been copied into the message. A null error
// is allowed and leaves only the file name.
[[noreturn]] void Fail(const std::filesystem::path& file, GError* error)
{
    std::string message = "cannot render " + file.string();
    if (error) {
        message += ": ";
        message += error->message;
        g_error_free(error);
    }
    throw std::runtime_error(message);
}

QImage RenderSheet(const std::filesystem::path& svgFile, int scale)
{
    GError* error = nullptr;
    HandlePtr handle(rsvg_handle_new_from_file(svgFile.c_str(), &error));
    if (!handle)
        Fail(svgFile, error);
    gdouble width = 0, height = 0;
    // Fails for art whose size cannot be expressed in pixels, since the sheet's dimensions are
    // computed from it.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
        Fail(svgFile, nullptr);

    QImage sheet(static_cast<int>(std::lround(width * scale)),
                 static_cast<int>(std::lround(height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and CoveredBox later depends on uncovered ones being
    // transparent.
    sheet.fill(Qt::transparent);
    // Cairo's ARGB32 is Qt's premultiplied ARGB32, row for row.
    SurfacePtr surface(cairo_image_surface_create_for_data(
        sheet.bits(), CAIRO_FORMAT_ARGB32, sheet.width(), sheet.height(),
        static_cast<int>(sheet.bytesPerLine())));
    CairoPtr cairo(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(sheet.width()),
                                 static_cast<double>(sheet.height())};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error))
        Fail(svgFile, error);
    // The surface draws straight into the memory of sheet, so pending drawing has to be finished
    // before the image is returned.
    cairo_surface_flush(surface.get());
    return sheet;
}

// The smallest rectangle of a cell holding every pixel that is more than faintly covered.
QRect CoveredBox(const QImage& cell)
{
    // The limits start inverted, so the first covered pixel sets all four. If right is still -1
    // afterwards, the cell was empty.
    int left = cell.width(), top = cell.height(), right = -1, bottom = -1;
    for (int y = 0; y < cell.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            // Alpha 15 is ignored and 16 counts, which keeps a faint anti-aliased fringe from
            // enlarging the box.
            if (qAlpha(row[x]) < 16)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        throw std::runtime_error("empty card cell in the card sheet");
    // With two corner points QRect includes both: left 2 and right 9 give a width of 8.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Cards run down the columns, four to each: with cells of 100 by 150, id 13 is row 1, column 3 and
// starts at (300, 150).
QPoint CellOrigin(int cardId, QSize cell)
{
    const bool back = cardId == CardsPerDeck;
    const int row = back ? BackRow : cardId % 4;
    const int column = back ? BackColumn : cardId / 4;
    return {column * cell.width(), row * cell.height()};
}

}  // namespace

std::string CardFileName(int cardId)
{
    // The names are loaded on first use. C++ guarantees that a local static is initialised once
    // even with several threads calling, which matters because the decks are written in parallel.
    static const CardTables cards = [] {
        CardTables loaded;
        LoadCardNames(loaded);
        return loaded;
    }();
    // at() throws for an id outside the table; a negative one becomes a huge index and throws too.
    return cards.CardFileName.at(static_cast<std::size_t>(cardId));
}

// Each initialiser uses the members before it, and members are initialised in the order the class
// declares them, so sheet_, cell_ and cardBox_ must stay declared in this order. One box serves
// the whole deck and gives cards of equal size, provided each card sits at the same place in its
// cell.
DeckSheet::DeckSheet(const std::filesystem::path& svgFile, int renderScale)
    : sheet_(RenderSheet(svgFile, renderScale)),
      cell_(sheet_.width() / SheetColumns, sheet_.height() / SheetRows),
      cardBox_(CoveredBox(sheet_.copy(QRect(QPoint(0, 0), cell_))))
{
}

QImage DeckSheet::Card(int cardId) const
{
    return sheet_.copy(cardBox_.translated(CellOrigin(cardId, cell_)));
}

QSize DeckSheet::GameCardSize() const
{
    const double width = CardHeight * static_cast<double>(cardBox_.width()) / cardBox_.height();
    return {static_cast<int>(std::lround(width)), CardHeight};
}

QImage DeckSheet::ScaledCard(int cardId, int height) const
{
    // The cast avoids integer division: a box of 200 by 300 at height 90 gives width 60, where
    // whole numbers would lose the fraction.
    const double width = height * static_cast<double>(cardBox_.width()) / cardBox_.height();
    return Card(cardId).scaled(static_cast<int>(std::lround(width)), height, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
}

QImage GameCard(const DeckSheet& deck, int cardId)
{
    const QSize size = deck.GameCardSize();
    const QImage scaled = deck.Card(cardId).scaled(size, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    // Flattening comes after the smooth scaling. The other way round, the scaling would mix the
    // key colour into the card's rim, and those pixels would no longer match the key.
    return FlattenOntoKey(scaled, CardEdgeColour);
}

void WriteDeck(const DeckSheet& deck, const std::filesystem::path& folder)
{
    for (int id = 0; id < CardsPerDeck; ++id)
        WriteBmp(GameCard(deck, id), folder / CardFileName(id));
    // The back is saved separately because its name is a constant and does not come from
    // CardFileName.
    WriteBmp(GameCard(deck, CardsPerDeck), folder / CardBackFileName);
}

}  // namespace vuzla::resgen
