/*
 * Finds the librsvg, cairo and GLib functions through one dlopen handle and passes calls on to
 * them. Each forwarder asks Library() for the table, so whichever is called first does the
 * loading, and later calls use the remembered outcome, a failed load included. The forwarders bear
 * the library's own names inside vuzla::svglib; the global declarations from the headers give only
 * the pointer types, which leaves nothing to link against.
 */
#include "media/SvgCalls.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "media/Surface.h"

namespace vuzla::svglib {
namespace {

// The library's own functions, found once.
struct Calls {
  // The leading :: matters: inside this namespace the plain name would mean the forwarder declared
  // in the header. decltype does not evaluate its operand, so naming the function here needs no
  // linked symbol.
  decltype(&::rsvg_handle_new_from_data) NewFromData = nullptr;
  decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) IntrinsicSize = nullptr;
  decltype(&::rsvg_handle_render_document) RenderDocument = nullptr;
  decltype(&::rsvg_handle_render_layer) RenderLayer = nullptr;
  decltype(&::rsvg_handle_has_sub) HasSub = nullptr;
  decltype(&::g_object_unref) ObjectUnref = nullptr;
  decltype(&::g_error_free) ErrorFree = nullptr;
  decltype(&::cairo_image_surface_create_for_data) SurfaceForData = nullptr;
  decltype(&::cairo_format_stride_for_width) StrideForWidth = nullptr;
  decltype(&::cairo_create) Create = nullptr;
  decltype(&::cairo_destroy) Destroy = nullptr;
  decltype(&::cairo_surface_destroy) SurfaceDestroy = nullptr;
  decltype(&::cairo_surface_flush) SurfaceFlush = nullptr;
  decltype(&::cairo_translate) Translate = nullptr;
};

// Function is deduced from the field, so the cast follows the field's type. Nothing checks that
// the name belongs to that field; each pair in Load must be matched by hand.
template <typename Function>
bool Find(void* library, const char* name, Function& into) {
  into = reinterpret_cast<Function>(::dlsym(library, name));
  return into != nullptr;
}

// The library's dependencies (cairo, GLib) come with it, and dlsym finds their
// functions through its handle.
bool Load(Calls& calls) {
  // RTLD_NOW makes an unresolved function fail here and not in the middle of drawing; RTLD_LOCAL
  // keeps the library's names out of later lookups by other libraries. The handle stays open
  // because the pointers are good only while the library is loaded.
  void* library = ::dlopen(VUZLA_RSVG_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  // The chain stops at the first name not found and leaves the later fields null, so the table may
  // be used only when this returns true.
  return library != nullptr && Find(library, "rsvg_handle_new_from_data", calls.NewFromData) &&
         Find(library, "rsvg_handle_get_intrinsic_size_in_pixels", calls.IntrinsicSize) &&
         Find(library, "rsvg_handle_render_document", calls.RenderDocument) &&
         Find(library, "rsvg_handle_render_layer", calls.RenderLayer) &&
         Find(library, "rsvg_handle_has_sub", calls.HasSub) && Find(library, "g_object_unref", calls.ObjectUnref) && Find(library, "g_error_free", calls.ErrorFree) &&
         Find(library, "cairo_image_surface_create_for_data", calls.SurfaceForData) &&
         Find(library, "cairo_format_stride_for_width", calls.StrideForWidth) &&
         Find(library, "cairo_create", calls.Create) && Find(library, "cairo_destroy", calls.Destroy) &&
         Find(library, "cairo_surface_destroy", calls.SurfaceDestroy) &&
         Find(library, "cairo_surface_flush", calls.SurfaceFlush) && Find(library, "cairo_translate", calls.Translate);
}

// Threads that arrive together wait in call_once until the first has filled the table, after which
// it is only read.
const Calls& Library() {
  static Calls calls;
  static bool loaded = false;
  static std::once_flag once;
  std::call_once(once, [] { loaded = Load(calls); });
  // Thrown outside call_once on purpose: an exception inside would leave the flag unset and the
  // load would be tried again on the next call.
  if (!loaded) throw MediaFailure(-1, std::string("the vector art cannot be drawn: ") + VUZLA_RSVG_LIBRARY + " cannot be loaded");
  return calls;
}

}  // namespace

RsvgHandle* rsvg_handle_new_from_data(const guint8* data, gsize length, GError** error) {
  return Library().NewFromData(data, length, error);
}
gboolean rsvg_handle_get_intrinsic_size_in_pixels(RsvgHandle* handle, gdouble* width, gdouble* height) {
  return Library().IntrinsicSize(handle, width, height);
}
gboolean rsvg_handle_render_document(RsvgHandle* handle, cairo_t* cairo, const RsvgRectangle* viewport,
                                     GError** error) {
  return Library().RenderDocument(handle, cairo, viewport, error);
}
gboolean rsvg_handle_render_layer(RsvgHandle* handle, cairo_t* cairo, const char* id, const RsvgRectangle* viewport,
                                  GError** error) {
  return Library().RenderLayer(handle, cairo, id, viewport, error);
}
gboolean rsvg_handle_has_sub(RsvgHandle* handle, const char* id) { return Library().HasSub(handle, id); }
// A handle made by the forwarder above proves the table is loaded, so Library() does not throw
// when a HandlePtr releases it in a destructor.
void g_object_unref(gpointer object) { Library().ObjectUnref(object); }
void g_error_free(GError* error) { Library().ErrorFree(error); }
cairo_surface_t* cairo_image_surface_create_for_data(unsigned char* data, cairo_format_t format, int width,
                                                     int height, int stride) {
  return Library().SurfaceForData(data, format, width, height, stride);
}
int cairo_format_stride_for_width(cairo_format_t format, int width) { return Library().StrideForWidth(format, width); }
cairo_t* cairo_create(cairo_surface_t* surface) { return Library().Create(surface); }
void cairo_destroy(cairo_t* cairo) { Library().Destroy(cairo); }
void cairo_surface_destroy(cairo_surface_t* surface) { Library().SurfaceDestroy(surface); }
void cairo_surface_flush(cairo_surface_t* surface) { Library().SurfaceFlush(surface); }
void cairo_translate(cairo_t* cairo, double x, double y) { Library().Translate(cairo, x, y); }

void Throw(const char* what, GError* error) {
  std::string message = what;
  if (error != nullptr) {
    // The text belongs to the error, so it is copied before the error is freed. With what "a" and
    // an error saying "b" the message is "a: b"; with a null error it is just "a".
    message += std::string(": ") + error->message;
    svglib::g_error_free(error);
  }
  throw MediaFailure(-1, message);
}

}  // namespace vuzla::svglib
