/*
 * Finds a picture's format and size from its leading bytes and refuses it before a decoder
 * allocates anything. CheckPictureHeader picks a parser by signature, and the parser returns the
 * declared size unjudged; the limits are then applied in one place for all three formats. The byte
 * readers do no bounds checks, so each parser must test the length before it reads. Every refusal
 * is a std::runtime_error.
 */
#include "media/PictureHeader.h"

#include <stdexcept>

namespace vuzla {
namespace {

// Low byte first: 0x20 0x03 gives 0x0320, which is 800. Big16 reads the same number from 0x03
// 0x20.
std::uint32_t Little16(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8;
}
std::uint32_t Little32(std::span<const std::uint8_t> b, std::size_t at) {
  return Little16(b, at) | Little16(b, at + 2) << 16;
}
std::uint32_t Big16(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} << 8 | std::uint32_t{b[at + 1]};
}
std::uint32_t Big32(std::span<const std::uint8_t> b, std::size_t at) { return Big16(b, at) << 16 | Big16(b, at + 2); }

[[noreturn]] void CutShort(std::string_view format) {
  throw std::runtime_error("the " + std::string(format) + " picture's header is cut short");
}

PictureHeader BmpHeader(std::span<const std::uint8_t> b) {
  // Enough to read the 4-byte info header size at offset 14; how much more is needed depends on
  // that size.
  if (b.size() < 18) CutShort("BMP");
  const std::uint32_t infoSize = Little32(b, 14);
  if (infoSize == 12) {  // the oldest header: 16-bit sizes
    if (b.size() < 22) CutShort("BMP");
    return {PictureFormat::Bmp, Little16(b, 18), Little16(b, 20)};
  }
  if (b.size() < 26) CutShort("BMP");
  const auto width = static_cast<std::int32_t>(Little32(b, 18));
  const auto height = static_cast<std::int32_t>(Little32(b, 22));  // negative: rows top down
  // Widened before the sign is changed, because -2147483648 has no positive counterpart in 32
  // bits. A negative width is left as it is and refused by CheckPictureHeader.
  return {PictureFormat::Bmp, width, height < 0 ? -std::int64_t{height} : std::int64_t{height}};
}

PictureHeader PngHeader(std::span<const std::uint8_t> b) {
  // 8 bytes of signature, 4 of chunk length, 4 of chunk type, then width and height of 4 each.
  if (b.size() < 24) CutShort("PNG");
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
    throw std::runtime_error("the PNG picture does not start with its header chunk");
  return {PictureFormat::Png, Big32(b, 16), Big32(b, 20)};
}

// The size is in the first start-of-frame segment; the segments before it are skipped
// by their lengths.
PictureHeader JpegHeader(std::span<const std::uint8_t> b) {
  // Past the two bytes of the start marker. In a file beginning FF D8 FF E0 00 10, the marker is
  // E0, the length 16 is read at offset 4, and the next segment is looked for at 20.
  std::size_t at = 2;
  for (;;) {
    while (at < b.size() && b[at] == 0xFF) ++at;  // a marker, with any fill bytes before it
    if (at >= b.size() || b[at - 1] != 0xFF) CutShort("JPEG");
    const std::uint8_t marker = b[at++];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) throw std::runtime_error("the JPEG picture has no frame header");
    if (at + 2 > b.size()) CutShort("JPEG");
    const std::uint32_t length = Big16(b, at);
    // C4, C8 and CC lie in the same range but are not frame headers.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // The length's own 2 bytes, 1 of precision, then height and width of 2 each; height comes
      // first.
      if (length < 7 || at + 7 > b.size()) CutShort("JPEG");
      return {PictureFormat::Jpeg, Big16(b, at + 5), Big16(b, at + 3)};
    }
    // The length counts its own two bytes, so a smaller one could not even step over itself.
    if (length < 2) throw std::runtime_error("the JPEG picture has a damaged segment");
    at += length;
  }
}

}  // namespace

std::string_view FormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Bmp: return "BMP";
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Jpeg: return "JPG";
  }
  return "";
}

PictureHeader CheckPictureHeader(std::span<const std::uint8_t> file) {
  if (static_cast<std::int64_t>(file.size()) > MaxPictureBytes)
    throw std::runtime_error("the picture file is larger than " + std::to_string(MaxPictureBytes >> 20) + " MB");
  static constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PictureHeader header;
  if (file.size() >= 2 && file[0] == 'B' && file[1] == 'M') {
    header = BmpHeader(file);
  } else if (file.size() >= 8 && std::equal(std::begin(PngSignature), std::end(PngSignature), file.begin())) {
    header = PngHeader(file);
  } else if (file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF) {
    header = JpegHeader(file);
  } else {
    throw std::runtime_error("not a BMP, PNG or JPEG picture");
  }
  const std::string size = std::to_string(header.Width) + " x " + std::to_string(header.Height);
  if (header.Width <= 0 || header.Height <= 0)
    throw std::runtime_error("the picture declares a size of " + size + " pixels");
  // The sides are tested first, which keeps the product far from overflowing 64 bits. 4096 x 4096
  // comes to exactly 64 MB and passes; 8192 x 8192 has allowed sides but would take 256 MB.
  if (header.Width > MaxPictureSide || header.Height > MaxPictureSide ||
      header.Width * header.Height * 4 > MaxPictureBytes)
    throw std::runtime_error("the picture declares " + size + " pixels, more than the game decodes (at most " +
                             std::to_string(MaxPictureSide) + " a side and " + std::to_string(MaxPictureBytes >> 20) +
                             " MB decoded)");
  return header;
}

}  // namespace vuzla
