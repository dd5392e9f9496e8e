// Reading and writing picture files.

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "media/Exit.h"
#include "media/FileCheck.h"
#include "media/Surface.h"

namespace vuzla {
namespace {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

SdlSurfacePtr Decode(const std::string& path) {
  SdlSurfacePtr decoded(IMG_Load(path.c_str()));
  if (!decoded) throw MediaFailure(-1, "cannot decode picture " + path + ": " + IMG_GetError());
  return decoded;
}

// An SDL view of the surface's pixels, for the encoders; it does not own them.
SdlSurfacePtr View(const Surface& surface) {
  SdlSurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint16_t*>(surface.Row(0)), surface.Width(), surface.Height(), 16,
      surface.Width() * 2, SDL_PIXELFORMAT_RGB565));
  if (!view) throw MediaFailure(-1, std::string("cannot describe the picture: ") + SDL_GetError());
  return view;
}

}  // namespace

Surface LoadPicture(const std::string& path) {
  detail::RequireReadable(path);
  const SdlSurfacePtr decoded = Decode(path);
  const SdlSurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB565, 0));
  if (!converted) {
    throw MediaFailure(-1, "cannot convert picture " + path + ": " + SDL_GetError());
  }
  Surface surface(converted->w, converted->h);
  const auto* bytes = static_cast<const std::uint8_t*>(converted->pixels);
  for (int y = 0; y < surface.Height(); ++y) {
    SDL_memcpy(surface.Row(y), bytes + static_cast<std::ptrdiff_t>(y) * converted->pitch,
               static_cast<std::size_t>(surface.Width()) * 2);
  }
  return surface;
}

void CreateSurfaceFromFile(Surface& surface, const std::string& path, bool /*useVidMem*/) {
  surface = Surface();
  try {
    surface = LoadPicture(path);
  } catch (const MediaFailure& failure) {
    throw FatalError(FatalErrorText("CreateSurfaceFromFile", failure.Number(), failure.what()));
  }
}

void SaveSurfaceBmp(const Surface& surface, const std::string& path) {
  if (SDL_SaveBMP(View(surface).get(), path.c_str()) != 0) {
    throw MediaFailure(-1, "cannot write " + path + ": " + SDL_GetError());
  }
}

void SaveSurfacePng(const Surface& surface, const std::string& path) {
  if (IMG_SavePNG(View(surface).get(), path.c_str()) != 0) {
    throw MediaFailure(-1, "cannot write " + path + ": " + IMG_GetError());
  }
}

void ConvertJpegToBmp(const std::string& jpegPath, const std::string& bmpPath) {
  const SdlSurfacePtr decoded(IMG_Load(jpegPath.c_str()));
  if (!decoded) {
    throw std::runtime_error("cannot decode JPEG picture " + jpegPath + ": " + IMG_GetError());
  }
  if (SDL_SaveBMP(decoded.get(), bmpPath.c_str()) != 0) {
    throw std::runtime_error("cannot write bitmap " + bmpPath + ": " + SDL_GetError());
  }
}

}  // namespace vuzla
