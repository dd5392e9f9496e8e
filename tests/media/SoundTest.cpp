// Sound slots on SDL's dummy audio driver.

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "media/Exit.h"
#include "tests/media/MediaTestSupport.h"
#include "media/Sound.h"

namespace vuzla {
namespace {

// A wave file of 16-bit stereo PCM at 22050 Hz, of the given length, all silence.
std::string WaveBytes(int milliseconds) {
  // A frame is 4 bytes, two channels of 16 bits. 30 ms gives 661 frames, the half dropped, or 2644
  // bytes. The 32-bit product overflows for lengths above about 194 seconds.
  const std::uint32_t frames = 22050u * static_cast<std::uint32_t>(milliseconds) / 1000u;
  const std::uint32_t dataSize = frames * 4;
  std::string bytes;
  auto put32 = [&bytes](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto put16 = [&bytes](std::uint16_t v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  bytes += "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk with its
  // header, 8 of the data chunk's header, then the samples.
  put32(36 + dataSize);
  bytes += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(2);
  // The sample rate, the bytes per second, the bytes per frame and the bits per sample must agree
  // with each other: 22050 * 4 = 88200.
  put32(22050);
  put32(22050 * 4);
  put16(4);
  put16(16);
  bytes += "data";
  put32(dataSize);
  bytes.append(dataSize, '\0');
  return bytes;
}

// Counts the channels the mixer stopped or finished (a restart stops the channel first).
std::atomic<int> channelsDone{0};
// SDL_mixer may call this from its audio thread while a test reads the counter, hence the atomic.
void CountChannelDone(int) { ++channelsDone; }

class SoundSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFile(folder.File("long.wav"), WaveBytes(3000));
    test::WriteFile(folder.File("short.wav"), WaveBytes(30));
    sound.InitSound();
    ASSERT_TRUE(sound.SoundAvailable());
    Mix_ChannelFinished(CountChannelDone);
    // The counter is shared by the whole program, so each test has to start it from zero.
    channelsDone = 0;
  }
  // This runs before the fixture's members are destroyed, so channels ended by that are no longer
  // counted.
  void TearDown() override { Mix_ChannelFinished(nullptr); }

  // Polls until the slot falls silent, and gives up with false after ten seconds so that a stuck
  // channel fails the test instead of hanging it.
  bool WaitUntilSilent(int slot) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (sound.SlotPlaying(slot)) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  test::TempFolder folder;
  Sound sound{3};
};

TEST_F(SoundSlots, ASlotStillSoundingIsNotRestarted) {
  sound.LoadWave(0, folder.File("long.wav"));
  sound.PlayWave(0, false);
  ASSERT_TRUE(sound.SlotPlaying(0));
  sound.PlayWave(0, false);
  sound.PlayWave(0, false);
  EXPECT_TRUE(sound.SlotPlaying(0));
  // A restarted slot would also report that it is playing; only the count tells the two apart,
  // since a restart ends the channel first.
  EXPECT_EQ(channelsDone, 0);
}

TEST_F(SoundSlots, DifferentSlotsSoundTogether) {
  sound.LoadWave(0, folder.File("long.wav"));
  sound.LoadWave(2, folder.File("long.wav"));
  sound.PlayWave(0, false);
  sound.PlayWave(2, false);
  EXPECT_TRUE(sound.SlotPlaying(0));
  EXPECT_FALSE(sound.SlotPlaying(1));
  EXPECT_TRUE(sound.SlotPlaying(2));
  EXPECT_EQ(channelsDone, 0);
}

TEST_F(SoundSlots, AFinishedSlotPlaysAgain) {
  sound.LoadWave(1, folder.File("short.wav"));
  sound.PlayWave(1, false);
  ASSERT_TRUE(WaitUntilSilent(1));
  // The wave ran out by itself, which counts as one finished channel.
  EXPECT_EQ(channelsDone, 1);
  sound.PlayWave(1, false);
  EXPECT_TRUE(sound.SlotPlaying(1));
}

TEST_F(SoundSlots, ALoopingSlotGoesOn) {
  sound.LoadWave(1, folder.File("short.wav"));
  sound.PlayWave(1, true);
  // More than six times the 30 ms wave, so only a looping slot can still be sounding.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(sound.SlotPlaying(1));
  sound.ReleaseWave(1);
  EXPECT_FALSE(sound.SlotPlaying(1));
}

TEST_F(SoundSlots, MutedStopsWhatSoundsAndStartsNothingUntilUnmuted) {
  sound.LoadWave(0, folder.File("long.wav"));
  sound.LoadWave(1, folder.File("long.wav"));
  // Looping, so the slot cannot fall silent by itself and only the muting explains the check
  // below.
  sound.PlayWave(0, true);
  sound.SetMuted(true);
  EXPECT_FALSE(sound.SlotPlaying(0));
  sound.PlayWave(1, false);
  EXPECT_FALSE(sound.SlotPlaying(1));
  sound.SetMuted(false);
  sound.PlayWave(1, false);
  EXPECT_TRUE(sound.SlotPlaying(1));
}

// The volume asked, clamped, on every channel: those playing now and those started later.
TEST_F(SoundSlots, TheVolumeReachesEveryChannelNowAndLater) {
  struct Case {
    int Asked;
    int Kept;
    int Mixer;  // of MIX_MAX_VOLUME, 128
  };
  // The mixer's value is the kept percentage of 128, rounded: 10 gives 12.8 and so 13. Requests
  // outside 0 to 100 are clamped first.
  const Case cases[] = {{100, 100, 128}, {50, 50, 64}, {10, 10, 13}, {0, 0, 0}, {-20, 0, 0}, {140, 100, 128}};
  sound.LoadWave(0, folder.File("long.wav"));
  sound.LoadWave(1, folder.File("long.wav"));
  sound.PlayWave(0, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Asked);
    // Slot 1 still sounds from the round before, and PlayWave leaves a sounding slot alone.
    // Releasing and reloading it makes the PlayWave below a real start.
    sound.ReleaseWave(1);
    sound.LoadWave(1, folder.File("long.wav"));
    // 128 / 3 is 42, which no case expects, so a volume left untouched cannot pass.
    Mix_Volume(1, MIX_MAX_VOLUME / 3);  // as some other caller may have left it
    sound.SetVolume(c.Asked);
    EXPECT_EQ(sound.Volume(), c.Kept);
    // A volume of -1 only asks for the current one. These checks rely on slot n playing on mixer
    // channel n.
    EXPECT_EQ(Mix_Volume(0, -1), c.Mixer) << "the slot playing";
    // Spoiled again after SetVolume, so the last check passes only if PlayWave sets the volume
    // itself.
    Mix_Volume(1, MIX_MAX_VOLUME / 3);
    sound.PlayWave(1, false);
    EXPECT_EQ(Mix_Volume(1, -1), c.Mixer) << "a slot started afterwards";
  }
}

TEST_F(SoundSlots, EmptyAndUnknownSlotsDoNothing) {
  sound.PlayWave(0, false);
  sound.PlayWave(-1, false);
  // The slots are 0 to 2, so 3 is the first one past the end. Playing it is ignored, while loading
  // it throws.
  sound.PlayWave(3, false);
  EXPECT_FALSE(sound.SlotPlaying(0));
  EXPECT_FALSE(sound.SlotPlaying(3));
  EXPECT_THROW(sound.LoadWave(3, folder.File("short.wav")), std::out_of_range);
}

TEST(SoundWithoutDevice, PlaysSilently) {
  const char* const before = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = before != nullptr ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Sound sound(2);
  sound.InitSound();
  // Restored before the first check so that later tests find their driver again; a variable that
  // was not set is removed, not left empty.
  if (before != nullptr) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");

  EXPECT_FALSE(sound.SoundAvailable());
  sound.LoadWave(0, "no-such-folder/SHUFFLE.WAV");  // not even looked at
  sound.PlayWave(0, false);
  EXPECT_FALSE(sound.SlotPlaying(0));
}

TEST(Sound, AMissingWaveIsAFatalErrorWhenSoundIsAvailable) {
  Sound sound(1);
  sound.InitSound();
  if (!sound.SoundAvailable()) GTEST_SKIP() << "no audio driver, not even the dummy one";
  EXPECT_TRUE(test::FatalMessageOf([&] { sound.LoadWave(0, "no-such-folder/SHUFFLE.WAV"); })
                  .starts_with("Error in function LoadWave() \r\nError Number: 2\r\n"));
  sound.Close();
}

// The device opened on a thread of its own: silent until it is done, then every slot
// that was read plays as one loaded with LoadWave.
TEST(SoundInBackground, GainsItsWavesOnceOpened) {
  test::TempFolder folder;
  test::WriteFile(folder.File("long.wav"), WaveBytes(3000));
  Sound sound(2);
  // The file is read here on the calling thread, before OpenInBackground is entered.
  sound.OpenInBackground({Sound::ReadWave(1, folder.File("long.wav"))});
  // Has to come before the checks, as until then the device may still be opening.
  sound.FinishOpening();
  ASSERT_TRUE(sound.SoundAvailable());
  sound.PlayWave(1, false);
  EXPECT_TRUE(sound.SlotPlaying(1));
  sound.PlayWave(0, false);  // never read: stays empty
  EXPECT_FALSE(sound.SlotPlaying(0));
  sound.Close();
  EXPECT_FALSE(sound.SoundAvailable());
}

TEST(SoundInBackground, AWaveThatCannotBeReadOrDecodedIsAFatalError) {
  EXPECT_TRUE(test::FatalMessageOf([] { Sound::ReadWave(0, "no-such-folder/SHUFFLE.WAV"); })
                  .starts_with("Error in function LoadWave() \r\nError Number: 2\r\n"));
  Sound sound(1);
  // Six bytes, too few for even a RIFF header. The error is expected from FinishOpening; one
  // thrown here would not be caught by FatalMessageOf.
  sound.OpenInBackground({Sound::WaveBytes{0, "DAMAGED.WAV", {'R', 'I', 'F', 'F', 1, 2}}});
  const std::string message = test::FatalMessageOf([&] { sound.FinishOpening(); });
  // No error is excused only when there is no device; with one available, the checks below fail.
  if (message == "(no fatal error)" && !sound.SoundAvailable()) GTEST_SKIP() << "no audio driver";
  EXPECT_TRUE(message.starts_with("Error in function LoadWave() ")) << message;
  EXPECT_NE(message.find("DAMAGED.WAV"), std::string::npos) << message;
  sound.Close();
}

}  // namespace
}  // namespace vuzla
