/*
 * Announces a hosted table over UDP and gathers the announcements of others. The sender sends once
 * while it is constructed, then keeps itself going by a timer that each round sets again. The
 * listener has no timer or thread: Poll drains its non-blocking socket into a map of tables, and
 * Heard copies out those still fresh. Both leave the datagram's format to the announcement's
 * encoder and decoder.
 */
#include "net/Beacon.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <array>

#include <boost/asio/ip/address_v4.hpp>

namespace vuzla::net {

namespace asio = boost::asio;
using udp = asio::ip::udp;

// Gives one entry per IPv4 address, so an interface with two addresses appears twice; an empty
// list also stands for a failed query.
std::vector<LocalNetwork> LocalNetworks() {
  std::vector<LocalNetwork> networks;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return networks;
  for (const ifaddrs* item = list; item != nullptr; item = item->ifa_next) {
    if (item->ifa_addr == nullptr || item->ifa_addr->sa_family != AF_INET) continue;
    if ((item->ifa_flags & IFF_UP) == 0 || (item->ifa_flags & IFF_LOOPBACK) != 0) continue;
    const auto v4 = [](const sockaddr* address) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(address);
      return asio::ip::make_address_v4(ntohl(in->sin_addr.s_addr)).to_string();
    };
    LocalNetwork network;
    network.Address = v4(item->ifa_addr);
    // The flag is tested first because on a point-to-point link the same field can hold the peer's
    // address instead.
    if ((item->ifa_flags & IFF_BROADCAST) != 0 && item->ifa_broadaddr != nullptr &&
        item->ifa_broadaddr->sa_family == AF_INET) {
      network.Broadcast = v4(item->ifa_broadaddr);
    }
    networks.push_back(network);
  }
  // The list belongs to the caller of getifaddrs; the addresses were copied into strings before it
  // goes.
  freeifaddrs(list);
  return networks;
}

// Calls what before it returns, so whatever what refers to must be ready by then. Without the
// broadcast option the system refuses to send to a broadcast address.
BeaconSender::BeaconSender(asio::io_context& io, What what, unsigned short port, std::chrono::milliseconds period,
                           std::vector<std::string> to)
    : what_(std::move(what)), port_(port), to_(std::move(to)), period_(period), socket_(io), timer_(io) {
  boost::system::error_code error;
  socket_.open(udp::v4(), error);
  if (!error) socket_.set_option(asio::socket_base::broadcast(true), error);
  SendNow();
}

void BeaconSender::Stop() {
  // Set before the cancel: a timer handler already queued without an error still calls SendNow,
  // which then returns without setting the timer again.
  stopped_ = true;
  timer_.cancel();
  boost::system::error_code ignored;
  socket_.close(ignored);
}

void BeaconSender::SendNow() {
  if (stopped_) return;
  if (socket_.is_open()) {
    if (const auto table = what_()) {
      const std::string datagram = EncodeAnnouncement(*table);
      // A broadcast reaches this machine's listeners too; only a machine on no
      // network is told through its loopback, so that no table is heard twice.
      std::vector<std::string> to = to_;
      // The networks are listed anew each round, so one that comes up later is reached without a
      // restart.
      for (const LocalNetwork& network : to_.empty() ? LocalNetworks() : std::vector<LocalNetwork>{}) {
        if (!network.Broadcast.empty()) to.push_back(network.Broadcast);
      }
      if (to.empty()) to.push_back("127.0.0.1");
      for (const std::string& address : to) {
        boost::system::error_code error;  // a network that refuses is left for the next round
        const udp::endpoint endpoint(asio::ip::make_address_v4(address, error), port_);
        if (!error) socket_.send_to(asio::buffer(datagram), endpoint, 0, error);
      }
    }
  }
  // Set even when nothing was sent, so a table that what gives later is still announced.
  timer_.expires_after(period_);
  timer_.async_wait([this](boost::system::error_code error) {
    if (!error) SendNow();
  });
}

BeaconListener::BeaconListener(unsigned short port) : socket_(io_) {
  boost::system::error_code error;
  socket_.open(udp::v4(), error);
  // Two games on one machine may both look for tables.
  if (!error) socket_.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) socket_.bind(udp::endpoint(asio::ip::address_v4::any(), port), error);
  // Without this, receive_from in Poll would wait for a datagram instead of reporting that none is
  // there.
  if (!error) socket_.non_blocking(true, error);
  if (error) {
    error_ = "cannot hear the tables of the local network on port " + std::to_string(port) + ": " + error.message();
    boost::system::error_code ignored;
    socket_.close(ignored);
    return;
  }
  // Asked for port 0, the system picks one; this is the port really bound.
  port_ = socket_.local_endpoint(error).port();
}

void BeaconListener::Poll(std::chrono::steady_clock::time_point now) {
  // Old tables go first, so that they make room under MaxTables for those read below.
  std::erase_if(heard_, [now](const auto& item) { return now - item.second.Last >= Expiry; });
  if (!socket_.is_open()) return;
  // One more byte than an announcement may have, so that a longer datagram is seen
  // as too long rather than cut to size.
  std::array<char, MaxAnnouncementBytes + 1> buffer{};
  // The bound lets a Poll end even when datagrams come as fast as they are read; the rest wait for
  // the next one.
  for (int read = 0; read < 1000; ++read) {
    udp::endpoint from;
    boost::system::error_code error;
    const std::size_t bytes = socket_.receive_from(asio::buffer(buffer), from, 0, error);
    if (error == asio::error::would_block || error == asio::error::try_again) return;
    if (error) continue;  // an error queued on the socket (a refused datagram): read on
    std::string why;
    const auto table = DecodeAnnouncement(std::string_view(buffer.data(), bytes), why);
    if (!table || table->Version != ProtocolVersion) continue;
    // The port is the table's, not the one the datagram came from, so two tables on one machine
    // stay apart.
    const auto key = std::make_pair(from.address().to_string(), table->Port);
    // When the map is full, tables already in it are still refreshed; only new ones are passed
    // over.
    if (!heard_.contains(key) && heard_.size() >= MaxTables) continue;
    heard_[key] = HeardTable{key.first, *table, now};
  }
}

std::vector<HeardTable> BeaconListener::Heard(std::chrono::steady_clock::time_point now) const {
  std::vector<HeardTable> tables;
  for (const auto& [key, table] : heard_) {
    if (now - table.Last < Expiry) tables.push_back(table);
  }
  return tables;
}

}  // namespace vuzla::net
