#pragma once
// Work done on a thread of its own, so that the frame that asks for it never waits:
// Start it, look at Result() each frame. The coach's searches count their work and
// do not time it, so what they find does not depend on when the frame looks.
//
//   Background<Hint> hint;
//   hint.Start([match, seat](const std::atomic<bool>& stop) { return HintFor(match, seat, stop); });
//   if (const Hint* ready = hint.Result()) Show(*ready);

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace vuzla {

template <typename T>
class Background {
 public:
  // The work: returns its result, or nothing once stop is set.
  using Work = std::function<std::optional<T>(const std::atomic<bool>& stop)>;

  Background() = default;
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  ~Background() { Cancel(); }

  // Starts work, giving up any still running.
  void Start(Work work) {
    Cancel();
    started_ = true;
    worker_ = std::thread([this, work = std::move(work)] {
      result_ = work(stop_);
      if (result_) ready_.store(true, std::memory_order_release);
    });
  }
  // Gives up the work; Result() has nothing after it.
  void Cancel() {
    stop_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) worker_.join();
    stop_.store(false, std::memory_order_relaxed);
    ready_.store(false, std::memory_order_relaxed);
    result_.reset();
    started_ = false;
  }
  // Work was started and not given up.
  bool Started() const { return started_; }
  // The result once the work is done, else null.
  const T* Result() const {
    return started_ && ready_.load(std::memory_order_acquire) ? &*result_ : nullptr;
  }

 private:
  std::optional<T> result_;
  bool started_ = false;
  std::atomic<bool> ready_{false};
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace vuzla
