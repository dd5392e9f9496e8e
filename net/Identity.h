#pragma once
// A player's identity without a password: an Ed25519 key pair the game makes once and
// keeps. The hello names the public key; the player proves it holds the private key
// by signing the challenge the server gives on that connection, so the private key
// never leaves the player's machine and a signature seen on one connection is worth
// nothing on another. A server knows the player by the key's fingerprint.
//
//   std::string error;
//   const auto identity = Identity::LoadOrMake(path, error);   // made and kept the first time
//   client.Send(EncodeClient(HelloMessage{ProtocolVersion, "Ana", identity->PublicKey()}));
//   ... the server's hello, with its challenge:
//   client.Send(EncodeClient(ProveMessage{identity->Sign(hello.Challenge)}));

#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

namespace vuzla::net {

// A public key as the protocol writes it: its 32 bytes as 64 lower-case hexadecimal
// digits; a signature: its 64 bytes as 128.
inline constexpr std::size_t PublicKeyDigits = 64;
inline constexpr std::size_t SignatureDigits = 128;
// A server's challenge: 128 random bits as 32 digits, new on every connection.
inline constexpr std::size_t ChallengeDigits = 32;

class Identity {
 public:
  // A new key pair from the system's random source.
  static Identity Make();
  // The key kept at path (PEM, PKCS #8); nothing, with error set, when there is no
  // such file or it holds no Ed25519 private key.
  static std::optional<Identity> Load(const std::string& path, std::string& error);
  // The key kept at path, or a new one kept there when there is no file yet; nothing
  // when the file is there but unusable, or a new key cannot be written.
  static std::optional<Identity> LoadOrMake(const std::string& path, std::string& error);

  // Keeps the private key at path, readable and writable by the user alone: written
  // to a temporary file beside it and renamed into place, so the old key stays whole
  // until the new one is.
  bool Save(const std::string& path, std::string& error) const;

  std::string PublicKey() const;
  // The signature of ProofText(challenge).
  std::string Sign(std::string_view challenge) const;

 private:
  explicit Identity(std::shared_ptr<EVP_PKEY> key) : key_(std::move(key)) {}
  std::shared_ptr<EVP_PKEY> key_;
};

// What a player signs to answer challenge: the words of this protocol and the
// challenge, so that the signature answers nothing else.
std::string ProofText(std::string_view challenge);

// Whether signature is the signature of ProofText(challenge) by publicKey; false for
// anything malformed.
bool Proves(std::string_view publicKey, std::string_view challenge, std::string_view signature);

// How a server names a player: the SHA-256 of the public key's bytes, as 64
// hexadecimal digits (usable as a key in the key-value store).
std::string KeyFingerprint(std::string_view publicKey);

// Whether text is count lower-case hexadecimal digits.
bool IsHexadecimal(std::string_view text, std::size_t count);

}  // namespace vuzla::net
