#pragma once
#include <functional>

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

// Runs work(0) to work(count - 1) at once: work(0) on the calling thread, each other on a
// thread of its own that ends as a media thread. Once all are done, rethrows the failure of the
// lowest index that failed.
void RunOnThreads(int count, const std::function<void(int)>& work);

}  // namespace vuzla
