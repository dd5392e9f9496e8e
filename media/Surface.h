#pragma once
// Pictures in memory and the one drawing primitive of the game.
//
// Every picture is a 16-bit RGB565 surface held in plain memory, so a frame can be
// composed, compared and saved without any window. `DrawSurface` copies a rectangle of
// one surface onto another, clipped against the destination's clip rectangle, either
// opaque or skipping the source's key colour.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vuzla {

// Left, top, right, bottom; right and bottom are exclusive, so (0, 0, 32, 32) is 32 x 32.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// As a source rectangle: the whole source surface.
inline constexpr Rect EmptyRect{};

// The masks of the 5-6-5 pixel format of every surface.
inline constexpr std::uint16_t Rgb565RedMask = 0xF800;
inline constexpr std::uint16_t Rgb565GreenMask = 0x07E0;
inline constexpr std::uint16_t Rgb565BlueMask = 0x001F;

constexpr std::uint16_t Rgb565(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

// Pure magenta (full red, no green, full blue), the transparent colour of every keyed
// picture: 0xF81F.
inline constexpr std::uint16_t MagentaKey = Rgb565RedMask | Rgb565BlueMask;

// An owned RGB565 picture. Move-only: a picture has one owner, and is released by
// assigning an empty Surface to it.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height);  // all pixels 0 (black)
  Surface(Surface&&) noexcept = default;
  Surface& operator=(Surface&&) noexcept = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  Surface Clone() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  explicit operator bool() const { return !Empty(); }

  std::uint16_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint16_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  std::uint16_t At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, std::uint16_t colour) { Row(y)[x] = colour; }
  void Fill(std::uint16_t colour);

  friend bool SamePixels(const Surface& a, const Surface& b);

  // The source key: pixels of this value are skipped by keyed copies from this surface.
  const std::optional<std::uint16_t>& ColorKey() const { return colorKey_; }
  void SetColorKey(std::uint16_t key) { colorKey_ = key; }

  // Copies onto this surface are clipped against this rectangle; all zero until set.
  const Rect& ClipRect() const { return clipRect_; }
  void SetClipRect(const Rect& clip) { clipRect_ = clip; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint16_t> pixels_;
  std::optional<std::uint16_t> colorKey_;
  Rect clipRect_;
};

// Same size and same pixels (key and clip rectangle aside): for comparing whole frames.
bool SamePixels(const Surface& a, const Surface& b);

// The copy of a rectangle of source to (x, y) on destination. The rectangle is first cut
// at the right and bottom of the destination's clip rectangle (using the uncut position
// and size), then at its left and top. The copy itself never clips: when the resulting
// rectangle is empty or inverted, or does not lie wholly inside the source, or its
// destination does not lie wholly inside the destination surface, nothing is drawn.
// EmptyRect means the whole source, so a whole picture is drawn all or nothing.
// useColorKey skips the pixels of the source's key colour (a source without a key is
// copied opaque). Source and destination must be two different surfaces.
void DrawSurface(const Surface& source, Surface& destination, const Rect& sourceRect, int x,
                 int y, bool useColorKey);

// Key colour by mode: 1 black, 2 pure magenta (MagentaKey); any other mode leaves the
// surface as it is.
void SetSurfaceTransColor(Surface& surface, int mode);

// A picture file could not be read, decoded or written.
class MediaFailure : public std::runtime_error {
 public:
  MediaFailure(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  // The system's error number when one is known (2: no such file), else -1.
  int Number() const { return number_; }

 private:
  int number_;
};

// Decodes a picture file (BMP, or anything the image decoder reads) into RGB565.
// Throws MediaFailure.
Surface LoadPicture(const std::string& path);

// LoadPicture into surface (what it held before is released). Any failure throws
// FatalError with "Error in function CreateSurfaceFromFile() ".
void CreateSurfaceFromFile(Surface& surface, const std::string& path);

// A surface as the bytes of a BMP or a PNG picture file, for writing it whole or not at
// all. Throw MediaFailure.
std::vector<std::uint8_t> EncodeBmp(const Surface& surface);
std::vector<std::uint8_t> EncodePng(const Surface& surface);

// Write a surface as a BMP or a PNG picture. Throw MediaFailure.
void SaveSurfaceBmp(const Surface& surface, const std::string& path);
void SaveSurfacePng(const Surface& surface, const std::string& path);

// Decodes a JPEG file and saves it as a BMP picture. Throws std::runtime_error, with
// the file and the decoder's reason, when either step fails.
void ConvertJpegToBmp(const std::string& jpegPath, const std::string& bmpPath);

}  // namespace vuzla
