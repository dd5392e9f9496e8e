#pragma once
// What a picture file declares about itself, read from its first bytes before anything
// is decoded: a picture from outside cannot make the decoder take gigabytes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vuzla {

// The largest picture the game decodes: at most this many pixels a side, and at most
// MaxPictureBytes both as a file and decoded at four bytes a pixel.
inline constexpr std::int64_t MaxPictureSide = 8192;
inline constexpr std::int64_t MaxPictureBytes = std::int64_t{64} << 20;

enum class PictureFormat { Bmp, Png, Jpeg };

struct PictureHeader {
  PictureFormat Format = PictureFormat::Bmp;
  std::int64_t Width = 0;
  std::int64_t Height = 0;
};

// The decoder's name of the format ("BMP", "PNG", "JPG").
std::string_view FormatName(PictureFormat format);

// The format and size the file's bytes declare. Throws std::runtime_error saying why
// the picture is refused: not a BMP, PNG or JPEG picture, a header cut short, a size of
// zero, or larger than the limits above.
PictureHeader CheckPictureHeader(std::span<const std::uint8_t> file);

}  // namespace vuzla
