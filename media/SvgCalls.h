#pragma once
// librsvg and cairo are not linked but loaded by name the first time the game draws
// vector art: a start whose cards and table pictures all come from the card cache never
// loads them, nor the libraries they bring. Each function in vuzla::svglib forwards to
// the library's function of the same name; the game's vector art code (media/DeckArt,
// media/PictureArt) calls them, and owns what they make with the pointers here instead
// of those of media/SvgArt.h. A library that cannot be loaded throws MediaFailure.

#include <librsvg/rsvg.h>

#include <memory>

#include "media/SvgArt.h"

namespace vuzla::svglib {

RsvgHandle* rsvg_handle_new_from_data(const guint8* data, gsize length, GError** error);
gboolean rsvg_handle_get_intrinsic_size_in_pixels(RsvgHandle* handle, gdouble* width, gdouble* height);
gboolean rsvg_handle_render_document(RsvgHandle* handle, cairo_t* cairo, const RsvgRectangle* viewport,
                                     GError** error);
gboolean rsvg_handle_render_layer(RsvgHandle* handle, cairo_t* cairo, const char* id, const RsvgRectangle* viewport,
                                  GError** error);
gboolean rsvg_handle_has_sub(RsvgHandle* handle, const char* id);
void g_object_unref(gpointer object);
void g_error_free(GError* error);
cairo_surface_t* cairo_image_surface_create_for_data(unsigned char* data, cairo_format_t format, int width,
                                                     int height, int stride);
int cairo_format_stride_for_width(cairo_format_t format, int width);
cairo_t* cairo_create(cairo_surface_t* surface);
void cairo_destroy(cairo_t* cairo);
void cairo_surface_destroy(cairo_surface_t* surface);
void cairo_surface_flush(cairo_surface_t* surface);
void cairo_translate(cairo_t* cairo, double x, double y);

// Throws MediaFailure with what, followed by the error's own message where there is one;
// frees the error.
[[noreturn]] void Throw(const char* what, GError* error);

inline void UnrefHandle(RsvgHandle* handle) { svglib::g_object_unref(handle); }
inline void DestroySurface(cairo_surface_t* surface) { svglib::cairo_surface_destroy(surface); }
inline void DestroyCairo(cairo_t* cairo) { svglib::cairo_destroy(cairo); }
using HandlePtr = std::unique_ptr<RsvgHandle, SvgDeleter<RsvgHandle, UnrefHandle>>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, SvgDeleter<cairo_surface_t, DestroySurface>>;
using CairoPtr = std::unique_ptr<cairo_t, SvgDeleter<cairo_t, DestroyCairo>>;

}  // namespace vuzla::svglib
