/*
 * Makes table codes and seat tokens from the kernel's random bytes, and digests, compares and
 * checks them. Both makers draw through FillRandom, which either fills the whole buffer or throws,
 * so a code or token is never built from a partly filled one. A typed code goes through NormalCode
 * before IsTableCode, which refuses lower case, spaces and dashes.
 */
#include "net/Secrets.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include <openssl/sha.h>
#include <sys/random.h>

namespace vuzla::net {

namespace {

void FillRandom(std::uint8_t* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    // getrandom may give fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // from what is done.
    const ssize_t got = getrandom(bytes + done, size - done, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the system's random source cannot be read");
    }
    done += static_cast<std::size_t>(got);
  }
}

}  // namespace

std::string MakeTableCode() {
  std::string code;
  // Bytes at or above the largest multiple of the alphabet's size are drawn again,
  // so that every letter is as likely as every other.
  constexpr unsigned Letters = CodeLetters.size();
  // With 31 letters this is 256 / 31 * 31 = 248: bytes 248 to 255 are dropped, and byte 40 gives
  // 40 % 31 = 9, the letter K.
  constexpr unsigned Limit = 256 / Letters * Letters;
  while (code.size() < CodeLength) {
    std::array<std::uint8_t, 16> bytes{};
    FillRandom(bytes.data(), bytes.size());
    for (const std::uint8_t byte : bytes) {
      if (byte < Limit && code.size() < CodeLength) code += CodeLetters[byte % Letters];
    }
  }
  return code;
}

namespace {

template <std::size_t N>
std::string Hexadecimal(const std::array<std::uint8_t, N>& bytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    text += Digits[byte >> 4];
    text += Digits[byte & 15];
  }
  return text;
}

}  // namespace

std::string MakeSeatToken() {
  std::array<std::uint8_t, 16> bytes{};
  FillRandom(bytes.data(), bytes.size());
  return Hexadecimal(bytes);
}

// Hashes the token's text, not the 16 bytes it spells, so the same digits in upper case give
// another digest.
std::string TokenDigest(std::string_view token) {
  std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
  return Hexadecimal(digest);
}

bool SameToken(std::string_view a, std::string_view b) {
  // The loop reads b by a's length, so the lengths must match first.
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  // Differences gather in one byte with no early exit.
  for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  return differ == 0;
}

bool IsTableCode(std::string_view code) {
  if (code.empty() || code.size() > 16) return false;
  for (const char c : code) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Other characters pass through unchanged, for IsTableCode to refuse: "ab-c 2" becomes "ABC2",
// "a_b" becomes "A_B".
std::string NormalCode(std::string_view typed) {
  std::string code;
  for (const char c : typed) {
    if (c == ' ' || c == '-') continue;
    code += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return code;
}

}  // namespace vuzla::net
