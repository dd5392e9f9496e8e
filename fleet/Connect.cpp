/*
 * Turns a comma-separated list of URLs into a NATS connection that keeps trying to reconnect.
 */
#include "fleet/Connect.h"

#include <algorithm>
#include <vector>

namespace vuzla::fleet {

natsStatus ConnectToAny(const std::string& urls, natsConnection** connection) {
  std::vector<std::string> servers;
  // Empty parts are skipped: "a,,b" yields "a" and "b".
  for (std::size_t at = 0; at <= urls.size();) {
    const std::size_t comma = std::min(urls.find(',', at), urls.size());
    if (comma > at) servers.push_back(urls.substr(at, comma - at));
    at = comma + 1;
  }
  // Filled only once servers is complete, since growing that vector could move the strings and
  // leave these pointers dangling.
  std::vector<const char*> names;
  for (const std::string& server : servers) names.push_back(server.c_str());
  natsOptions* options = nullptr;
  if (natsStatus s = natsOptions_Create(&options); s != NATS_OK) return s;
  natsOptions_SetServers(options, names.data(), static_cast<int>(names.size()));
  natsOptions_SetTimeout(options, 2000);
  natsOptions_SetMaxReconnect(options, -1);
  natsOptions_SetReconnectWait(options, 250);
  const natsStatus connected = natsConnection_Connect(connection, options);
  natsOptions_Destroy(options);
  return connected;
}

}  // namespace vuzla::fleet
