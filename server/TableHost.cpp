/*
 * Opens a table server on the first port that can be had, creates its one table there, and runs
 * the server and the optional announcement on one io_context in one thread. The constructor does
 * its setup before that thread starts; afterwards Stop reaches the server and the beacon by
 * posting to the context.
 */
#include "server/TableHost.h"

#include <future>

#include <boost/asio/post.hpp>

namespace vuzla::server {

std::unique_ptr<Server> TableHost::Listen(boost::asio::io_context& io, const HostOptions& options) {
  ServerOptions listen;
  listen.Address = options.Address;
  listen.Name = options.HostName.empty() ? "vuzla" : options.HostName;
  // FirstPort 0 skips the loop and leaves the choice to the system. From 65534 the loop tries
  // 65534 and 65535, then breaks at 65536, which the cast would turn into 0.
  for (int tried = 0; tried < options.PortsTried && options.FirstPort != 0; ++tried) {
    const int port = options.FirstPort + tried;
    if (port > 65535) break;
    listen.Port = static_cast<unsigned short>(port);
    try {
      return std::make_unique<Server>(io, listen);
    } catch (const boost::system::system_error& failure) {
      // Only a taken port is worth trying the next one for; any other failure goes to the caller.
      if (failure.code() != boost::asio::error::address_in_use) throw;
    }
  }
  listen.Port = 0;
  return std::make_unique<Server>(io, listen);
}

// io_ is declared before server_, so the context exists when Listen uses it.
TableHost::TableHost(const HostOptions& options) : options_(options), server_(Listen(io_, options)) {
  code_ = server_->OpenTable(options.Table, options.Code);
  freeSeats_ = options.Table.Rules.PlayerCount;
  if (options.Announce) {
    beacon_ = std::make_unique<net::BeaconSender>(
        io_,
        [this]() -> std::optional<net::TableAnnouncement> {
          server_->LookAt(code_, [this](const Table& table) { freeSeats_ = table.FreeSeats(); });
          net::TableAnnouncement table;
          table.Host = options_.HostName.empty() ? "vuzla" : options_.HostName;
          table.Rules = net::RuleSetOf(options_.Table.Rules);
          table.Players = options_.Table.Rules.PlayerCount;
          table.Target = options_.Table.Rules.TargetScore;
          table.FreeSeats = freeSeats_;
          table.Port = server_->Port();
          return table;
        },
        options.BeaconPort, options.BeaconEvery, options.BeaconTo);
  }
  thread_ = std::thread([this] { io_.run(); });
}

TableHost::~TableHost() { Stop(); }

void TableHost::Stop() {
  // A joined thread is no longer joinable, so the destructor may follow an explicit Stop.
  if (!thread_.joinable()) return;
  boost::asio::post(io_, [this] {
    if (beacon_) beacon_->Stop();
    server_->Stop();
  });
  // The connections close in good order while the thread runs on; one that does not
  // answer is not waited for.
  std::promise<void> ran;
  std::future<void> done = ran.get_future();
  // Wakes as soon as the join below is over; after two seconds without it, stops the context so
  // that run returns.
  std::thread watch([this, &done] {
    if (done.wait_for(std::chrono::seconds(2)) != std::future_status::ready) io_.stop();
  });
  thread_.join();
  ran.set_value();
  watch.join();
}

}  // namespace vuzla::server
