#include "app/PaintRecord.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "app/BackBufferPainter.h"
#include "rules/Utf8.h"

namespace vuzla {
namespace {

// A scaled edge, a text's rim or a card drawn from its art may reach a little beyond the
// 800 x 600 picture's own pixels.
constexpr int Reach = 2;

Rect Widened(int left, int top, int right, int bottom) {
  return {left - Reach, top - Reach, right + Reach, bottom + Reach};
}

class Recorder : public TablePainter {
 public:
  explicit Recorder(const GameMedia& media) : media_(media) {}

  void Background() override {
    calls.push_back({PaintCall::Kind::Background, 0, 0, 0, 0, 0, {}, {0, 0, 800, 600}});
  }
  void Card(int cardId, int x, int y) override {
    const Surface& back = media_.CardBackSurface;
    calls.push_back({PaintCall::Kind::Card, cardId, x, y, 0, 0, {}, Widened(x, y, x + back.Width(), y + back.Height())});
  }
  void Picture(ScorePagePicture picture, int x, int y, bool keyed) override {
    const Surface& drawn = ScorePagePictureOf(media_, picture);
    calls.push_back({PaintCall::Kind::Picture, static_cast<int>(picture), x, y, keyed ? 1 : 0, 0, {},
                     Widened(x, y, x + drawn.Width(), y + drawn.Height())});
  }
  void Text(int font, int x, int y, std::string_view text) override {
    const std::optional<BitmapFont>& loaded = FontOf(media_, font);
    if (!loaded) return;
    // Each character in its cell, one advance right of the last.
    const int characters = CharacterCount(text);
    const int right = characters > 0 ? x + (loaded->CellWidth - 2) * (characters - 1) + loaded->CellWidth : x;
    calls.push_back({PaintCall::Kind::Text, font, x, y, 0, 0, std::string(text),
                     Widened(x, y, right, y + loaded->CellHeight)});
  }
  // A faded text differs from the same text at another weight.
  void FadedText(int font, int x, int y, std::string_view text, int weight) override {
    const std::size_t before = calls.size();
    Text(font, x, y, text);
    if (calls.size() > before) calls.back().Colour = static_cast<std::uint32_t>(weight);
  }
  void Shade(int left, int top, int right, int bottom, std::uint32_t argb) override {
    calls.push_back({PaintCall::Kind::Shade, left, top, right, bottom, argb, {}, Widened(left, top, right, bottom)});
  }
  void Pointer(int x, int y) override {
    const int left = x - PointerHotSpot;
    const int top = y - PointerHotSpot;
    calls.push_back({PaintCall::Kind::Pointer, x, y, 0, 0, 0, {},
                     Widened(left, top, left + PointerSize, top + PointerSize)});
  }

  std::vector<PaintCall> calls;

 private:
  const GameMedia& media_;
};

using CallKey = std::tuple<PaintCall::Kind, int, int, int, int, std::uint32_t, std::string_view>;
CallKey KeyOf(const PaintCall& call) {
  return {call.What, call.A, call.B, call.C, call.D, call.Colour, call.Text};
}

}  // namespace

std::vector<PaintCall> RecordFrame(const GameMedia& media, const FramePicture& picture, Point pointer) {
  Recorder recorder(media);
  recorder.Background();
  PaintFrame(picture, recorder);
  recorder.Pointer(pointer.x, pointer.y);
  return std::move(recorder.calls);
}

std::vector<Rect> ChangedPlaces(const std::vector<PaintCall>& before, const std::vector<PaintCall>& now) {
  // The same calls paired in order: the first of a kind with the first, and so on.
  std::map<CallKey, std::vector<int>> earlier;
  for (int i = static_cast<int>(before.size()) - 1; i >= 0; --i) earlier[KeyOf(before[static_cast<std::size_t>(i)])].push_back(i);
  std::vector<bool> paired(before.size(), false);
  std::vector<Rect> changed;
  int latestPaired = -1;
  for (const PaintCall& call : now) {
    auto found = earlier.find(KeyOf(call));
    if (found == earlier.end() || found->second.empty()) {
      changed.push_back(call.Place);  // new, or moved
      continue;
    }
    const int was = found->second.back();
    found->second.pop_back();
    paired[static_cast<std::size_t>(was)] = true;
    // Drawn before a call it used to follow: where the two overlap, the other one now
    // lies above it, and the overlap lies in its place.
    if (was < latestPaired) changed.push_back(call.Place);
    latestPaired = std::max(latestPaired, was);
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!paired[i]) changed.push_back(before[i].Place);  // gone, or moved away
  }
  return changed;
}

}  // namespace vuzla
