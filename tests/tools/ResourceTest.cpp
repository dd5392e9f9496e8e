// The resources the game loads: every file present under its exact name, in the size and
// format the loaders and the table layout expect. Each check runs on the folder the build
// made and again on the same tree unpacked from the built archive.

#include "ResourceSupport.h"

#include "BuiltResources.h"
#include "media/FontSheetStyles.h"
#include "media/Glyphs.h"

#ifdef VUZLA_HAVE_ARCHIVE
#include "archive/Unpack.h"
#endif

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace resgen_test {
namespace {

constexpr int CardHeight = 153;
constexpr std::array<const char*, 3> DeckFolders = {"Royal", "Roya2", "Roya3"};
constexpr std::array<const char*, 13> Ranks = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::array<char, 4> Suits = {'C', 'D', 'H', 'S'};

enum class Origin { BuildFolder, Archive };

std::string OriginName(const testing::TestParamInfo<Origin>& info)
{
    return info.param == Origin::BuildFolder ? "BuildFolder" : "Archive";
}

class ResourceTest : public testing::TestWithParam<Origin> {
protected:
    void SetUp() override
    {
        if (GetParam() == Origin::BuildFolder) {
            root_ = fs::path(BuiltResourceTree) / "res";
            return;
        }
#ifdef VUZLA_HAVE_ARCHIVE
        if (std::string(BuiltArchive).empty())
            GTEST_SKIP() << "no archive tool in this build";
        // Unpacked once for all tests, as the game unpacks it at start.
        static const vuzla::UnpackedResources unpacked =
            vuzla::UnpackedResources::Unpack(BuiltArchive, JpegToBmp, testing::TempDir());
        root_ = unpacked.Root() / "res";
#else
        GTEST_SKIP() << "no archive reader in this build";
#endif
    }

    fs::path File(const std::string& folder, const std::string& name) const { return root_ / folder / name; }

    fs::path root_;
};

// Non-key pixels of one row form a single run: no hole inside the card, key only at the sides.
bool OpaqueRunIsWhole(const SDL_Surface& card, int y)
{
    int x = 0;
    while (x < card.w && IsKey(card, x, y))
        ++x;
    while (x < card.w && !IsKey(card, x, y))
        ++x;
    while (x < card.w && IsKey(card, x, y))
        ++x;
    return x == card.w;
}

bool IsPink(Rgb c)
{
    return c.r > c.g + 70 && c.b > c.g + 70;
}

bool NextToKey(const SDL_Surface& picture, int x, int y)
{
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < picture.w && ny < picture.h && IsKey(picture, nx, ny))
            return true;
    }
    return false;
}

struct CardLook {
    int inkPixels = 0;  // anything clearly darker than the white card
    int redPixels = 0;
};

CardLook Look(const SDL_Surface& card)
{
    CardLook look;
    for (int y = 0; y < card.h; ++y)
        for (int x = 0; x < card.w; ++x) {
            if (IsKey(card, x, y))
                continue;
            const Rgb c = Colour(card, x, y);
            look.inkPixels += c.Luma() < 160;
            look.redPixels += c.r > 150 && c.g < 90 && c.b < 90;
        }
    return look;
}

