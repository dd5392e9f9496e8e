// The media layer's part in a fatal end: the error it throws and the release of SDL.

#include <gtest/gtest.h>

#include <SDL.h>

#include "media/Exit.h"

namespace vuzla {
namespace {

TEST(ReleaseMedia, EndsSdlAndMayBeCalledAgain) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ReleaseMedia();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
  ReleaseMedia();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST(FatalError, CarriesItsMessageAndStatus) {
  const FatalError plain("the reason");
  EXPECT_STREQ(plain.what(), "the reason");
  EXPECT_EQ(plain.Status(), 1);
  EXPECT_EQ(FatalError("x", 3).Status(), 3);
}

TEST(FatalErrorText, HasTheMessageForm) {
  EXPECT_EQ(FatalErrorText("DirectX", 2, "no display"),
            "Error in function DirectX() \r\nError Number: 2\r\nno display");
}

}  // namespace
}  // namespace vuzla
