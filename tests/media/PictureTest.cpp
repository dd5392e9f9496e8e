// Reading and writing picture files; fatal loads.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "media/Exit.h"
#include "tests/media/MediaTestSupport.h"
#include "media/Surface.h"

namespace vuzla {
namespace {

// A 24-bit picture in the colours the game's bitmaps use.
SDL_Surface* MakeRgbPicture(int width, int height, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, red, green, blue));
  return picture;
}

class PictureFiles : public ::testing::Test {
 protected:
  test::TempFolder folder;
};

TEST_F(PictureFiles, BitmapRoundTripKeepsEveryPixel) {
  Surface original = test::NumberedSurface(13, 7);  // odd width: rows are padded in the file
  original.Set(12, 6, MagentaKey);
  SaveSurfaceBmp(original, folder.File("picture.bmp"));

  const Surface loaded = LoadPicture(folder.File("picture.bmp"));
  EXPECT_TRUE(SamePixels(loaded, original));
  EXPECT_FALSE(loaded.ColorKey().has_value());
}

TEST_F(PictureFiles, TrueColourMagentaBecomesTheKey) {
  SDL_Surface* picture = MakeRgbPicture(4, 3, 255, 0, 255);
  ASSERT_EQ(SDL_SaveBMP(picture, folder.File("magenta.bmp").c_str()), 0);
  SDL_FreeSurface(picture);

  Surface surface;
  CreateSurfaceFromFile(surface, folder.File("magenta.bmp"), false);
  EXPECT_EQ(surface.Width(), 4);
  EXPECT_EQ(surface.At(3, 2), MagentaKey);
}

TEST_F(PictureFiles, PngRoundTripKeepsEveryPixel) {
  const Surface original = test::NumberedSurface(9, 5);
  SaveSurfacePng(original, folder.File("frame.png"));
  EXPECT_TRUE(SamePixels(LoadPicture(folder.File("frame.png")), original));
}

TEST_F(PictureFiles, JpegBecomesABitmapOfTheSameSize) {
  SDL_Surface* picture = MakeRgbPicture(24, 16, 40, 160, 80);
  ASSERT_EQ(IMG_SaveJPG(picture, folder.File("deck.jpg").c_str(), 95), 0);
  SDL_FreeSurface(picture);

  ConvertJpegToBmp(folder.File("deck.jpg"), folder.File("deck.bmp"));

  const Surface bitmap = LoadPicture(folder.File("deck.bmp"));
  EXPECT_EQ(bitmap.Width(), 24);
  EXPECT_EQ(bitmap.Height(), 16);
  const std::uint16_t pixel = bitmap.At(12, 8);
  EXPECT_NEAR(pixel >> 11, 40 >> 3, 1);
  EXPECT_NEAR((pixel >> 5) & 0x3F, 160 >> 2, 1);
  EXPECT_NEAR(pixel & 0x1F, 80 >> 3, 1);
}

TEST_F(PictureFiles, ConversionFailuresNameTheFile) {
  test::WriteFile(folder.File("broken.jpg"), "this is not a picture");
  SDL_Surface* picture = MakeRgbPicture(2, 2, 0, 0, 0);
  ASSERT_EQ(IMG_SaveJPG(picture, folder.File("good.jpg").c_str(), 90), 0);
  SDL_FreeSurface(picture);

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
    EXPECT_EQ(failure.Number(), 2);
  }
  try {
    LoadPicture(folder.File("broken.bmp"));
    ADD_FAILURE() << "a broken file loaded";
  } catch (const MediaFailure& failure) {
    EXPECT_EQ(failure.Number(), -1);
    EXPECT_NE(std::string(failure.what()).find("broken.bmp"), std::string::npos);
  }
}

TEST(CreateSurfaceFromFile, AMissingBitmapIsAFatalErrorWithTheMessage) {
  Surface surface;
  EXPECT_EQ(test::FatalMessageOf([&] { CreateSurfaceFromFile(surface, "res/bitmaps/no-such-picture.bmp", false); }),
            "Error in function CreateSurfaceFromFile() \r\nError Number: 2\r\n"
            "res/bitmaps/no-such-picture.bmp: No such file or directory");
}

}  // namespace
}  // namespace vuzla