TEST_P(ResourceTest, EveryDeckHoldsAllCardsKeyedAtTheGameHeight)
{
    for (const char* folder : DeckFolders) {
        SCOPED_TRACE(folder);
        std::optional<int> deckWidth;
        std::set<std::vector<std::uint16_t>> distinctPictures;
        std::map<std::string, CardLook> looks;
        std::vector<std::string> names = {"S_cardback.bmp"};
        for (const char* rank : Ranks)
            for (char suit : Suits)
                names.push_back(std::string(rank) + suit + ".BMP");

        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const Surface card = Load565(File(folder, name));
            ASSERT_TRUE(card);
            EXPECT_EQ(card->h, CardHeight);
            EXPECT_GE(card->w, 90);
            EXPECT_LE(card->w, 115);
            if (!deckWidth)
                deckWidth = card->w;
            EXPECT_EQ(card->w, *deckWidth) << "all cards of a deck have one size";

            for (auto [x, y] : {std::pair{0, 0}, {card->w - 1, 0}, {0, card->h - 1}, {card->w - 1, card->h - 1}})
                EXPECT_TRUE(IsKey(*card, x, y)) << "corner " << x << "," << y << " is not transparent";
            for (int y = 0; y < card->h; ++y) {
                EXPECT_FALSE(IsKey(*card, card->w / 2, y)) << "a hole in the card at row " << y;
                EXPECT_TRUE(OpaqueRunIsWhole(*card, y)) << "a hole in the card at row " << y;
            }
            int fringe = 0;
            for (int y = 0; y < card->h; ++y)
                for (int x = 0; x < card->w; ++x)
                    fringe += !IsKey(*card, x, y) && NextToKey(*card, x, y) && IsPink(Colour(*card, x, y));
            EXPECT_EQ(fringe, 0) << "pink pixels along the rounded edge";

            const auto* pixels = static_cast<const std::uint16_t*>(card->pixels);
            distinctPictures.emplace(pixels, pixels + card->pitch / 2 * card->h);
            looks[name] = Look(*card);
        }
        EXPECT_EQ(distinctPictures.size(), names.size()) << "two files hold the same picture";

        // The suits: red pips on diamonds and hearts only; the ranks: more pips, more ink.
        for (char suit : Suits) {
            SCOPED_TRACE(suit);
            const bool red = suit == 'D' || suit == 'H';
            for (int rank = 2; rank <= 10; ++rank) {
                const CardLook& look = looks[std::string(Ranks[rank - 1]) + suit + ".BMP"];
                if (red)
                    EXPECT_GT(look.redPixels, 200) << "rank " << rank;
                else
                    EXPECT_LT(look.redPixels, 20) << "rank " << rank;
                if (rank > 2) {
                    const CardLook& fewer = looks[std::string(Ranks[rank - 2]) + suit + ".BMP"];
                    EXPECT_GT(look.inkPixels + look.redPixels, fewer.inkPixels + fewer.redPixels)
                        << "rank " << rank << " shows no more pips than rank " << rank - 1;
                }
            }
        }
    }
}

TEST_P(ResourceTest, BackgroundIsAGreenTableOfTheScreenSize)
{
    std::vector<std::string> files = {"Back_800x600.jpg"};
    if (GetParam() == Origin::Archive)
        files.push_back("Back_800x600.bmp");  // converted by the unpacking, as the game needs it
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        const Surface table = Load565(File("bitmaps", name));
        ASSERT_TRUE(table);
        EXPECT_EQ(table->w, 800);
        EXPECT_EQ(table->h, 600);
        double sum = 0, sumOfSquares = 0;
        int green = 0, samples = 0;
        for (int y = 0; y < table->h; y += 7)
            for (int x = 0; x < table->w; x += 7) {
                const Rgb c = Colour(*table, x, y);
                green += c.g > c.r + 20 && c.g > c.b + 20;
                sum += c.g;
                sumOfSquares += c.g * c.g;
                ++samples;
            }
        EXPECT_GT(green, samples * 95 / 100);
        const double mean = sum / samples;
        EXPECT_GT(std::sqrt(sumOfSquares / samples - mean * mean), 3.0) << "a flat colour, no cloth";
    }
}

