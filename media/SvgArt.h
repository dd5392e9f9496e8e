#pragma once
// What the two users of the decks' vector art share: the resource builder, which renders
// the card bitmaps at build time, and the sharp painter's card art, which renders them at
// the screen's own size. Header only, so the builder needs nothing else of the media layer.

#include <librsvg/rsvg.h>

#include <memory>

namespace vuzla {

// A deck's sheet: 13 columns of ranks, and rows for the four suits and the backs.
inline constexpr int SheetColumns = 13;
inline constexpr int SheetRows = 5;

// Owning pointers for librsvg and cairo objects.
template <typename T, void (*Free)(T*)>
struct SvgDeleter {
  void operator()(T* p) const { Free(p); }
};
inline void UnrefHandle(RsvgHandle* handle) { g_object_unref(handle); }
using HandlePtr = std::unique_ptr<RsvgHandle, SvgDeleter<RsvgHandle, UnrefHandle>>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, SvgDeleter<cairo_surface_t, cairo_surface_destroy>>;
using CairoPtr = std::unique_ptr<cairo_t, SvgDeleter<cairo_t, cairo_destroy>>;

}  // namespace vuzla
