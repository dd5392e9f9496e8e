/*
 * Draws one large picture of the built resources by loading the files back from the tree. Load
 * reduces each file to 16-bit colour, DrawKeyed copies it without the key colour, and DrawText
 * builds lines of text on top of that. The panels, one per deck, then the score frame and the
 * fonts, are made first and measured, and only then stacked into a sheet of the right size. A file
 * that cannot be read stops the whole sheet with an exception.
 */
#include "tools/resgen/ContactSheet.h"

#include "tools/resgen/Decks.h"
#include "tools/resgen/FontSheets.h"
#include "tools/resgen/Raster.h"
#include "tools/resgen/TablePictures.h"

#include "archive/ResourceTree.h"

#include <QPainter>

#include <stdexcept>
#include <string>

namespace vuzla::resgen {

namespace {

constexpr int Gap = 6;
const QColor Sheet(64, 64, 72);

QImage Load(const std::filesystem::path& file)
{
    QImage picture(QString::fromStdString(file.string()));
    if (picture.isNull())
        throw std::runtime_error("cannot read " + file.string());
    // The detour through 16 bits drops the low bits of each channel, so near-magenta pixels become
    // the key as well: (250, 2, 252) reduces to 31, 0, 31 and comes back as 255, 0, 255, which
    // DrawKeyed leaves out.
    return picture.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
}

// The game's keyed copy of a rectangle. Pictures come from Load, already reduced to 16 bits,
// where the key 0xF81F reads back as pure magenta.
void DrawKeyed(QImage& target, const QImage& source, QRect from, QPoint at)
{
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            const QPoint s(from.x() + x, from.y() + y), d(at.x() + x, at.y() + y);
            // Clips pixel by pixel on both images, so a picture may hang over an edge: one 10
            // pixels wide placed at x = 795 on an 800-pixel target paints only its first five
            // columns.
            if (!source.rect().contains(s) || !target.rect().contains(d))
                continue;
            const QRgb colour = source.pixel(s);
            if (colour != KeyColour)
                target.setPixel(d, colour);
        }
}

void DrawKeyed(QImage& target, const QImage& source, QPoint at)
{
    DrawKeyed(target, source, source.rect(), at);
}

// Text as the game sets it: one cell per character, 17 pixels apart, keyed.
void DrawText(QImage& target, const QImage& font, const std::string& text, QPoint at)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Through unsigned char, because a plain char may be signed and would make codes above 127
        // negative.
        const int code = static_cast<unsigned char>(text[i]);
        // A skipped character still takes up its cell, since the position comes from the index i.
        // The text after it stays in line.
        if (code < FirstGlyphCode)
            continue;
        DrawKeyed(target, font, GlyphCell(code), at + QPoint(GlyphAdvance * static_cast<int>(i), 0));
    }
}

QImage DeckOnTable(const std::filesystem::path& folder, QSize table)
{
    QImage picture = Baize(table);
    // The loop runs one past the last card; that extra id stands for the back.
    for (int id = 0; id <= CardsPerDeck; ++id) {
        const std::string name = id < CardsPerDeck ? CardFileName(id) : std::string(CardBackFileName);
        const QImage card = Load(folder / name);
        // Four cards fill a column before the next one starts: id 13 goes to column 3, row 1. The
        // back sits alone in the fifth row, under column 2.
        const int column = id < CardsPerDeck ? id / 4 : 2, row = id < CardsPerDeck ? id % 4 : 4;
        DrawKeyed(picture, card, QPoint(Gap + column * (card.width() + Gap), Gap + row * (card.height() + Gap)));
    }
    return picture;
}

