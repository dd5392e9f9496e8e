// Reading and writing picture files; fatal loads.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#include <filesystem>

#include "media/Exit.h"
#include "media/PictureHeader.h"
#include "tests/media/MediaTestSupport.h"
#include "media/Surface.h"

namespace vuzla {
namespace {

// A 24-bit picture in the colours the game's bitmaps use.
SDL_Surface* MakeRgbPicture(int width, int height, Uint8 red, Uint8 green, Uint8 blue) {
  // The caller owns the returned surface and must release it with SDL_FreeSurface once it has been
  // saved.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, red, green, blue));
  return picture;
}

// GoogleTest builds a new fixture object for each test, so no test shares its TempFolder object
// with another.
class PictureFiles : public ::testing::Test {
 protected:
  test::TempFolder folder;
};

TEST_F(PictureFiles, BitmapRoundTripKeepsEveryPixel) {
  Surface original = test::NumberedSurface(13, 7);  // odd width: rows are padded in the file
  // The last pixel, numbered 1 + 64 * 6 + 12 = 397, gives way to the key colour, so the comparison
  // also covers a key pixel.
  original.Set(12, 6, MagentaKey);
  SaveSurfaceBmp(original, folder.File("picture.bmp"));

  const Surface loaded = LoadPicture(folder.File("picture.bmp"));
  EXPECT_TRUE(SamePixels(loaded, original));
  // LoadPicture reads the key colour as an ordinary pixel value: the picture holds one such pixel
  // and still comes back with no key set.
  EXPECT_FALSE(loaded.ColorKey().has_value());
}

TEST_F(PictureFiles, TrueColourMagentaBecomesTheKey) {
  // Full red and blue without green narrow to 31 << 11 | 31 = 0xF81F in RGB565, the value the key
  // has to match exactly.
  SDL_Surface* picture = MakeRgbPicture(4, 3, 255, 0, 255);
  ASSERT_EQ(SDL_SaveBMP(picture, folder.File("magenta.bmp").c_str()), 0);
  SDL_FreeSurface(picture);

  Surface surface;
  CreateSurfaceFromFile(surface, folder.File("magenta.bmp"));
  EXPECT_EQ(surface.Width(), 4);
  // (3, 2) is the last pixel of the 4 x 3 picture, so it is right only if the rows were read to
  // their end.
  EXPECT_EQ(surface.At(3, 2), MagentaKey);
}

TEST_F(PictureFiles, PngRoundTripKeepsEveryPixel) {
  // The values run from 1 to 1 + 64 * 4 + 8 = 265. PNG has no 5- or 6-bit colour channels, so each
  // pixel must survive being widened for the file and narrowed again.
  const Surface original = test::NumberedSurface(9, 5);
  SaveSurfacePng(original, folder.File("frame.png"));
  EXPECT_TRUE(SamePixels(LoadPicture(folder.File("frame.png")), original));
}

TEST_F(PictureFiles, JpegBecomesABitmapOfTheSameSize) {
  // One flat colour keeps JPEG's losses small, so a single pixel can stand for the whole picture.
  SDL_Surface* picture = MakeRgbPicture(24, 16, 40, 160, 80);
  ASSERT_EQ(IMG_SaveJPG(picture, folder.File("deck.jpg").c_str(), 95), 0);
  SDL_FreeSurface(picture);

  ConvertJpegToBmp(folder.File("deck.jpg"), folder.File("deck.bmp"));

  const Surface bitmap = LoadPicture(folder.File("deck.bmp"));
  EXPECT_EQ(bitmap.Width(), 24);
  EXPECT_EQ(bitmap.Height(), 16);
  const std::uint16_t pixel = bitmap.At(12, 8);
  // The channels are compared in RGB565 steps: 40 >> 3 = 5, 160 >> 2 = 40 and 80 >> 3 = 10. One
  // step either way is allowed because JPEG does not keep colours exactly.
  EXPECT_NEAR(pixel >> 11, 40 >> 3, 1);
  EXPECT_NEAR((pixel >> 5) & 0x3F, 160 >> 2, 1);
  EXPECT_NEAR(pixel & 0x1F, 80 >> 3, 1);
}

TEST_F(PictureFiles, ConversionFailuresNameTheFile) {
  test::WriteFile(folder.File("broken.jpg"), "this is not a picture");
  SDL_Surface* picture = MakeRgbPicture(2, 2, 0, 0, 0);
  ASSERT_EQ(IMG_SaveJPG(picture, folder.File("good.jpg").c_str(), 90), 0);
  SDL_FreeSurface(picture);

  // In turn: a source that cannot be decoded, a source that does not exist, and a good source
  // whose target folder does not exist.
  const std::pair<std::string, std::string> cases[] = {
      {folder.File("broken.jpg"), folder.File("out.bmp")},
      {folder.File("missing.jpg"), folder.File("out.bmp")},
      {folder.File("good.jpg"), folder.File("no-folder/out.bmp")},
  };
  for (const auto& [jpeg, bmp] : cases) {
    try {
      ConvertJpegToBmp(jpeg, bmp);
      ADD_FAILURE() << "no error for " << jpeg << " -> " << bmp;
    } catch (const std::runtime_error& error) {
      const std::string text = error.what();
      // Either path will do, because the file at fault is the source in the first two cases and
      // the target in the third.
      EXPECT_TRUE(text.find(jpeg) != std::string::npos || text.find(bmp) != std::string::npos) << text;
    }
  }
}

TEST_F(PictureFiles, LoadFailuresCarryTheirNumber) {
  test::WriteFile(folder.File("broken.bmp"), "BM but nothing else");
  try {
    LoadPicture(folder.File("missing.bmp"));
    ADD_FAILURE() << "a missing file loaded";
  } catch (const MediaFailure& failure) {
    // 2 is ENOENT, the system's number for a file that does not exist.
    EXPECT_EQ(failure.Number(), 2);
  }
  try {
    LoadPicture(folder.File("broken.bmp"));
    ADD_FAILURE() << "a broken file loaded";
  } catch (const MediaFailure& failure) {
    // This file exists and can be opened, so there is no system error to report. The number is -1
    // and the message has to name the file instead.
    EXPECT_EQ(failure.Number(), -1);
    EXPECT_NE(std::string(failure.what()).find("broken.bmp"), std::string::npos);
  }
}

// Headers built byte by byte: the size a picture declares is read before it is decoded.
std::vector<std::uint8_t> BmpHeader(std::int32_t width, std::int32_t height) {
  std::vector<std::uint8_t> b{'B', 'M'};
  // 14 bytes of file header and 40 of info header; whatever is not set below stays zero.
  b.resize(54);
  const auto put = [&b](std::size_t at, std::int32_t value) {
    // BMP numbers are little-endian. Going through an unsigned type keeps the shifts well defined
    // for negative heights: -32 is stored as E0 FF FF FF.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
  };
  // The info header starts at offset 14 with its own size, followed by the width at 18 and the
  // height at 22.
  put(14, 40);
  put(18, width);
  put(22, height);
  return b;
}
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
  // The eight signature bytes, then a chunk length of 13 and the type IHDR. The array ends after
  // the height, so the size must be readable without the rest of the chunk or its checksum.
  std::vector<std::uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG numbers are big-endian, highest byte first: 4096 becomes 00 00 10 00.
  for (const std::uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(value >> shift));
  return b;
}
// The application segment's length of 4 counts its own two bytes, so only 'J' and 'F' follow
// before the next marker. The frame header stores the height before the width, both big-endian:
// 800 is 03 20.
std::vector<std::uint8_t> JpegHeader(std::uint16_t width, std::uint16_t height) {
  // An application segment first, then the frame header.
  return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F', 0xFF, 0xC2, 0x00, 0x11, 0x08,
          static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
          static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width), 0x03};
}

