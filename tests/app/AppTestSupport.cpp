/*
 * Runs a whole game without a window, one frame per call. The TestTable constructor loads the
 * pictures, starts a match and lays the background on the back buffer. StepAsPlayer then queues at
 * most one click in the scripted host and hands over to Step, which sets the clock before the
 * frame runs.
 */
#include "tests/app/AppTestSupport.h"

#include <optional>

#include "app/Loading.h"
#include "archive/Unpack.h"

namespace vuzla::test {

const std::filesystem::path& TestResourceRoot() {
  // Lives until the program ends; its destructor removes the tree then.
  static const UnpackedResources tree = UnpackedResources::Unpack(VUZLA_TEST_ARCHIVE, ConvertJpegToBmp);
  return tree.Root();
}

TestTable::TestTable(std::uint64_t seed, const Settings& chosen)
    : settings(chosen), services(seed), game(settings, services) {
  LoadImages(media, TestResourceRoot(), settings, game);
  backBuffer.SetClipRect({0, 0, 800, 600});
  game.StartMatch();
  DrawSurface(media.BackgroundSurface, backBuffer, EmptyRect, 0, 0, false);
}

FrameResult TestTable::Step() {
  ++frames;
  // Multiplying before dividing keeps rounding from adding up: frames 1, 2 and 3 read 16, 33 and
  // 50 ms, and frame 60 exactly 1000.
  services.now = static_cast<std::uint32_t>(frames * 1000 / 60);
  return frame.Run(TestClock);
}

FrameResult TestTable::StepAsPlayer() {
  const TableModel& t = game.table();
  if (t.GameState == GameState::EndOfMatch) {
    host.Click(host.pointer);
  } else if (t.AwaitingHuman && !t.HumanChose) {
    for (int slot = 0; slot < HandSlots; ++slot) {
      if (t.SeatHand[0][slot].Visible && !t.SeatHand[0][slot].Moving) {
        host.Click(PressPointOfSlot(game, slot));
        break;
      }
    }
  }
  return Step();
}

Point PressPointOfSlot(const Game& game, int slot) {
  const CardSprite& card = game.table().SeatHand[0][slot];
  return {card.HomeX + 3, card.HomeY + card.Height / 2};
}

std::uint64_t Fingerprint(const Surface& picture) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint16_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      // Low byte first, taken by value and not from memory, so the hash doesn't depend on the
      // machine's byte order.
      for (const unsigned byte : {row[x] & 0xFFu, static_cast<unsigned>(row[x] >> 8)}) {
        hash = (hash ^ byte) * 1099511628211ULL;
      }
    }
  }
  return hash;
}

}  // namespace vuzla::test
