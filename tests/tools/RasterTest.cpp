// Keying and bitmap writing, on small pictures where each pixel's fate is known.

#include "ResourceSupport.h"

#include "tools/resgen/Raster.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace resgen_test {
namespace {

using vuzla::resgen::FlattenOntoKey;
using vuzla::resgen::KeyColour;

// One pixel and what flattening must make of it. The input is premultiplied, its channels already
// scaled by alpha: (128, 0, 0, 128) is full red at half cover.
struct FlattenCase {
    const char* what;
    QRgb premultiplied;
    QRgb expected;
};

TEST(FlattenOntoKey, DecidesEveryPixelOpaqueOrKey)
{
    const QColor edge(80, 80, 80);
    // Cover of 127 becomes the key and 128 becomes opaque: the edge grey adds 80 * 127 / 255,
    // about 40, to each channel. RGB565 drops the low two bits of green, so green 2 would turn
    // into the key's 0 and is raised to 4, while 6 already differs.
    const FlattenCase cases[] = {
        {"uncovered", qRgba(0, 0, 0, 0), KeyColour},
        {"just under half covered", qRgba(60, 60, 60, 127), KeyColour},
        {"half covered, blended with the edge", qRgba(128, 0, 0, 128), qRgb(128 + 40, 40, 40)},
        {"opaque stays as it is", qRgba(10, 200, 30, 255), qRgb(10, 200, 30)},
        {"opaque magenta is moved off the key", qRgba(255, 0, 255, 255), qRgb(255, 4, 255)},
        {"near magenta that 16 bits would merge with the key", qRgba(250, 2, 249, 255), qRgb(250, 4, 249)},
        {"near magenta that 16 bits keep apart", qRgba(250, 6, 249, 255), qRgb(250, 6, 249)},
    };
    for (const FlattenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The premultiplied format takes the case's value as it stands.
        QImage picture(1, 1, QImage::Format_ARGB32_Premultiplied);
        picture.setPixel(0, 0, c.premultiplied);
        EXPECT_EQ(FlattenOntoKey(picture, edge).pixel(0, 0), c.expected);
    }
}

// Rows of a 24-bit bitmap are padded to four bytes; every width pads differently.
TEST(WriteBmp, ReadsBackPixelForPixelAtEveryRowPadding)
{
    // Rows of 3, 6, 9 and 12 bytes need 1, 2, 3 and 0 bytes of padding.
    for (int width = 1; width <= 4; ++width) {
        SCOPED_TRACE(width);
        QImage picture(width, 3, QImage::Format_RGB32);
        // Red follows the column and green the row, so no two pixels are alike and a shifted or
        // flipped row shows up.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, qRgb(40 * x, 80 * y, 8 * (x + y)));
        const fs::path file = fs::path(testing::TempDir()) /
                              ("resgen-" + std::to_string(getpid()) + "-" + std::to_string(width) + ".bmp");
        vuzla::resgen::WriteBmp(picture, file);

        const Surface read(SDL_LoadBMP(file.c_str()));
        ASSERT_TRUE(read) << SDL_GetError();
        // One 32-bit value per pixel, whatever layout the loader chose.
        const Surface rgb(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB888, 0));
        ASSERT_EQ(rgb->w, width);
        ASSERT_EQ(rgb->h, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) {
                // The pitch counts bytes, so the step is made before the cast to pixels.
                const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
                // The mask drops the top byte, which is alpha in Qt's value and unused in SDL's.
                EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF, picture.pixel(x, y) & 0xFFFFFF)
                    << "pixel " << x << "," << y;
            }
        fs::remove(file);
    }
}

}  // namespace
}  // namespace resgen_test
