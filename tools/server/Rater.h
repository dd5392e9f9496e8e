#pragma once
// The rated matches a server's tables end, rated one after another on a thread of
// their own, so that no table waits for the key-value store.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "lobby/RatingStore.h"
#include "server/Server.h"

namespace vuzla {

class Rater {
 public:
  // The ratings' bucket on the NATS servers of urls (separated by commas); nullptr and
  // why in error when it cannot be opened.
  static std::unique_ptr<Rater> Open(const std::string& urls, std::string& error);
  // Rates what is queued, then stops.
  ~Rater();

  // From any thread.
  void Rate(const server::RatedMatch& match);

 private:
  explicit Rater(std::unique_ptr<lobby::RatingStore> store);
  void Run();

  std::unique_ptr<lobby::RatingStore> store_;
  std::mutex lock_;
  std::condition_variable woken_;
  std::deque<server::RatedMatch> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

// The bucket the ratings are kept in.
inline constexpr const char* RatingsBucket = "vuzla-ratings";

}  // namespace vuzla
