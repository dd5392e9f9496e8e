// Feeds arbitrary bytes to both decoders of the table protocol and to that of the
// tables' announcements: no input may make
// them crash, read out of bounds or allocate without bound, and whatever they accept
// must encode to a text that decodes to the same message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/Announcement.h"
#include "net/Protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vuzla::net;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto client = DecodeClient(text);
  if (client.Message.has_value() == !client.Error.empty()) std::abort();
  if (client.Message) {
    const auto again = DecodeClient(EncodeClient(*client.Message));
    if (!again.Message || !(*again.Message == *client.Message)) std::abort();
  }
  const auto server = DecodeServer(text);
  if (server.Message.has_value() == !server.Error.empty()) std::abort();
  if (server.Message) {
    const auto again = DecodeServer(EncodeServer(*server.Message));
    if (!again.Message || !(*again.Message == *server.Message)) std::abort();
  }
  std::string error;
  if (const auto table = DecodeAnnouncement(text, error)) {
    if (!error.empty()) std::abort();
    const auto again = DecodeAnnouncement(EncodeAnnouncement(*table), error);
    if (!again || !(*again == *table)) std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
