#pragma once
// A game on an in-memory back buffer: the real frame, scripted input, a manual clock and
// the real pictures from the built archive, unpacked once per program. Shared by the
// tests and the benchmarks.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/Frame.h"
#include "app/GameMedia.h"
#include "match/Game.h"
#include "media/Input.h"
#include "rules/Random.h"
#include "rules/Services.h"
#include "rules/Settings.h"

namespace vuzla::test {

// The resource tree of the built archive; unpacked on first use, removed at exit.
const std::filesystem::path& TestResourceRoot();

// A seeded generator, a clock that the test moves, and a record of what was played.
class ManualServices : public Services {
 public:
  explicit ManualServices(std::uint64_t seed) : random_(seed) {}
  double RandomUnit() override { return random_.Unit(); }
  std::uint32_t TickCount() override { return now; }
  void PlayWave(SoundSlot slot) override { played.push_back(slot); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  std::uint32_t now = 0;
  std::vector<SoundSlot> played;
  std::vector<std::string> messages;

 private:
  Random random_;
};

// Input as the test queues it for the next frame; the pointer is drawn as the real one is.
class ScriptedHost : public FrameHost {
 public:
  explicit ScriptedHost(Surface& backBuffer) : backBuffer_(backBuffer) {}

  void ReadMouse() override {}
  std::vector<InputEvent> TakeInput() override { return std::exchange(events, {}); }
  int MouseX() const override { return pointer.x; }
  int MouseY() const override { return pointer.y; }
  bool Paused() const override { return paused; }
  void TogglePause() override {
    paused = !paused;
    ++pauseToggles;
  }
  void ToggleFullScreen() override {
    ++fullScreenToggles;
    fullScreen = !fullScreen;
  }
  void ToggleMute() override { muted = !muted; }
  bool Muted() const override { return muted; }
  int Volume() const override { return volume; }
  void SetVolume(int percent) override { volume = percent; }
  bool FullScreen() const override { return fullScreen; }
  bool KeepsMatch() const override { return keepsMatch; }
  void DrawAtMouse(const Surface& surface, int hotX, int hotY, int width, int height,
                   bool useColorKey) override {
    DrawSurface(surface, backBuffer_, {0, 0, width, height}, pointer.x - hotX,
                pointer.y - hotY, useColorKey);
  }

  // Queue presses and releases for the next frame; a press of the left button moves the
  // pointer to where it happens.
  void PressKey(int code) { events.push_back({InputEvent::Kind::KeyPress, code, pointer}); }
  void ReleaseKey(int code) { events.push_back({InputEvent::Kind::KeyRelease, code, pointer}); }
  void TapKey(int code) {
    PressKey(code);
    ReleaseKey(code);
  }
  void PressButton(Point at) {
    pointer = at;
    events.push_back({InputEvent::Kind::ButtonPress, LeftButton, at});
  }
  void ReleaseButton() { events.push_back({InputEvent::Kind::ButtonRelease, LeftButton, pointer}); }
  void Click(Point at) {
    PressButton(at);
    ReleaseButton();
  }

  std::vector<InputEvent> events;
  Point pointer{400, 300};
  bool paused = false;
  bool muted = false;
  int volume = 100;
  bool fullScreen = false;
  bool keepsMatch = false;
  int pauseToggles = 0;
  int fullScreenToggles = 0;

 private:
  Surface& backBuffer_;
};

// The clock of every test frame, so that frames do not depend on the time of day.
inline constexpr ClockTime TestClock{21, 5};

// The dialog's first choices with the table's aids off: the table exactly as the game
// has always drawn it.
inline Settings PlainTable(Settings settings = DefaultDialogSettings()) {
  settings.ShowTableAids = false;
  return settings;
}

// Everything a frame of play needs, wired as the game wires it.
struct TestTable {
  explicit TestTable(std::uint64_t seed, const Settings& chosen = PlainTable());

  // One frame, the clock of the timed waits moved on by a sixtieth of a second.
  FrameResult Step();
  // Plays as the human does: clicks a hand card when the flow waits for one, and on a
  // finished deal to go on.
  FrameResult StepAsPlayer();

  Settings settings;
  ManualServices services;
  GameMedia media;
  Surface backBuffer{800, 600};
  Game game;
  ScriptedHost host{backBuffer};
  Frame frame{game, media, backBuffer, host};
  long frames = 0;
};

// Where to press to pick a slot of the human's hand: inside its hit box, left of the
// slot above it.
Point PressPointOfSlot(const Game& game, int slot);

// FNV-1a over the pixels, a short fingerprint of a whole picture.
std::uint64_t Fingerprint(const Surface& picture);

}  // namespace vuzla::test
