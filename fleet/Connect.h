#pragma once
// One connection to a NATS cluster, as the fleet's parts open it.

#include <nats/nats.h>

#include <string>

namespace vuzla::fleet {

// Connects to any of urls (separated by commas), reconnecting for ever at a quarter
// of a second; the status, and the connection when it is NATS_OK.
natsStatus ConnectToAny(const std::string& urls, natsConnection** connection);

}  // namespace vuzla::fleet