// The score card drawn at (156, 4), its rules where the game draws them, and the texts on it.
TEST_P(ResourceTest, ScorePageCarriesTheRulesAndTexts)
{
    constexpr int PageX = 156, PageY = 4;
    const Surface page = Load565(File("bitmaps", "Scorepage_800x600.bmp"));
    const Surface horizontal = Load565(File("bitmaps", "line_horz.bmp"));
    const Surface vertical = Load565(File("bitmaps", "line_vert.bmp"));
    const Surface hand = Load565(File("fntFonts", "fntHandParker.bmp"));
    ASSERT_TRUE(page && horizontal && vertical && hand);
    EXPECT_LE(PageX + page->w, 800);
    EXPECT_LE(PageY + page->h, 600);
    EXPECT_TRUE(IsKey(*page, 0, 0)) << "transparent around the card";
    EXPECT_TRUE(IsKey(*page, page->w - 1, page->h - 1));

    auto onCard = [&](int x, int y) {
        const int px = x - PageX, py = y - PageY;
        return px >= 0 && py >= 0 && px < page->w && py < page->h && !IsKey(*page, px, py);
    };
    // Text lines from (213, 94) to the result line at 469, up to 18 characters 17 pixels
    // apart; a language with wider labels starts them up to two characters further left.
    for (int y = 94; y < 469 + 27; ++y)
        for (int x = 213 - 2 * 17; x < 213 + 20 * 17; ++x)
            ASSERT_TRUE(onCard(x, y)) << "text at " << x << "," << y << " would fall off the card";

    struct Rule {
        const SDL_Surface* picture;
        int x, y;
    };
    for (const Rule rule : {Rule{horizontal.get(), 223, 117}, Rule{horizontal.get(), 223, 430},
                            Rule{horizontal.get(), 223, 273}, Rule{vertical.get(), 366, 64}}) {
        SCOPED_TRACE(std::to_string(rule.x) + "," + std::to_string(rule.y));
        int ink = 0;
        for (int y = 0; y < rule.picture->h; ++y)
            for (int x = 0; x < rule.picture->w; ++x) {
                if (IsKey(*rule.picture, x, y))
                    continue;
                ++ink;
                EXPECT_TRUE(onCard(rule.x + x, rule.y + y)) << "the rule runs off the card";
            }
        EXPECT_GT(ink, 250) << "a rule that draws next to nothing";
    }
    EXPECT_GE(horizontal->w, 250);
    EXPECT_LE(horizontal->h, 4);
    EXPECT_GE(vertical->h, 380);
    EXPECT_LE(vertical->w, 4);

    // The hand's ink stands out from the paper it is written on.
    const Rgb paper = Colour(*page, 300 - PageX, 300 - PageY);
    std::optional<Rgb> ink;
    for (int y = 0; y < hand->h && !ink; ++y)
        for (int x = 0; x < hand->w && !ink; ++x)
            if (!IsKey(*hand, x, y))
                ink = Colour(*hand, x, y);
    ASSERT_TRUE(ink);
    EXPECT_GT(paper.Luma() - ink->Luma(), 120);
}

// Each language's score card is English's with its own heading, and its margin moved left
// where the language's labels are wider: the same card pixel for pixel but for the
// heading's place inside the trim, above the margin and the first rule, and the strip
// between the inner trim and English's margin.
TEST_P(ResourceTest, EachLanguageHeadsTheScoreCardInItsOwnWords)
{
    const Surface english = Load565(File("bitmaps", "Scorepage_800x600.bmp"));
    ASSERT_TRUE(english);
    // The card on the page picture, and the heading's room on it.
    constexpr int CardLeft = 10, CardTop = 6, CardWidth = 404;
    constexpr int RoomLeft = CardLeft + 12, RoomRight = CardLeft + CardWidth - 12;
    constexpr int RoomTop = CardTop + 12, RoomBottom = CardTop + 62;
    constexpr int EnglishMargin = 213 - 7 - 156;  // the labels' left edge less 6.5, on the picture
    std::map<std::string, std::vector<std::uint16_t>> headings;
    for (const char* language : {"el", "tr", "sq", "sr", "sr_Latn"}) {
        SCOPED_TRACE(language);
        const std::string name = std::string("Scorepage_800x600-") + language;
        const Surface page = Load565(File("bitmaps", name + ".bmp"));
        ASSERT_TRUE(page);
        ASSERT_EQ(page->w, english->w);
        ASSERT_EQ(page->h, english->h);
        int changed = 0;
        std::vector<std::uint16_t> heading;
        for (int y = 0; y < page->h; ++y)
            for (int x = 0; x < page->w; ++x) {
                const bool inRoom = x >= RoomLeft && x < RoomRight && y >= RoomTop && y < RoomBottom;
                if (inRoom)
                    heading.push_back(Pixel(*page, x, y));
                if (Pixel(*page, x, y) == Pixel(*english, x, y))
                    continue;
                ++changed;
                const bool inMarginStrip = x >= RoomLeft && x <= EnglishMargin + 1 && y >= RoomBottom;
                ASSERT_TRUE(inRoom || inMarginStrip) << "the card differs from English's at " << x << "," << y;
            }
        EXPECT_GT(changed, 200) << "headed as in English";
        headings[language] = heading;

        // Its art for the sharp painter, with the heading of its own too.
        const auto read = [&](const std::string& file) {
            std::ifstream art(File("bitmaps", file), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(art), {});
        };
        const std::string svg = read(name + ".svg");
        EXPECT_NE(svg.find("<svg"), std::string::npos);
        EXPECT_NE(svg, read("Scorepage_800x600.svg"));
    }
    EXPECT_NE(headings["sr"], headings["sr_Latn"]) << "the two scripts write the heading alike";
    EXPECT_NE(headings["el"], headings["tr"]);
}

