/*
 * Builds the TLS contexts of both sides and words the refusal of a certificate. ServerTls and
 * ClientTls start from the same Context, which sets the lowest version, then load their own files.
 * Each returns null with error filled at the first step that fails, and leaves error untouched on
 * success, so callers should test the pointer.
 */
#include "net/Tls.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace vuzla::net {

namespace ssl = boost::asio::ssl;

namespace {

// OpenSSL's reason for the last failure, for a message.
std::string LastReason(const boost::system::error_code& error) {
  std::string reason = error.message();
  // The newest entry of OpenSSL's error queue says more than the error code's own message, which
  // serves when the queue is empty. The queue belongs to the thread and is emptied afterwards, so
  // an old failure is not reported for a later one.
  if (const unsigned long code = ERR_peek_last_error(); code != 0) {
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    reason = text;
  }
  ERR_clear_error();
  return reason;
}

TlsContext Context(ssl::context::method method) {
  auto context = std::make_shared<ssl::context>(method);
  context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                       ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
  SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
  return context;
}

}  // namespace

TlsContext ServerTls(const std::string& certificateFile, const std::string& keyFile, std::string& error) {
  TlsContext context = Context(ssl::context::tls_server);
  boost::system::error_code failed;
  context->use_certificate_chain_file(certificateFile, failed);
  if (failed) {
    error = "cannot use the certificate " + certificateFile + ": " + LastReason(failed);
    return nullptr;
  }
  // The certificate is loaded before the key because OpenSSL compares a key with the certificate
  // already in place, and so can report a mismatch here.
  context->use_private_key_file(keyFile, ssl::context::pem, failed);
  if (failed && LastReason(failed).find("key values mismatch") != std::string::npos) {
    error = "the key " + keyFile + " is not the key of the certificate " + certificateFile;
    return nullptr;
  }
  if (failed) {
    error = "cannot use the key " + keyFile + ": " + LastReason(failed);
    return nullptr;
  }
  // Catches a pair the load let through, such as a key of another type than the certificate's.
  if (SSL_CTX_check_private_key(context->native_handle()) != 1) {
    ERR_clear_error();
    error = "the key " + keyFile + " is not the key of the certificate " + certificateFile;
    return nullptr;
  }
  return context;
}

TlsContext ClientTls(const std::string& authorityFile, std::string& error) {
  TlsContext context = Context(ssl::context::tls_client);
  boost::system::error_code failed;
  if (authorityFile.empty()) {
    context->set_default_verify_paths(failed);
  } else {
    context->load_verify_file(authorityFile, failed);
  }
  if (failed) {
    error = (authorityFile.empty() ? std::string("cannot read the system's certificate authorities")
                                   : "cannot read the certificate authorities of " + authorityFile) +
            ": " + LastReason(failed);
    return nullptr;
  }
  // Without this an OpenSSL client finishes the handshake whatever the certificate. It covers the
  // chain only: the host name is set on each connection, not in this context.
  context->set_verify_mode(ssl::verify_peer);
  return context;
}

// Meant for a failed verification: X509_V_OK would reach the default and read "is refused: ok".
std::string CertificateRefusal(long verifyResult, const std::string& host) {
  const std::string what = "the server's certificate ";
  switch (verifyResult) {
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
      return what + "is not for " + host;
    case X509_V_ERR_CERT_HAS_EXPIRED:
      return what + "has expired";
    case X509_V_ERR_CERT_NOT_YET_VALID:
      return what + "is not valid yet";
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
      return what + "is self-signed";
    // Three ways for a chain to end before an authority the client holds, which are one and the
    // same to a player.
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
      return what + "is not signed by a trusted certificate authority";
    case X509_V_ERR_CERT_REVOKED:
      return what + "has been revoked";
    default:
      return what + "is refused: " + X509_verify_cert_error_string(verifyResult);
  }
}

}  // namespace vuzla::net
