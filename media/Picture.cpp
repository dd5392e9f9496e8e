// Reading and writing picture files.

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <memory>
#include <vector>

#include "media/Exit.h"
#include "media/PictureHeader.h"
#include "media/Surface.h"

namespace vuzla {
namespace {

// Lets SdlSurfacePtr free its surface on every return and throw; unique_ptr does not call it for a
// null pointer.
struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// The whole picture file. It must be a regular file no larger than a picture may be;
// both are checked on the opened file, so a FIFO or a device cannot block or run on.
std::vector<std::uint8_t> ReadPictureFile(const std::string& path) {
  // Each failure names the path; its number is the errno of the call that failed, or -1 where the
  // file itself is refused.
  const auto fail = [&path](int number, const std::string& reason) -> MediaFailure {
    return MediaFailure(number, path + ": " + reason);
  };
  // Cleared so that a number left by an earlier call cannot be reported as the reason for this
  // one.
  errno = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw fail(errno != 0 ? errno : -1, std::strerror(errno));
  // Used as a scope guard: it holds the address of fd, not memory, and closes the descriptor on
  // each way out, the throws below included.
  const std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* open) { ::close(*open); });
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw fail(errno, std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw fail(-1, "not a regular file");
  if (status.st_size > MaxPictureBytes)
    throw fail(-1, "the picture file is larger than " + std::to_string(MaxPictureBytes >> 20) + " MB");
  // The size is fixed here, after the limit check, so memory stays bounded. Bytes appended to the
  // file later are not read; a file that shrinks makes read return 0 and is reported as cut short.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    // A signal came before anything was read, so the same range is asked for again.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw fail(got < 0 ? errno : -1, got < 0 ? std::strerror(errno) : "cut short while it was read");
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

// Decodes a picture file after its header has shown a picture of a size the game
// takes, with the decoder of the format it declares and no other.
SdlSurfacePtr Decode(const std::string& path) {
  // Read outside the try, so that a failure to open or read keeps its errno; a refused header is
  // rethrown below with -1.
  const std::vector<std::uint8_t> bytes = ReadPictureFile(path);
  PictureHeader header;
  try {
    header = CheckPictureHeader(bytes);
  } catch (const std::runtime_error& refusal) {
    throw MediaFailure(-1, "cannot decode picture " + path + ": " + refusal.what());
  }
  // SDL reads from this memory without copying it, so `bytes` must live until decoding ends. The
  // cast to int fits, as the size is at most 64 MB.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream over to be closed, on failure too. FormatName gives a string_view, and
  // the string made from it supplies the terminating zero that the C function needs.
  SdlSurfacePtr decoded(IMG_LoadTyped_RW(source, 1, std::string(FormatName(header.Format)).c_str()));
  if (!decoded) throw MediaFailure(-1, "cannot decode picture " + path + ": " + IMG_GetError());
  return decoded;
}

// An SDL view of the surface's pixels, for the encoders; it does not own them.
SdlSurfacePtr View(const Surface& surface) {
  // The surface must outlive the view. The pitch of Width() * 2 treats the rows as lying one after
  // another from Row(0) with no padding; the const_cast is there because SDL takes a writable
  // pointer.
  SdlSurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint16_t*>(surface.Row(0)), surface.Width(), surface.Height(), 16,
      surface.Width() * 2, SDL_PIXELFORMAT_RGB565));
  if (!view) throw MediaFailure(-1, std::string("cannot describe the picture: ") + SDL_GetError());
  return view;
}

}  // namespace

// Decodes in whatever pixel format the file yields, converts that to RGB565 and copies it into a
// Surface of its own, so no SDL memory outlives the call.
Surface LoadPicture(const std::string& path) {
  const SdlSurfacePtr decoded = Decode(path);
  const SdlSurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB565, 0));
  if (!converted) {
    throw MediaFailure(-1, "cannot convert picture " + path + ": " + SDL_GetError());
  }
  Surface surface(converted->w, converted->h);
  const auto* bytes = static_cast<const std::uint8_t*>(converted->pixels);
  for (int y = 0; y < surface.Height(); ++y) {
    // Copied row by row because SDL may pad its rows: a picture 3 pixels wide has 6 bytes of
    // pixels in a row, but a pitch of 8.
    SDL_memcpy(surface.Row(y), bytes + static_cast<std::ptrdiff_t>(y) * converted->pitch,
               static_cast<std::size_t>(surface.Width()) * 2);
  }
  return surface;
}

void CreateSurfaceFromFile(Surface& surface, const std::string& path) {
  // Emptied first, so a failed load leaves a default Surface and not the former picture.
  surface = Surface();
  try {
    surface = LoadPicture(path);
  } catch (const MediaFailure& failure) {
    throw FatalError(FatalErrorText("CreateSurfaceFromFile", failure.Number(), failure.what()));
  }
}

