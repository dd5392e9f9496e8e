#pragma once
// TLS for the connections that cross the internet: a server's context from its
// certificate chain and key, a client's context that trusts the system's certificate
// authorities (or one file of them), and the words a client gives when it refuses a
// server's certificate.
//
//   std::string error;
//   const auto tls = ClientTls("", error);   // the system's store
//   Client client(std::chrono::seconds(10), {}, tls);
//   if (!client.Connect("play.example.org", 443)) Fail(client.Error());

#include <memory>
#include <string>

#include <boost/asio/ssl/context.hpp>

namespace vuzla::net {

using TlsContext = std::shared_ptr<boost::asio::ssl::context>;

// TLS 1.2 or later with the certificate chain (PEM, the server's own first) and its
// private key (PEM); nothing with error set when either cannot be read or they do not
// belong together.
TlsContext ServerTls(const std::string& certificateFile, const std::string& keyFile, std::string& error);

// TLS 1.2 or later, checking the server's certificate against the authorities of
// authorityFile (PEM), or the system's store when it is empty.
TlsContext ClientTls(const std::string& authorityFile, std::string& error);

// Why a certificate was refused, from OpenSSL's verification result, for the server
// reached as host.
std::string CertificateRefusal(long verifyResult, const std::string& host);

}  // namespace vuzla::net
