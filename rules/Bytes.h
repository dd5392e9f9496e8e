#pragma once
// Whole numbers written to and read from bytes, least significant byte first, for the
// encodings of moves, events, views and the kept match.

#include <cstdint>
#include <string>
#include <string_view>

namespace vuzla {

class ByteWriter {
 public:
  void U8(unsigned n) { bytes_.push_back(static_cast<char>(n & 0xff)); }
  void I8(int n) { U8(static_cast<unsigned>(n)); }
  void Bool(bool b) { U8(b ? 1 : 0); }
  void I16(int n) { Unsigned(static_cast<std::uint16_t>(n), 2); }
  void I32(std::int32_t n) { Unsigned(static_cast<std::uint32_t>(n), 4); }
  void U64(std::uint64_t n) { Unsigned(n, 8); }
  // A length, then the bytes.
  void Text(std::string_view text) {
    Unsigned(text.size(), 4);
    bytes_ += text;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  void Unsigned(std::uint64_t n, int size) {
    for (int i = 0; i < size; ++i) U8(static_cast<unsigned>(n >> (8 * i)));
  }
  std::string bytes_;
};

// Reads in order; a read past the end gives 0 and marks the reader failed.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  unsigned U8() { return static_cast<unsigned>(Unsigned(1)); }
  int I8() { return static_cast<std::int8_t>(Unsigned(1)); }
  // A byte that must be 0 or 1.
  bool Bool() {
    const unsigned n = U8();
    if (n > 1) failed_ = true;
    return n == 1;
  }
  int I16() { return static_cast<std::int16_t>(Unsigned(2)); }
  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4))); }
  std::uint64_t U64() { return Unsigned(8); }
  // What Text wrote; a text longer than most, or cut short, fails.
  std::string Text(std::size_t most) {
    const std::uint64_t size = Unsigned(4);
    if (size > most || bytes_.size() - at_ < size) {
      failed_ = true;
      at_ = bytes_.size();
      return {};
    }
    std::string text(bytes_.substr(at_, size));
    at_ += size;
    return text;
  }
  bool Failed() const { return failed_; }
  // Every byte read, none left over, nothing failed.
  bool Done() const { return !failed_ && at_ == bytes_.size(); }
  void Fail() { failed_ = true; }

 private:
  std::uint64_t Unsigned(int size) {
    if (bytes_.size() - at_ < static_cast<std::size_t>(size)) {
      failed_ = true;
      at_ = bytes_.size();
      return 0;
    }
    std::uint64_t n = 0;
    for (int i = 0; i < size; ++i) n |= std::uint64_t{static_cast<unsigned char>(bytes_[at_++])} << (8 * i);
    return n;
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace vuzla
