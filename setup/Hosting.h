#pragma once
// What the game lends the options dialog to host a table for friends: the dialog
// asks, the game opens the table on a thread of its own and holds it for the rest
// of the run (app/Hosting.h). Without it the dialog offers no hosting.

#include <functional>
#include <string>

#include "rules/Settings.h"

namespace vuzla {

// A table open for friends, or why it could not be opened.
struct HostedTable {
  std::string Code;        // what the friends type to sit down
  unsigned short Port = 0;
  std::string Error;       // "" when the table is open
};

struct TableHosting {
  // Opens a table named for host, played as settings say (rule set, players, target,
  // the computer players' strength), in place of one already open.
  std::function<HostedTable(const std::string& host, const Settings& settings)> Open;
  // Closes the table open, if any.
  std::function<void()> Close;
  // The seats of the open table that no person has taken yet.
  std::function<int()> FreeSeats;
};

}  // namespace vuzla