// The frame at the end of a deal, with a sample score written on it.
QImage ScoreFrame(const std::filesystem::path& root)
{
    // Painting order matters here: the page covers the background, rules and text go on the page,
    // and the pointer comes last so that it lies over the rest.
    QImage frame = Load(root / ResourceTree::BitmapFolder / ResourceTree::BackgroundJpeg);
    const ScorePageGeometry& game = GameScorePage();
    DrawKeyed(frame, Load(root / ResourceTree::BitmapFolder / "Scorepage_800x600.bmp"), game.page);
    const QImage horizontal = Load(root / ResourceTree::BitmapFolder / "line_horz.bmp");
    for (QPoint at : game.horizontalRules)
        DrawKeyed(frame, horizontal, at);
    DrawKeyed(frame, Load(root / ResourceTree::BitmapFolder / "line_vert.bmp"), game.verticalRule);

    const QImage hand = Load(root / ResourceTree::FontFolder / "fntHandParker.bmp");
    const char* lines[] = {"  We       They   ", "Cards 27   25", "Aces   3    1", "10JKQ  9    7",
                           "2c-10d 3    0", "Vuzla 20   10"};
    // The text positions are used by index: 0 to 5 for these lines, 6 to 8 for the earlier deals,
    // 11 for the totals and 12 for the result. The textTops table therefore needs at least 13
    // entries.
    for (int line = 0; line < 6; ++line)
        DrawText(frame, hand, lines[line], QPoint(game.textLeft, game.textTops[line]));
    const char* history[] = {"     45   33", "    112   48", "     65   21"};
    for (int line = 0; line < 3; ++line)
        DrawText(frame, hand, history[line], QPoint(game.textLeft + 20, game.textTops[6 + line]));
    // The sample adds up: 45 + 112 + 65 is 222 and 33 + 48 + 21 is 102. Change the deals above and
    // this line together.
    DrawText(frame, hand, "    222  102", QPoint(game.textLeft + 20, game.textTops[11]));
    DrawText(frame, hand, "We Won!", QPoint(game.textLeft + 10, game.textTops[12]));
    DrawText(frame, Load(root / ResourceTree::FontFolder / "fntDigit.bmp"), "09:05 PM", QPoint(700, 570));
    DrawKeyed(frame, Load(root / ResourceTree::BitmapFolder / "mouse.bmp"), QPoint(600, 300));
    return frame;
}

// A font sheet shown twice its size, then sample lines set on the table and on paper.
QImage FontPanel(const std::filesystem::path& fonts, int width)
{
    const char* names[] = {"fntHandParker.bmp", "fntDigit.bmp", "fntDeluxe.bmp"};
    const char* samples[] = {"The quick brown fox jumps over the lazy dog.", "12:34 AM 09:05 PM 0123456789",
                             "Vuzla! Pishti & Zing: 501 points"};
    const int sheetHeight = GlyphCellHeight * GlyphRows;
    // Three blocks, one per font, each with the sheet at double size, two strips of sample text
    // and four gaps.
    QImage panel(width, 3 * (2 * sheetHeight + 2 * GlyphCellHeight + 4 * Gap), QImage::Format_RGB32);
    panel.fill(Sheet);
    const QImage table = Baize(QSize(width, GlyphCellHeight + Gap));
    int y = Gap;
    for (int i = 0; i < 3; ++i) {
        const QImage font = Load(fonts / names[i]);
        // The painter is a temporary and closes at the end of the statement, so none is open on
        // the panel when DrawText sets pixels directly. Drawn without the key, the sheet shows its
        // magenta background.
        QPainter(&panel).drawImage(QRect(Gap, y, font.width() * 2, font.height() * 2), font);
        y += font.height() * 2 + Gap;
        QPainter(&panel).drawImage(QPoint(0, y), table);
        // Each strip is Gap taller than a glyph cell, so an offset of half a Gap, 3 pixels,
        // centres the line.
        DrawText(panel, font, samples[i], QPoint(Gap, y + Gap / 2));
        y += GlyphCellHeight + Gap;
        QPainter(&panel).fillRect(QRect(0, y, width, GlyphCellHeight + Gap), QColor(247, 241, 222));
        DrawText(panel, font, samples[i], QPoint(Gap, y + Gap / 2));
        y += GlyphCellHeight + 2 * Gap;
    }
    return panel.copy(0, 0, width, y);
}

}  // namespace

QImage ContactSheet(const std::filesystem::path& resourceRoot)
{
    const std::filesystem::path res = resourceRoot / ResourceTree::RootFolder;
    std::vector<QImage> panels;
    for (const DeckSource& deck : Decks)
        panels.push_back(DeckOnTable(res / deck.folder, QSize(13 * 104 + Gap, 5 * 159 + Gap)));
    panels.push_back(ScoreFrame(resourceRoot));
    panels.push_back(FontPanel(resourceRoot / ResourceTree::FontFolder, 800));

    // First pass, measuring only. Panels 100 and 50 pixels high need 6 + 106 + 56 = 168 pixels,
    // and the widest panel sets the width. The drawing loop below must advance y by the same
    // steps.
    int width = 0, height = Gap;
    for (const QImage& panel : panels) {
        width = std::max(width, panel.width() + 2 * Gap);
        height += panel.height() + Gap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Sheet);
    QPainter painter(&sheet);
    int y = Gap;
    for (const QImage& panel : panels) {
        painter.drawImage(QPoint(Gap, y), panel);
        y += panel.height() + Gap;
    }
    return sheet;
}

}  // namespace vuzla::resgen
