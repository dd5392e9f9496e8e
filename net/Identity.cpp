/*
 * Makes, stores and uses Ed25519 keys through OpenSSL, and checks the proofs made with them.
 * LoadOrMake loads the PEM file or makes a pair and saves it; PublicKey and Sign then turn
 * OpenSSL's raw bytes into hexadecimal text for the protocol. Proves goes the other way, from
 * digits to bytes, and verifies them over the same ProofText that Sign signed, so both sides must
 * build that text identically.
 */
#include "net/Identity.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>

#include "net/Secrets.h"

namespace vuzla::net {

namespace {

constexpr char Digits[] = "0123456789abcdef";

// The high half of a byte comes first, so 0xA3 gives "a3", in the lower-case digits that
// IsHexadecimal accepts.
std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string text;
  text.reserve(2 * size);
  for (std::size_t i = 0; i < size; ++i) {
    text += Digits[bytes[i] >> 4];
    text += Digits[bytes[i] & 15];
  }
  return text;
}

// The inverse of Hex: "a3" gives 10 << 4 | 3 = 163. It checks nothing itself, so the caller must
// pass an even number of lower-case hexadecimal digits.
std::vector<unsigned char> Bytes(std::string_view hex) {
  std::vector<unsigned char> bytes(hex.size() / 2);
  const auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<unsigned char>(value(hex[2 * i]) << 4 | value(hex[2 * i + 1]));
  }
  return bytes;
}

// Takes ownership of key; copies of an Identity share it, and the last one to go frees it.
std::shared_ptr<EVP_PKEY> Held(EVP_PKEY* key) { return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free); }

}  // namespace

bool IsHexadecimal(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

Identity Identity::Make() {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  if (key == nullptr) throw std::runtime_error("cannot make a key pair");
  return Identity(Held(key));
}

std::optional<Identity> Identity::Load(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
  std::fclose(file);
  ERR_clear_error();
  // OpenSSL reads other kinds of private key from PEM as well, hence the id check. EVP_PKEY_free
  // accepts null, so one branch serves both failures.
  if (key == nullptr || EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
    EVP_PKEY_free(key);
    error = path + " holds no player's key";
    return std::nullopt;
  }
  return Identity(Held(key));
}

std::optional<Identity> Identity::LoadOrMake(const std::string& path, std::string& error) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) return Load(path, error);
  // Just a missing file leads to a new key. After another failure the old key may still be there,
  // and Save would replace it.
  if (errno != ENOENT) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  Identity made = Make();
  if (!made.Save(path, error)) return std::nullopt;
  return made;
}

bool Identity::Save(const std::string& path, std::string& error) const {
  BIO* memory = BIO_new(BIO_s_mem());
  if (memory == nullptr || PEM_write_bio_PrivateKey(memory, key_.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    BIO_free(memory);
    ERR_clear_error();
    error = "cannot write the player's key";
    return false;
  }
  char* data = nullptr;
  const long size = BIO_get_mem_data(memory, &data);
  // data points into the BIO's own memory, so the text is copied before the BIO is freed.
  const std::string text(data, static_cast<std::size_t>(size));
  BIO_free(memory);

  // Made readable by the user alone before a byte of the key is in it.
  std::string temporary = path + ".XXXXXX";
  // mkstemp fills in the X's in place, so temporary holds the real name for the rename and the
  // unlink below.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  // write may take a part of the text, so done moves on by what was taken. An interrupted call is
  // repeated; a result of 0 counts as a failure, or the loop could spin.
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    ok = wrote > 0;
    if (ok) done += static_cast<std::size_t>(wrote);
  }
  // The bytes reach the disk before the rename; otherwise a crash could leave path naming an
  // incomplete file.
  ok = ok && ::fsync(fd) == 0;
  const int failure = errno;
  // close stands first in the condition so that the descriptor is closed even when an earlier step
  // failed.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    error = "cannot write " + path + ": " + std::strerror(failure != 0 ? failure : errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

std::string Identity::PublicKey() const {
  std::array<unsigned char, PublicKeyDigits / 2> bytes{};
  std::size_t size = bytes.size();
  if (EVP_PKEY_get_raw_public_key(key_.get(), bytes.data(), &size) != 1) return "";
  return Hex(bytes.data(), size);
}

std::string Identity::Sign(std::string_view challenge) const {
  const std::string text = ProofText(challenge);
  std::array<unsigned char, SignatureDigits / 2> signature{};
  std::size_t size = signature.size();
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  // No digest is named because Ed25519 does its own hashing; for the same reason the whole text
  // goes in with one call.
  const bool ok = context != nullptr && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_.get()) == 1 &&
                  EVP_DigestSign(context, signature.data(), &size, reinterpret_cast<const unsigned char*>(text.data()),
                                 text.size()) == 1;
  EVP_MD_CTX_free(context);
  return ok ? Hex(signature.data(), size) : "";
}

std::string ProofText(std::string_view challenge) {
  return "vuzla table protocol 2: the player's answer to the challenge " + std::string(challenge);
}

bool Proves(std::string_view publicKey, std::string_view challenge, std::string_view signature) {
  // Fixes the sizes before Bytes runs: raw gets 32 bytes and the signature 64, from digits known
  // to be valid.
  if (!IsHexadecimal(publicKey, PublicKeyDigits) || !IsHexadecimal(signature, SignatureDigits)) return false;
  const auto raw = Bytes(publicKey);
  EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size());
  if (key == nullptr) {
    ERR_clear_error();
    return false;
  }
  const auto held = Held(key);
  const std::string text = ProofText(challenge);
  const auto bytes = Bytes(signature);
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  // EVP_DigestVerify gives 1 for a match, and 0 or a negative number otherwise, so the result is
  // compared with 1 and not taken as a truth value.
  const bool ok = context != nullptr && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
                  EVP_DigestVerify(context, bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(text.data()),
                                   text.size()) == 1;
  EVP_MD_CTX_free(context);
  ERR_clear_error();
  return ok;
}

// Bytes does no checking, so publicKey must already have passed IsHexadecimal.
std::string KeyFingerprint(std::string_view publicKey) {
  const auto raw = Bytes(publicKey);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(raw.data(), raw.size(), digest.data());
  return Hex(digest.data(), digest.size());
}

}  // namespace vuzla::net