TEST(PictureHeader, TheDeclaredSizeIsCheckedBeforeDecoding) {
  // The accepted 4096 x 4096 comes to exactly 64 MiB at four bytes a pixel, and 8192 x 8192 to
  // four times that. The 8193 x 1 case is tiny in area, so only a limit on the side can refuse it.
  const struct {
    const char* What;
    std::vector<std::uint8_t> Bytes;
    std::int64_t Width;  // 0: refused
    std::int64_t Height;
    const char* Reason;
  } cases[] = {
      {"a bitmap", BmpHeader(800, 600), 800, 600, ""},
      {"a bitmap drawn top down", BmpHeader(32, -32), 32, 32, ""},
      {"a PNG picture", PngHeader(4096, 4096), 4096, 4096, ""},
      {"a JPEG picture", JpegHeader(800, 600), 800, 600, ""},
      {"a JPEG of 16000 x 16000", JpegHeader(16000, 16000), 0, 0, "declares 16000 x 16000 pixels"},
      {"a PNG too wide", PngHeader(8193, 1), 0, 0, "declares 8193 x 1"},
      {"a bitmap of more than 64 MB decoded", BmpHeader(8192, 8192), 0, 0, "declares 8192 x 8192"},
      {"a bitmap of no width", BmpHeader(0, 5), 0, 0, "a size of 0 x 5"},
      {"a PNG of 2^32 - 1 rows", PngHeader(1, 0xFFFFFFFF), 0, 0, "declares 1 x 4294967295"},
      {"a bitmap cut short", {'B', 'M', 0, 0}, 0, 0, "cut short"},
      {"a JPEG with no frame", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}, 0, 0, "no frame header"},
      {"a JPEG cut short in a segment", {0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0x00, 1, 2}, 0, 0, "cut short"},
      {"a GIF picture", {'G', 'I', 'F', '8', '9', 'a'}, 0, 0, "not a BMP, PNG or JPEG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    if (c.Width != 0) {
      const PictureHeader header = CheckPictureHeader(c.Bytes);
      EXPECT_EQ(header.Width, c.Width);
      EXPECT_EQ(header.Height, c.Height);
      continue;
    }
    try {
      CheckPictureHeader(c.Bytes);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& refusal) {
      // Matching the reason keeps a case from passing because it was refused for something else.
      EXPECT_NE(std::string(refusal.what()).find(c.Reason), std::string::npos) << refusal.what();
    }
  }
}

