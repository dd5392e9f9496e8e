/*
 * Asks the X server, over a connection opened just for this, whether the root window carries a
 * window manager's mark.
 */
#include "media/WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vuzla {

// A running window manager names its own window on the root window.
bool X11WindowManagerRuns() {
  ::Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) return true;
  // True means look up only: None when no client has made the atom yet.
  const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
  bool runs = false;
  if (check != None) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type,
                           &format, &count, &left, &data) == Success) {
      // Success also covers a missing property or one of another type; both give count 0.
      runs = count == 1;
    }
    if (data != nullptr) XFree(data);
  }
  XCloseDisplay(x);
  return runs;
}

}  // namespace vuzla