TEST_P(ResourceTest, PointerIsCentredOnItsHotSpot)
{
    const Surface pointer = Load565(File("bitmaps", "mouse.bmp"));
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->w, 32);
    EXPECT_EQ(pointer->h, 32);
    EXPECT_FALSE(IsKey(*pointer, 16, 16)) << "nothing marks the hot spot";
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_TRUE(IsKey(*pointer, x, y));
}

// Each table picture's vector art, drawn at the picture's own size, covers what its bitmap
// covers (the key colour's place left transparent) in about the same colours; the baize's
// light is the baize's, felt aside.
TEST_P(ResourceTest, TablePicturesHaveVectorArtOfTheSameShapes)
{
    struct Pair {
        const char* bitmap;
        const char* art;
        bool keyed;
    };
    for (const Pair pair : {Pair{"Back_800x600.jpg", "Back_800x600.svg", false},
                            Pair{"Scorepage_800x600.bmp", "Scorepage_800x600.svg", true},
                            Pair{"line_horz.bmp", "line_horz.svg", true}, Pair{"line_vert.bmp", "line_vert.svg", true},
                            Pair{"mouse.bmp", "mouse.svg", true}}) {
        SCOPED_TRACE(pair.art);
        const Surface bitmap = Load565(File("bitmaps", pair.bitmap));
        ASSERT_TRUE(bitmap);
        GError* error = nullptr;
        std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
            rsvg_handle_new_from_file(File("bitmaps", pair.art).c_str(), &error), g_object_unref);
        ASSERT_TRUE(handle) << (error ? error->message : "no art");
        gdouble width = 0, height = 0;
        ASSERT_TRUE(rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height));
        EXPECT_EQ(width, bitmap->w);
        EXPECT_EQ(height, bitmap->h);
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> drawn(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap->w, bitmap->h), cairo_surface_destroy);
        {
            std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(drawn.get()), cairo_destroy);
            const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap->w), static_cast<double>(bitmap->h)};
            ASSERT_TRUE(rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error));
        }
        cairo_surface_flush(drawn.get());
        const auto art = [&](int x, int y) {
            const auto* row = cairo_image_surface_get_data(drawn.get()) + y * cairo_image_surface_get_stride(drawn.get());
            return reinterpret_cast<const std::uint32_t*>(row)[x];
        };
        // A pixel may fall either way only on the edge of the bitmap's shapes.
        const auto onEdge = [&](int x, int y) {
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < bitmap->w && ny < bitmap->h && IsKey(*bitmap, nx, ny) != IsKey(*bitmap, x, y))
                    return true;
            }
            return false;
        };
        int agreeing = 0, opaque = 0, offEdge = 0;
        double lumaDifference = 0;
        for (int y = 0; y < bitmap->h; ++y)
            for (int x = 0; x < bitmap->w; ++x) {
                const std::uint32_t p = art(x, y);
                const bool covered = (p >> 24) >= 128;
                agreeing += covered == !IsKey(*bitmap, x, y);
                offEdge += covered == IsKey(*bitmap, x, y) && !onEdge(x, y);
                if (!covered || IsKey(*bitmap, x, y))
                    continue;
                const unsigned alpha = p >> 24;
                const Rgb colour{static_cast<int>(((p >> 16) & 0xFF) * 255 / alpha),
                                 static_cast<int>(((p >> 8) & 0xFF) * 255 / alpha),
                                 static_cast<int>((p & 0xFF) * 255 / alpha)};
                lumaDifference += std::abs(colour.Luma() - Colour(*bitmap, x, y).Luma());
                ++opaque;
            }
        const int pixels = bitmap->w * bitmap->h;
        EXPECT_EQ(offEdge, 0) << "the art covers what the bitmap covers";
        if (pair.keyed)
            EXPECT_GT(agreeing, pixels * 97 / 100);
        else
            EXPECT_EQ(agreeing, pixels) << "the baize's light covers the whole table";
        ASSERT_GT(opaque, 0);
        EXPECT_LT(lumaDifference / opaque, pair.keyed ? 12.0 : 3.0) << "in the bitmap's colours";
    }
}

