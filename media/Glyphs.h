#pragma once
// Which cell of a glyph sheet holds which character: the one table that both the
// resource builder (drawing the sheets) and the bitmap font (drawing texts) read.
//
// Cells 0 to 94 hold the printable ASCII characters (code - 32, the space first), cell 95
// the box drawn for a character that has no cell, and the cells from 96 on the letters
// of Turkish, Albanian, Serbian (Latin and Cyrillic) and Greek, and a little punctuation,
// in the order of ExtraGlyphs.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rules/Utf8.h"

namespace vuzla {

inline constexpr int AsciiCells = 95;      // codes 32 to 126
inline constexpr int MissingGlyphCell = 95;
inline constexpr int FirstExtraCell = 96;

inline constexpr char32_t ExtraGlyphs[] = {
    // Latin-1 Supplement and Latin Extended-A, as Turkish, Albanian and Serbian use them.
    U'Ç', U'ç', U'Ë', U'ë', U'Ö', U'ö', U'Ü', U'ü', U'Â', U'â', U'Î', U'î', U'Û', U'û',
    U'Ğ', U'ğ', U'İ', U'ı', U'Ş', U'ş', U'Č', U'č', U'Ć', U'ć', U'Š', U'š', U'Ž', U'ž',
    U'Đ', U'đ',
    // Greek, with the accented vowels and the diaeresis.
    U'Α', U'Β', U'Γ', U'Δ', U'Ε', U'Ζ', U'Η', U'Θ', U'Ι', U'Κ', U'Λ', U'Μ', U'Ν', U'Ξ',
    U'Ο', U'Π', U'Ρ', U'Σ', U'Τ', U'Υ', U'Φ', U'Χ', U'Ψ', U'Ω',
    U'α', U'β', U'γ', U'δ', U'ε', U'ζ', U'η', U'θ', U'ι', U'κ', U'λ', U'μ', U'ν', U'ξ',
    U'ο', U'π', U'ρ', U'ς', U'σ', U'τ', U'υ', U'φ', U'χ', U'ψ', U'ω',
    U'Ά', U'Έ', U'Ή', U'Ί', U'Ό', U'Ύ', U'Ώ', U'ά', U'έ', U'ή', U'ί', U'ό', U'ύ', U'ώ',
    U'Ϊ', U'Ϋ', U'ϊ', U'ϋ', U'ΐ', U'ΰ',
    // Serbian Cyrillic.
    U'А', U'Б', U'В', U'Г', U'Д', U'Ђ', U'Е', U'Ж', U'З', U'И', U'Ј', U'К', U'Л', U'Љ',
    U'М', U'Н', U'Њ', U'О', U'П', U'Р', U'С', U'Т', U'Ћ', U'У', U'Ф', U'Х', U'Ц', U'Ч',
    U'Џ', U'Ш',
    U'а', U'б', U'в', U'г', U'д', U'ђ', U'е', U'ж', U'з', U'и', U'ј', U'к', U'л', U'љ',
    U'м', U'н', U'њ', U'о', U'п', U'р', U'с', U'т', U'ћ', U'у', U'ф', U'х', U'ц', U'ч',
    U'џ', U'ш',
    // Punctuation of the table's texts and of the languages' quotes.
    U'·', U'—', U'–', U'„', U'“', U'”', U'‘', U'’', U'«', U'»', U'…',
};
inline constexpr int ExtraCells = int(std::size(ExtraGlyphs));
inline constexpr int GlyphCells = FirstExtraCell + ExtraCells;

// The cell of a character, or nothing when the sheets have none for it. Characters
// below the space have none either; the font keeps their place empty.
constexpr std::optional<int> GlyphCell(char32_t c) {
  if (c >= 32 && c <= 126) return int(c) - 32;
  for (int i = 0; i < ExtraCells; ++i)
    if (ExtraGlyphs[i] == c) return FirstExtraCell + i;
  return std::nullopt;
}

// The cell a character of a text draws: its own, the box when the sheets have none for
// it, or a negative cell (left of or above the sheet, which draws nothing) below the
// space, where the text keeps its place empty.
constexpr int TextCell(char32_t c) {
  if (c < 32) return int(c) - 32;
  return GlyphCell(c).value_or(MissingGlyphCell);
}

// The characters of a text that no cell holds (none for a text the sheets can draw).
inline std::u32string MissingGlyphs(std::string_view text) {
  std::u32string missing;
  for (std::size_t at = 0; at < text.size();) {
    const Decoded d = DecodeUtf8(text, at);
    at += d.Length;
    if (d.Character >= 32 && !GlyphCell(d.Character)) missing += d.Character;
  }
  return missing;
}

}  // namespace vuzla