namespace {

// An SDL stream that writes into a growing block of memory, so that a whole encoded
// picture exists before any file is written.
struct MemoryStream {
  std::vector<std::uint8_t> bytes;
  std::size_t position = 0;
};

// Valid only for streams set up by EncodeToMemory, which stores the MemoryStream's address in
// data1.
MemoryStream& StreamOf(SDL_RWops* ops) { return *static_cast<MemoryStream*>(ops->hidden.unknown.data1); }

Sint64 StreamSize(SDL_RWops* ops) { return static_cast<Sint64>(StreamOf(ops).bytes.size()); }

// Moving past the end is allowed and does not grow the block; a later StreamWrite there does. A
// target before the start returns -1 and leaves the position alone.
Sint64 StreamSeek(SDL_RWops* ops, Sint64 offset, int whence) {
  MemoryStream& stream = StreamOf(ops);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(stream.position)
                                              : static_cast<Sint64>(stream.bytes.size());
  if (base + offset < 0) return SDL_SetError("seek before the start");
  stream.position = static_cast<std::size_t>(base + offset);
  return static_cast<Sint64>(stream.position);
}

std::size_t StreamRead(SDL_RWops* ops, void* into, std::size_t size, std::size_t count) {
  MemoryStream& stream = StreamOf(ops);
  // Guards the division below against a zero size, and the unsigned subtraction against a position
  // past the end.
  if (size == 0 || stream.position >= stream.bytes.size()) return 0;
  // Only whole items are handed out: with 10 bytes left, a size of 4 and a count of 5, it reads 2
  // items and moves on 8 bytes.
  const std::size_t whole = std::min(count, (stream.bytes.size() - stream.position) / size);
  SDL_memcpy(into, stream.bytes.data() + stream.position, whole * size);
  stream.position += whole * size;
  return whole;
}

std::size_t StreamWrite(SDL_RWops* ops, const void* from, std::size_t size, std::size_t count) {
  MemoryStream& stream = StreamOf(ops);
  const std::size_t length = size * count;
  // Grows only when the write passes the end, so an encoder can seek back and patch earlier bytes:
  // 4 bytes written at position 2 of a 54-byte block leave its size at 54. A gap left by a seek is
  // filled with zeros.
  if (stream.bytes.size() < stream.position + length) stream.bytes.resize(stream.position + length);
  SDL_memcpy(stream.bytes.data() + stream.position, from, length);
  stream.position += length;
  return count;
}

// Frees the SDL_RWops alone; the MemoryStream is a local of EncodeToMemory, which still takes the
// bytes from it afterwards.
int StreamClose(SDL_RWops* ops) {
  SDL_FreeRW(ops);
  return 0;
}

// Runs `encode` on a stream over a local block and returns what was written. `encode` has to close
// the stream, and must report failure by its own means: the bytes come back whether or not it
// succeeded.
template <typename Encode>
std::vector<std::uint8_t> EncodeToMemory(Encode&& encode) {
  MemoryStream stream;
  SDL_RWops* ops = SDL_AllocRW();
  if (ops == nullptr) throw MediaFailure(-1, std::string("cannot encode the picture: ") + SDL_GetError());
  ops->size = StreamSize;
  ops->seek = StreamSeek;
  ops->read = StreamRead;
  ops->write = StreamWrite;
  ops->close = StreamClose;
  ops->type = SDL_RWOPS_UNKNOWN;
  ops->hidden.unknown.data1 = &stream;
  encode(ops);  // closes the stream
  // A member of a local is not moved implicitly; without std::move the whole picture would be
  // copied.
  return std::move(stream.bytes);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Surface& surface) {
  // Set inside the lambda, since EncodeToMemory passes no result on; until it is checked, the
  // bytes may be incomplete.
  bool encoded = false;
  std::vector<std::uint8_t> bytes =
      EncodeToMemory([&](SDL_RWops* ops) { encoded = SDL_SaveBMP_RW(View(surface).get(), ops, 1) == 0; });
  if (!encoded) throw MediaFailure(-1, std::string("cannot encode the picture: ") + SDL_GetError());
  return bytes;
}

std::vector<std::uint8_t> EncodePng(const Surface& surface) {
  bool encoded = false;
  std::vector<std::uint8_t> bytes =
      EncodeToMemory([&](SDL_RWops* ops) { encoded = IMG_SavePNG_RW(View(surface).get(), ops, 1) == 0; });
  if (!encoded) throw MediaFailure(-1, std::string("cannot encode the picture: ") + IMG_GetError());
  return bytes;
}

void SaveSurfaceBmp(const Surface& surface, const std::string& path) {
  // The temporary view lasts until the end of the whole condition, so it is alive throughout the
  // save.
  if (SDL_SaveBMP(View(surface).get(), path.c_str()) != 0) {
    throw MediaFailure(-1, "cannot write " + path + ": " + SDL_GetError());
  }
}

void SaveSurfacePng(const Surface& surface, const std::string& path) {
  if (IMG_SavePNG(View(surface).get(), path.c_str()) != 0) {
    throw MediaFailure(-1, "cannot write " + path + ": " + IMG_GetError());
  }
}

// Saves the decoded surface as it is, without LoadPicture's reduction to RGB565. Decode goes by
// the file's content, so BMP and PNG input is taken too. Failures leave as plain
// std::runtime_error, without MediaFailure's number.
void ConvertJpegToBmp(const std::string& jpegPath, const std::string& bmpPath) {
  SdlSurfacePtr decoded;
  try {
    decoded = Decode(jpegPath);
  } catch (const MediaFailure& failure) {
    throw std::runtime_error(failure.what());
  }
  if (SDL_SaveBMP(decoded.get(), bmpPath.c_str()) != 0) {
    throw std::runtime_error("cannot write bitmap " + bmpPath + ": " + SDL_GetError());
  }
}

}  // namespace vuzla