constexpr int CellWidth = 19, CellHeight = 27, Columns = 20, Advance = 17;

// The ink of one character's cell in a sheet: its rows and columns, and how many pixels.
struct CellInk {
    int top = CellHeight, bottom = -1, left = CellWidth, right = -1, pixels = 0;
};

CellInk InkOf(const SDL_Surface& sheet, char32_t character)
{
    const std::optional<int> cell = vuzla::GlyphCell(character);
    EXPECT_TRUE(cell.has_value());
    CellInk ink;
    if (!cell)
        return ink;
    const int left = CellWidth * (*cell % Columns), top = CellHeight * (*cell / Columns);
    for (int y = 0; y < CellHeight; ++y)
        for (int x = 0; x < CellWidth; ++x)
            if (!IsKey(sheet, left + x, top + y)) {
                ink = {std::min(ink.top, y), std::max(ink.bottom, y), std::min(ink.left, x),
                       std::max(ink.right, x), ink.pixels + 1};
            }
    return ink;
}

// The letters the score page's hand borrows (Greek, Cyrillic, the Turkish g with a breve
// and dotted I) stand as the hand's own: the same height on the same baseline and about
// the same weight as the hand's letter of the same shape.
TEST_P(ResourceTest, BorrowedLettersMatchTheHandsOwn)
{
    const Surface hand = Load565(File("fntFonts", "fntHandParker.bmp"));
    ASSERT_TRUE(hand);
    const struct {
        char32_t Borrowed;
        char32_t Own;
        bool SameTop;  // false where the borrowed letter carries a mark above
    } pairs[] = {
        {U'о', U'o', true}, {U'ο', U'o', true}, {U'е', U'e', true}, {U'а', U'a', true},
        {U'х', U'x', true}, {U'р', U'p', true}, {U'О', U'O', true}, {U'Ο', U'O', true},
        {U'Т', U'T', true}, {U'Τ', U'T', true}, {U'ğ', U'g', false}, {U'İ', U'I', false},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::to_string(std::uint32_t(pair.Borrowed)));
        const CellInk borrowed = InkOf(*hand, pair.Borrowed);
        const CellInk own = InkOf(*hand, pair.Own);
        ASSERT_GT(borrowed.pixels, 0);
        ASSERT_GT(own.pixels, 0);
        EXPECT_NEAR(borrowed.bottom, own.bottom, 1) << "on the hand's baseline";
        if (pair.SameTop) {
            EXPECT_NEAR(borrowed.top, own.top, 1) << "as tall as the hand's letter";
            // Ink of the same shape: within a quarter of the hand's, so not bolder or lighter.
            EXPECT_NEAR(borrowed.pixels, own.pixels, own.pixels / 4) << "of the hand's weight";
        }
    }
}

