// The event pump: the window's own events, the renderer's resets, and the keys and
// buttons handed on in order.

#include "media/EventPump.h"

#include <SDL.h>

#include <algorithm>

namespace vuzla {

// Reading the flag also clears it, so a burst of events counts once and a second call straight
// after returns false.
bool Display::TakeEventsSeen() {
  const bool seen = eventsSeen_;
  eventsSeen_ = false;
  return seen;
}

void Display::WaitForEvent(int timeoutMs) {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
    // With no event queue to wait on, this sleeps the whole time and WakeEventWait cannot cut it
    // short. The delay is unsigned, so a timeout of -5 is raised to 1 first rather than wrapping
    // to a huge wait.
    SDL_Delay(static_cast<Uint32>(std::max(timeoutMs, 1)));
    return;
  }
  // The null pointer leaves the arriving event in the queue for PumpEvents to drain.
  SDL_WaitEventTimeout(nullptr, std::max(timeoutMs, 1));
}

void WakeEventWait() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event wake{};
  // PumpEvents drops this type in its default case, so a wake alone does not make TakeEventsSeen
  // true.
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

bool PumpEvents(Display& display) {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
  bool closeRequested = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        closeRequested = true;
        break;
      case SDL_WINDOWEVENT:
        // The loop drains on after a close request, so events queued behind it are still handled.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
        if (event.window.event == SDL_WINDOWEVENT_MOVED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED) {
          display.NoteWindowPlace();
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) display.WindowFramebufferStale();
        // A restore belongs to both groups: it notes the place and has the whole framebuffer
        // presented again.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED) {
          display.WindowFramebufferUnshown();
        }
        display.NoteEventSeen();
        break;
      case SDL_MOUSEMOTION:
        display.NoteEventSeen();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        display.RecreateTexture();
        display.NoteEventSeen();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Called before the next poll, which keeps the order; without a listener the event still
        // counts as seen.
        if (display.InputListenerOf()) display.InputListenerOf()(event);
        display.NoteEventSeen();
        break;
      default:
        break;
    }
  }
  return closeRequested;
}

}  // namespace vuzla
