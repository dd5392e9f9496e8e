#pragma once
// SDL keeps data of its own (the error text) for each thread that calls it, also for a
// thread it did not make; such a thread hands it back as it ends, or it is lost.

namespace vuzla {

// The end of a thread the program made that has called into the media layer.
void EndMediaThread();

// Calls EndMediaThread as the scope ends, however it ends.
struct MediaThreadScope {
  MediaThreadScope() = default;
  MediaThreadScope(const MediaThreadScope&) = delete;
  MediaThreadScope& operator=(const MediaThreadScope&) = delete;
  ~MediaThreadScope() { EndMediaThread(); }
};

}  // namespace vuzla