TEST_P(ResourceTest, FontSheetsHoldHardEdgedGlyphsThatKeepApart)
{
    for (const char* name : {"fntHandParker.bmp", "fntDigit.bmp", "fntDeluxe.bmp"}) {
        SCOPED_TRACE(name);
        const Surface sheet = Load565(File("fntFonts", name));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->w, CellWidth * Columns);
        EXPECT_GE(sheet->h, 5 * CellHeight) << "codes 32 to 126 need five rows";

        // Drawn keyed without blending: key and ink, at most a rim colour, no shades between.
        std::set<std::uint16_t> colours;
        for (int y = 0; y < sheet->h; ++y)
            for (int x = 0; x < sheet->w; ++x)
                colours.insert(Pixel(*sheet, x, y));
        EXPECT_TRUE(colours.count(Key565));
        EXPECT_LE(colours.size(), 3u);

        // The leftmost and rightmost ink over all glyphs: set 17 pixels apart, two
        // neighbours still keep an empty column between them.
        int leftmost = CellWidth, rightmost = -1;
        for (int code = 33; code <= 126; ++code) {
            const int cell = code - 32;
            const int left = CellWidth * (cell % Columns), top = CellHeight * (cell / Columns);
            bool inked = false;
            for (int y = 0; y < CellHeight; ++y)
                for (int x = 0; x < CellWidth; ++x)
                    if (!IsKey(*sheet, left + x, top + y)) {
                        inked = true;
                        leftmost = std::min(leftmost, x);
                        rightmost = std::max(rightmost, x);
                    }
            if (std::isalnum(code) != 0) {
                EXPECT_TRUE(inked) << "no glyph for '" << static_cast<char>(code) << "'";
            }
        }
        // The box of a missing character and every letter of the other languages.
        for (int cell = vuzla::MissingGlyphCell; cell < vuzla::GlyphCells; ++cell) {
            SCOPED_TRACE("cell " + std::to_string(cell));
            ASSERT_LE(CellHeight * (cell / Columns + 1), sheet->h) << "the sheet ends too soon";
            const int left = CellWidth * (cell % Columns), top = CellHeight * (cell / Columns);
            int ink = 0;
            for (int y = 0; y < CellHeight; ++y)
                for (int x = 0; x < CellWidth; ++x)
                    if (!IsKey(*sheet, left + x, top + y)) {
                        ++ink;
                        leftmost = std::min(leftmost, x);
                        rightmost = std::max(rightmost, x);
                    }
            EXPECT_GT(ink, 4) << "no glyph in the cell";
        }
        EXPECT_LT(rightmost + 1, Advance + leftmost) << "neighbouring glyphs touch";
    }
}

// The PostScript name a font file gives itself (name 6 of its naming table), or nothing.
std::optional<std::string> PostScriptName(const std::string& font)
{
    const auto u16 = [&](std::size_t at) -> unsigned {
        return at + 2 <= font.size() ? unsigned(std::uint8_t(font[at])) << 8 | std::uint8_t(font[at + 1]) : 0;
    };
    const auto u32 = [&](std::size_t at) -> std::size_t { return std::size_t(u16(at)) << 16 | u16(at + 2); };
    for (unsigned t = 0, tables = u16(4); t < tables; ++t) {
        const std::size_t record = 12 + 16 * std::size_t(t);
        if (font.compare(record, 4, "name") != 0)
            continue;
        const std::size_t table = u32(record + 8);
        const std::size_t strings = table + u16(table + 4);
        for (unsigned n = 0, names = u16(table + 2); n < names; ++n) {
            const std::size_t entry = table + 6 + 12 * std::size_t(n);
            if (u16(entry + 6) != 6)
                continue;
            const unsigned platform = u16(entry), length = u16(entry + 8);
            const std::size_t at = strings + u16(entry + 10);
            if (at + length > font.size())
                return std::nullopt;
            std::string name;
            // Windows names are UTF-16 (big-endian); Macintosh ones single bytes.
            for (std::size_t i = platform == 3 ? 1 : 0; i < length; i += platform == 3 ? 2 : 1)
                name += font[at + i];
            return name;
        }
    }
    return std::nullopt;
}

