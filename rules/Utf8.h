#pragma once
// Reading UTF-8 texts one character at a time: the one decoder of the program, for the
// fonts that draw texts and for every layout that measures them.

#include <cstddef>
#include <string_view>

namespace vuzla {

// One character of UTF-8 text and the bytes it took. A byte that does not start a
// well-formed sequence is one character of its own, U+FFFD.
struct Decoded {
  char32_t Character;
  std::size_t Length;
};
constexpr Decoded DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return {U'\uFFFD', 1};
  char32_t c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {U'\uFFFD', 1};
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {U'\uFFFD', 1};
  return {c, length};
}

// The number of characters a text draws as.
constexpr int CharacterCount(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); at += DecodeUtf8(text, at).Length) ++count;
  return count;
}

}  // namespace vuzla
