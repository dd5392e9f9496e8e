#pragma once
// Messages between a fleet's servers over NATS subjects: a gateway holding a person's
// connection sends what they say to the subject of the table, and the table's owner
// answers on the subject of that connection. Listening is by a queue read in the
// reader's own time, so that whoever reads keeps its work sequential.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace vuzla::fleet {

struct BusMessage {
  std::string Subject;
  std::string Data;
};

class Listener {
 public:
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  // The next message heard, waiting at most timeout; nothing when none came.
  std::optional<BusMessage> Next(std::chrono::milliseconds timeout);

 private:
  friend class Bus;
  struct Handle;
  explicit Listener(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

class Bus {
 public:
  ~Bus();
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;

  // Connects to any of the NATS servers (URLs separated by commas); nullptr and the
  // reason in error when that fails.
  static std::unique_ptr<Bus> Open(const std::string& urls, std::string& error);

  bool Publish(const std::string& subject, const std::string& data);
  // Listens on subject (NATS wildcards allowed) from now on.
  std::unique_ptr<Listener> Listen(const std::string& subject);
  // Waits until the servers have everything published so far.
  bool Flush();

 private:
  struct Handle;
  explicit Bus(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

// Subjects of one fleet: each table's requests, and each connection's answers.
std::string TableSubject(const std::string& table);
std::string ConnectionSubject(const std::string& gateway, std::uint64_t connection);

}  // namespace vuzla::fleet