// The font files the sheets are drawn from ship beside them, for drawing the same texts at
// the screen's size, with the notice of their licences naming each one.
TEST_P(ResourceTest, FontFilesShipWithTheirLicences)
{
    const auto read = [&](std::string_view name) {
        std::ifstream file(File("fntFonts", std::string(name)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string notice = read(vuzla::FontLicencesFile);
    EXPECT_NE(notice.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
    EXPECT_NE(notice.find("GNU AFFERO GENERAL PUBLIC LICENSE"), std::string::npos);
    std::vector<vuzla::FontFace> faces = {vuzla::LettersFace};
    for (const vuzla::FontSheetStyle& style : vuzla::FontSheetStyles)
        faces.push_back(style.Face);
    for (const vuzla::FontFace& face : faces) {
        SCOPED_TRACE(std::string(face.File));
        const std::string bytes = read(face.File);
        ASSERT_GT(bytes.size(), 10000u);
        // An OpenType face with outlines of either kind.
        EXPECT_TRUE(bytes.compare(0, 4, "OTTO") == 0 || bytes.compare(0, 4, std::string("\0\1\0\0", 4)) == 0);
        EXPECT_NE(notice.find(std::string(face.File)), std::string::npos) << "the notice names the file";
        // The face the file is named after, not one a build tree found for an older name.
        const std::string file(face.File);
        EXPECT_EQ(PostScriptName(bytes), file.substr(0, file.rfind('.')));
    }
}

TEST_P(ResourceTest, ClockReadsOnTheTable)
{
    const Surface digits = Load565(File("fntFonts", "fntDigit.bmp"));
    const Surface table = Load565(File("bitmaps", "Back_800x600.jpg"));
    ASSERT_TRUE(digits && table);
    // The brightest colour of the sheet is the segments' light; it must stand off the cloth
    // under the clock at (700, 570).
    int brightest = 0;
    for (int y = 0; y < digits->h; ++y)
        for (int x = 0; x < digits->w; ++x)
            if (!IsKey(*digits, x, y))
                brightest = std::max(brightest, Colour(*digits, x, y).Luma());
    EXPECT_GT(brightest - Colour(*table, 740, 583).Luma(), 100);
}

struct WaveFree {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

struct SoundCase {
    const char* name;
    double shortest, longest;  // seconds
};

TEST_P(ResourceTest, SoundsAreCleanStereoAt22050)
{
    const SoundCase sounds[] = {
        {"CARD_FLIP.WAV", 0.03, 0.3},  {"CARD_FLIP2.WAV", 0.03, 0.3}, {"CARD_FLIP3.WAV", 0.03, 0.3},
        {"SIGN1.WAV", 0.2, 1.5},       {"SIGN2.WAV", 0.2, 1.5},       {"SIGN3.WAV", 0.2, 1.5},
        {"SHUFFLE.WAV", 0.6, 1.6},     {"INTRO.WAV", 0.5, 3.0},       {"WIN_GAME.WAV", 0.8, 4.0},
        {"LOSE_GAME.WAV", 0.8, 4.0},   {"BONUS.WAV", 0.5, 1.5},
    };
    for (const SoundCase& sound : sounds) {
        SCOPED_TRACE(sound.name);
        SDL_AudioSpec wave{};
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        ASSERT_TRUE(SDL_LoadWAV(File("sounds", sound.name).c_str(), &wave, &buffer, &bytes)) << SDL_GetError();
        const std::unique_ptr<Uint8, WaveFree> owned(buffer);
        EXPECT_EQ(wave.freq, 22050);
        EXPECT_EQ(wave.format, AUDIO_S16LSB);
        EXPECT_EQ(wave.channels, 2);

        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        const std::size_t count = bytes / 2;
        const double seconds = static_cast<double>(count) / 2 / 22050;
        EXPECT_GE(seconds, sound.shortest);
        EXPECT_LE(seconds, sound.longest);
        int peak = 0;
        for (std::size_t i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        EXPECT_LT(peak, 29205) << "peak above -1 dBFS";
        EXPECT_GT(peak, 3277) << "too quiet to hear over the game";
        for (std::size_t i : {std::size_t{0}, std::size_t{1}, count - 2, count - 1})
            EXPECT_LE(std::abs(static_cast<int>(samples[i])), 64) << "starts or stops with a click";
    }
}

INSTANTIATE_TEST_SUITE_P(Built, ResourceTest, testing::Values(Origin::BuildFolder, Origin::Archive), OriginName);

// The options dialog's pictures: exact sizes, the previews and icons with transparency.
TEST(DialogPictures, HaveTheirSizes)
{
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"title.png", 464, 263},         {"preview-Royal.png", 122, 157}, {"preview-Roya2.png", 114, 157},
        {"preview-Roya3.png", 112, 162}, {"icon-256.png", 256, 256},      {"icon-128.png", 128, 128},
        {"icon-64.png", 64, 64},         {"icon-48.png", 48, 48},
    };
    for (const Case& picture : cases) {
        SCOPED_TRACE(picture.name);
        const Surface decoded(IMG_Load((fs::path(BuiltPictures) / picture.name).c_str()));
        ASSERT_TRUE(decoded) << SDL_GetError();
        EXPECT_EQ(decoded->w, picture.width);
        EXPECT_EQ(decoded->h, picture.height);
        const bool title = picture.name == std::string("title.png");
        EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(decoded->format->format), !title)
            << "previews and icons stand on the dialog's own background";
    }
}

}  // namespace
}  // namespace resgen_test
