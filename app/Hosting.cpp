/*
 * Keeps at most one hosted table, reached through the callbacks in lent_, which turn a failed
 * opening into an error text.
 */
#include "app/Hosting.h"

#include <string>

#include "net/Secrets.h"
#include "server/TableHost.h"

namespace vuzla {

Hosting::Hosting() {
  // The callbacks hold this object's address, so they must not be called once it is gone.
  lent_.Open = [this](const std::string& host, const Settings& settings) { return OpenTable(host, settings); };
  lent_.Close = [this] { Stop(); };
  lent_.FreeSeats = [this] { return host_ ? host_->FreeSeats() : -1; };
}

Hosting::~Hosting() { Stop(); }

void Hosting::Stop() { host_.reset(); }

HostedTable Hosting::OpenTable(const std::string& host, const Settings& settings) {
  // The old table closes first, even if the new one then fails to open.
  Stop();
  server::HostOptions options;
  options.HostName = host;
  options.Table.Rules = server::RulesOf(settings.Rules, settings.PlayerCount == 2 ? 2 : 4, settings.TargetScore);
  options.Table.Computers = settings.Opponents;
  // Sixteen hexadecimal digits fill exactly 64 bits.
  options.Table.Seed = std::stoull(net::MakeSeatToken().substr(0, 16), nullptr, 16);
  HostedTable opened;
  try {
    host_ = std::make_unique<server::TableHost>(options);
    opened.Code = host_->Code();
    opened.Port = host_->Port();
  } catch (const boost::system::system_error& failure) {
    opened.Error = failure.code().message();
  }
  return opened;
}

}  // namespace vuzla
