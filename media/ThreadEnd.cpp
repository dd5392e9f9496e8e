/*
 * Runs numbered pieces of work in parallel and carries their exceptions back to the calling
 * thread.
 */
#include "media/ThreadEnd.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace vuzla {

void EndMediaThread() { SDL_TLSCleanup(); }

void RunOnThreads(int count, const std::function<void(int)>& work) {
  // One slot per index, sized before any thread starts, so the threads write without a lock.
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(std::max(count, 0)));
  const auto run = [&](int index) {
    try {
      work(index);
    } catch (...) {
      failures[static_cast<std::size_t>(index)] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  for (int index = 1; index < count; ++index) {
    threads.emplace_back([&run, index] {
      // Declared before the work runs, so the clean-up comes after it.
      const MediaThreadScope mediaThread;
      run(index);
    });
  }
  if (count > 0) run(0);
  // Joining comes before any rethrow, as the threads use this function's locals.
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vuzla
