#pragma once
// Reading the built resources back the way the game does: bitmaps with SDL_LoadBMP held
// in RGB565 (where the magenta key is 0xF81F), the background with SDL_image, sounds with
// SDL_LoadWAV.

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace resgen_test {

namespace fs = std::filesystem;

inline constexpr std::uint16_t Key565 = 0xF81F;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The picture as the game holds it, or null with the failure recorded.
inline Surface Load565(const fs::path& file)
{
    const bool isBitmap = file.extension() == ".bmp" || file.extension() == ".BMP";
    Surface decoded(isBitmap ? SDL_LoadBMP(file.c_str()) : IMG_Load(file.c_str()));
    if (!decoded) {
        ADD_FAILURE() << file << ": " << SDL_GetError();
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB565, 0));
}

inline std::uint16_t Pixel(const SDL_Surface& surface, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint16_t*>(row)[x];
}

inline bool IsKey(const SDL_Surface& surface, int x, int y)
{
    return Pixel(surface, x, y) == Key565;
}

struct Rgb {
    int r, g, b;
    int Luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

inline Rgb Colour(const SDL_Surface& surface, int x, int y)
{
    const std::uint16_t p = Pixel(surface, x, y);
    return {((p >> 11) & 31) * 255 / 31, ((p >> 5) & 63) * 255 / 63, (p & 31) * 255 / 31};
}

// The game's JPEG to bitmap step, for unpacking the archive as the game does.
inline void JpegToBmp(const fs::path& jpeg, const fs::path& bmp)
{
    Surface picture(IMG_Load(jpeg.c_str()));
    if (!picture || SDL_SaveBMP(picture.get(), bmp.c_str()) != 0)
        throw std::runtime_error(jpeg.string() + ": " + SDL_GetError());
}

}  // namespace resgen_test
