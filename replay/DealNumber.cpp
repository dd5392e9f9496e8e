#include "replay/DealNumber.h"

#include <array>
#include <vector>

namespace vuzla {

namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int GroupLength = 4;
constexpr int FormatVersion = 0;  // two bits: a later layout takes another

// CRC-16/CCITT: every error within 16 bits (a letter mistyped, two letters swapped) changes it.
std::uint16_t Check(const std::vector<std::uint8_t>& bytes) {
  std::uint16_t crc = 0xFFFF;
  for (const std::uint8_t byte : bytes) {
    crc = static_cast<std::uint16_t>(crc ^ (byte << 8));
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
  }
  return crc;
}

int ValueOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') return 0;
  if (c == 'I' || c == 'L') return 1;
  const std::size_t at = Alphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The header byte: version (2 bits), rule set (2), two players (1), first seat + 1 (3).
std::optional<std::uint8_t> HeaderOf(const DealNumber& n) {
  const int rules = static_cast<int>(n.Rules);
  if (rules < 0 || rules >= RuleSetCount) return std::nullopt;
  if (n.PlayerCount != 2 && n.PlayerCount != 4) return std::nullopt;
  if (n.FirstSeat < -1 || n.FirstSeat >= n.PlayerCount) return std::nullopt;
  return static_cast<std::uint8_t>(FormatVersion << 6 | rules << 4 | (n.PlayerCount == 2 ? 1 : 0) << 3 |
                                   (n.FirstSeat + 1));
}

}  // namespace

std::optional<std::string> DealNumberText(const DealNumber& number) {
  const std::optional<std::uint8_t> header = HeaderOf(number);
  if (!header) return std::nullopt;
  // The header, the seed's bytes least significant first without the zero bytes above
  // its highest (one byte for 0), then the check.
  std::vector<std::uint8_t> bytes{*header};
  std::uint64_t seed = number.Seed;
  do {
    bytes.push_back(static_cast<std::uint8_t>(seed & 0xFF));
    seed >>= 8;
  } while (seed != 0);
  const std::uint16_t check = Check(bytes);
  bytes.push_back(static_cast<std::uint8_t>(check >> 8));
  bytes.push_back(static_cast<std::uint8_t>(check & 0xFF));

  // Five bits a letter, the last letter padded with zero bits.
  std::string letters;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const std::uint8_t byte : bytes) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 5) {
      letters += Alphabet[(buffer >> (bits - 5)) & 31];
      bits -= 5;
    }
  }
  if (bits > 0) letters += Alphabet[(buffer << (5 - bits)) & 31];

  std::string text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0 && i % GroupLength == 0) text += '-';
    text += letters[i];
  }
  return text;
}

std::optional<DealNumber> ParseDealNumber(std::string_view text) { return ReadDealNumber(text).Number; }

DealNumberReading ReadDealNumber(std::string_view text) {
  DealNumberReading reading;
  const auto refuse = [&reading](DealNumberProblem problem) {
    reading.Problem = problem;
    return reading;
  };
  std::vector<int> values;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '-' || c == ' ') continue;
    const int v = ValueOf(c);
    if (v < 0) {
      reading.At = at;
      return refuse(DealNumberProblem::NotALetter);
    }
    values.push_back(v);
  }
  // A header, at least one byte of seed and at most eight, the check; and no letter
  // more than the bytes need.
  constexpr std::size_t FewestBytes = 4, MostBytes = 11;
  constexpr auto LettersFor = [](std::size_t bytes) { return (bytes * 8 + 4) / 5; };
  if (values.empty()) return refuse(DealNumberProblem::Empty);
  if (values.size() < LettersFor(FewestBytes)) return refuse(DealNumberProblem::TooShort);
  if (values.size() > LettersFor(MostBytes)) return refuse(DealNumberProblem::TooLong);
  const std::size_t byteCount = values.size() * 5 / 8;
  if (LettersFor(byteCount) != values.size()) return refuse(DealNumberProblem::WrongLength);
  std::vector<std::uint8_t> bytes;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const int v : values) {
    buffer = (buffer << 5) | static_cast<std::uint32_t>(v);
    bits += 5;
    if (bits >= 8) {
      bytes.push_back(static_cast<std::uint8_t>((buffer >> (bits - 8)) & 0xFF));
      bits -= 8;
    }
  }
  if ((buffer & ((1u << bits) - 1)) != 0) return refuse(DealNumberProblem::Mistyped);  // padding is zero

  const std::uint16_t check = static_cast<std::uint16_t>(bytes[byteCount - 2] << 8 | bytes[byteCount - 1]);
  bytes.resize(byteCount - 2);
  if (Check(bytes) != check) return refuse(DealNumberProblem::Mistyped);

  const std::uint8_t header = bytes[0];
  if (header >> 6 != FormatVersion) return refuse(DealNumberProblem::NoDeal);
  DealNumber number;
  const int rules = header >> 4 & 3;
  if (rules >= RuleSetCount) return refuse(DealNumberProblem::NoDeal);
  number.Rules = static_cast<RuleSet>(rules);
  number.PlayerCount = (header >> 3 & 1) ? 2 : 4;
  number.FirstSeat = (header & 7) - 1;
  if (number.FirstSeat >= number.PlayerCount) return refuse(DealNumberProblem::NoDeal);
  for (std::size_t i = bytes.size() - 1; i >= 1; --i) number.Seed = number.Seed << 8 | bytes[i];
  // One way only to write a seed: no zero byte above its highest.
  if (bytes.size() > 2 && bytes.back() == 0) return refuse(DealNumberProblem::NoDeal);
  reading.Number = number;
  return reading;
}

}  // namespace vuzla
