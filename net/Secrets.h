#pragma once
// The table codes people type and the seat tokens their games keep, both drawn from
// the operating system's random source, so that neither can be guessed from another.

#include <string>
#include <string_view>

namespace vuzla::net {

// The letters and digits of a table code: none that reads as another (no 0 and O,
// no 1, I and L).
inline constexpr std::string_view CodeLetters = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t CodeLength = 6;

// A table code of CodeLength letters of CodeLetters, each drawn evenly.
std::string MakeTableCode();
// 128 random bits as 32 lower-case hexadecimal digits.
std::string MakeSeatToken();
// What a server keeps of a seat token instead of the token: its SHA-256 as 64
// hexadecimal digits, so a table's kept state never holds a token that takes a seat.
std::string TokenDigest(std::string_view token);
// Whether two tokens are the same, in a time that does not depend on where they differ.
bool SameToken(std::string_view a, std::string_view b);
// Whether code may name a table: 1 to 16 upper-case letters and digits (a code
// given on a server's command line need not be a made one).
bool IsTableCode(std::string_view code);
// A code as a person may type it: lower case taken as upper case, spaces and dashes
// dropped.
std::string NormalCode(std::string_view typed);

}  // namespace vuzla::net
