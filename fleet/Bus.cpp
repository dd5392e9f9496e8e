/*
 * Wraps the NATS client so that its callers deal in strings and owning pointers. Bus::Open makes
 * the connection, Listen opens a synchronous subscription on it, and Listener::Next pulls one
 * message at a time in the caller's thread. The handles destroy the NATS objects they hold when
 * their owners go.
 */
#include "fleet/Bus.h"

#include "fleet/Connect.h"

namespace vuzla::fleet {

struct Listener::Handle {
  natsSubscription* Subscription = nullptr;
  ~Handle() {
    if (Subscription) natsSubscription_Destroy(Subscription);
  }
};

struct Bus::Handle {
  natsConnection* Connection = nullptr;
  ~Handle() {
    if (Connection) natsConnection_Destroy(Connection);
  }
};

Listener::Listener(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
Listener::~Listener() = default;

// A timeout and a failed subscription both come back as nothing, so the caller can't tell them
// apart here.
std::optional<BusMessage> Listener::Next(std::chrono::milliseconds timeout) {
  natsMsg* message = nullptr;
  if (natsSubscription_NextMsg(&message, handle_->Subscription, timeout.count()) != NATS_OK) return std::nullopt;
  BusMessage heard;
  heard.Subject = natsMsg_GetSubject(message);
  const char* data = natsMsg_GetData(message);
  // Copied by length, not up to a zero byte, because envelopes are binary; the copy must be made
  // before the message is destroyed.
  heard.Data.assign(data ? data : "", static_cast<std::size_t>(natsMsg_GetDataLength(message)));
  natsMsg_Destroy(message);
  return heard;
}

Bus::Bus(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
Bus::~Bus() = default;

std::unique_ptr<Bus> Bus::Open(const std::string& urls, std::string& error) {
  auto handle = std::make_unique<Handle>();
  if (natsStatus s = ConnectToAny(urls, &handle->Connection); s != NATS_OK) {
    error = std::string("connecting to NATS: ") + natsStatus_GetText(s);
    return nullptr;
  }
  return std::unique_ptr<Bus>(new Bus(std::move(handle)));
}

// True means the client library took the message, not that a server has it; Flush waits for that.
bool Bus::Publish(const std::string& subject, const std::string& data) {
  return natsConnection_Publish(handle_->Connection, subject.c_str(), data.data(), static_cast<int>(data.size())) ==
         NATS_OK;
}

std::unique_ptr<Listener> Bus::Listen(const std::string& subject) {
  auto handle = std::make_unique<Listener::Handle>();
  if (natsConnection_SubscribeSync(&handle->Subscription, handle_->Connection, subject.c_str()) != NATS_OK) {
    return nullptr;
  }
  // The servers know of the subscription before anything is published to it.
  natsConnection_FlushTimeout(handle_->Connection, 2000);
  return std::unique_ptr<Listener>(new Listener(std::move(handle)));
}

bool Bus::Flush() { return natsConnection_FlushTimeout(handle_->Connection, 2000) == NATS_OK; }

std::string TableSubject(const std::string& table) { return "vuzla.table." + table; }

// Gateway "g1" and connection 7 give "vuzla.connection.g1.7".
std::string ConnectionSubject(const std::string& gateway, std::uint64_t connection) {
  return "vuzla.connection." + gateway + "." + std::to_string(connection);
}

}  // namespace vuzla::fleet
