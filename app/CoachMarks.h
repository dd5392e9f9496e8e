#pragma once
// The coach's marks at the table (app/TableCoach, app/TableReview): notes, frames and
// lines of text in the aids' font and colours.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/GameMedia.h"
#include "app/TablePainter.h"
#include "rules/Utf8.h"

namespace vuzla::coachmarks {

inline constexpr std::uint32_t Paper = 0xFFFFF3DC;  // the aids' cream and dark blue
inline constexpr std::uint32_t Ink = 0xFF182890;
inline constexpr std::uint32_t Dimmed = 0xC0000000;

// The aids' font cell; 17 x 27 when it is not loaded (nothing is written then).
struct Metrics {
  int Advance = 17;
  int Height = 27;
};

inline Metrics MetricsOf(const GameMedia& media) {
  const std::optional<BitmapFont>& font = media.ScoreFonts[AidFont];
  if (!font || font->CellWidth <= 2) return {};
  return {font->CellWidth - 2, font->CellHeight};
}

inline void Fill(std::vector<AidMark>& out, int left, int top, int right, int bottom, std::uint32_t colour) {
  out.push_back({left, top, right, bottom, colour, {}});
}

inline void FrameRound(std::vector<AidMark>& out, int left, int top, int right, int bottom, int thick,
                       std::uint32_t colour) {
  Fill(out, left, top, right, top + thick, colour);
  Fill(out, left, bottom - thick, right, bottom, colour);
  Fill(out, left, top + thick, left + thick, bottom - thick, colour);
  Fill(out, right - thick, top + thick, right, bottom - thick, colour);
}

inline void Write(std::vector<AidMark>& out, int x, int y, const std::string& text) {
  out.push_back({x, y, x, y, 0, text});
}

// The words of text in lines of at most width characters; a longer word alone.
inline std::vector<std::string> Lines(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t space = text.find(' ', at);
    const std::string word = text.substr(at, space == std::string::npos ? std::string::npos : space - at);
    at = space == std::string::npos ? text.size() : space + 1;
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && CharacterCount(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A cream note framed in colour, its top-left corner at (left, top), holding lines.
// Returns its bottom.
inline int Note(std::vector<AidMark>& out, const Metrics& m, int left, int top, const std::vector<std::string>& lines,
                std::uint32_t colour) {
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, CharacterCount(line));
  const int width = widest * m.Advance + 14;
  const int height = static_cast<int>(lines.size()) * m.Height + 4;
  Fill(out, left, top, left + width, top + height, Paper);
  FrameRound(out, left, top, left + width, top + height, 2, colour);
  for (std::size_t i = 0; i < lines.size(); ++i) Write(out, left + 7, top + 2 + static_cast<int>(i) * m.Height, lines[i]);
  return top + height;
}

}  // namespace vuzla::coachmarks
