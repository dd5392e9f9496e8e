#pragma once
// The table this game hosts for friends, served on a thread of its own from the
// moment the player opens it in the options dialog until it is closed or the game
// ends (Stop, or the end of the object).

#include <memory>

#include "setup/Hosting.h"

namespace vuzla {
namespace server {
class TableHost;
}

class Hosting {
 public:
  Hosting();
  ~Hosting();
  Hosting(const Hosting&) = delete;
  Hosting& operator=(const Hosting&) = delete;

  // What the dialog is lent to open and close the table.
  const TableHosting& Lent() const { return lent_; }
  bool Open() const { return host_ != nullptr; }
  // Closes the table, if one is open, and joins its thread.
  void Stop();

 private:
  HostedTable OpenTable(const std::string& host, const Settings& settings);

  std::unique_ptr<server::TableHost> host_;
  TableHosting lent_;
};

}  // namespace vuzla