// A picture that declares a huge size is refused from its header, and a FIFO in a
// picture's place is refused without waiting for a writer.
TEST_F(PictureFiles, HugeOrNotAFileIsRefusedBeforeDecoding) {
  const std::vector<std::uint8_t> huge = JpegHeader(16000, 16000);
  // The file is only these 18 bytes with no image data, so the expected message can come only from
  // the declared size.
  test::WriteFile(folder.File("huge.jpg"), std::string(huge.begin(), huge.end()));
  // Opening a FIFO for reading normally blocks until a writer appears, so a loader that simply
  // opened it would hang here instead of failing.
  ASSERT_EQ(mkfifo(folder.File("fifo.bmp").c_str(), 0600), 0);
  for (const auto& [file, reason] : {std::pair{"huge.jpg", "declares 16000 x 16000 pixels"},
                                     std::pair{"fifo.bmp", "not a regular file"}}) {
    try {
      LoadPicture(folder.File(file));
      ADD_FAILURE() << file << " loaded";
    } catch (const MediaFailure& failure) {
      EXPECT_NE(std::string(failure.what()).find(reason), std::string::npos) << failure.what();
    }
  }
  EXPECT_THROW(ConvertJpegToBmp(folder.File("huge.jpg"), folder.File("huge.bmp")), std::runtime_error);
  // A refused conversion must not leave a target file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(folder.File("huge.bmp")));
}

TEST(CreateSurfaceFromFile, AMissingBitmapIsAFatalErrorWithTheMessage) {
  Surface surface;
  // The path is relative to the working directory and must not exist there. FatalMessageOf also
  // checks that the error carries exit status 1.
  EXPECT_EQ(test::FatalMessageOf([&] { CreateSurfaceFromFile(surface, "res/bitmaps/no-such-picture.bmp"); }),
            "Error in function CreateSurfaceFromFile() \r\nError Number: 2\r\n"
            "res/bitmaps/no-such-picture.bmp: No such file or directory");
}

}  // namespace
}  // namespace vuzla
