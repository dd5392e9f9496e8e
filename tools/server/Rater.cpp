/*
 * Rates matches on one background thread fed by a locked queue. Rate only appends and wakes the
 * thread; Run takes matches in order and writes them to the store with the lock released, so
 * callers never wait for a write.
 */
#include "tools/server/Rater.h"

#include <cstdio>

namespace vuzla {

std::unique_ptr<Rater> Rater::Open(const std::string& urls, std::string& error) {
  auto store = lobby::RatingStore::Open(urls, RatingsBucket, 1, error);
  if (!store) return nullptr;
  return std::unique_ptr<Rater>(new Rater(std::move(store)));
}

// The thread starts last because thread_ is declared last: Run needs the other members built.
Rater::Rater(std::unique_ptr<lobby::RatingStore> store) : store_(std::move(store)), thread_([this] { Run(); }) {}

Rater::~Rater() {
  {
    // Set under the lock, so Run cannot miss it between testing and sleeping.
    const std::lock_guard<std::mutex> held(lock_);
    stopping_ = true;
  }
  woken_.notify_one();
  thread_.join();
}

void Rater::Rate(const server::RatedMatch& match) {
  {
    const std::lock_guard<std::mutex> held(lock_);
    queue_.push_back(match);
  }
  woken_.notify_one();
}

void Rater::Run() {
  std::unique_lock<std::mutex> held(lock_);
  while (true) {
    woken_.wait(held, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left
    const server::RatedMatch match = queue_.front();
    // Removed before recording, so a failed match is reported but not retried.
    queue_.pop_front();
    held.unlock();
    // Seats 0 and 2 against 1 and 3.
    std::array<std::vector<lobby::RatedSeat>, 2> sides;
    for (int seat = 0; seat < match.Players; ++seat) {
      sides[static_cast<std::size_t>(seat % 2)].push_back(
          {match.Player[static_cast<std::size_t>(seat)], match.Name[static_cast<std::size_t>(seat)]});
    }
    if (!store_->RecordMatch(match.Rules, sides, match.WeWon)) {
      std::fprintf(stderr, "vuzla-server: a rated match could not be kept in the ratings' bucket\n");
    }
    held.lock();
  }
}

}  // namespace vuzla
