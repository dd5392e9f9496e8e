#pragma once
// The eleven sound effects, synthesised: card flips, capture chimes, the bonus capture's
// fanfare, the shuffle and the three jingles. All are 16-bit stereo PCM at 22050 samples per second.

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace vuzla::resgen {

inline constexpr int SampleRate = 22050;

struct StereoSound {
    std::vector<float> left, right;  // equal lengths, full scale at +-1
};

struct SoundRecipe {
    std::string_view fileName;  // in res/sounds/
    StereoSound (*make)();
};

StereoSound CardFlip();
StereoSound CardFlip2();
StereoSound CardFlip3();
StereoSound Sign1();
StereoSound Sign2();
StereoSound Sign3();
StereoSound Shuffle();
StereoSound Intro();
StereoSound WinGame();
StereoSound LoseGame();
StereoSound Bonus();

inline constexpr std::array<SoundRecipe, 11> SoundRecipes = {{
    {"CARD_FLIP.WAV", CardFlip},
    {"CARD_FLIP2.WAV", CardFlip2},
    {"CARD_FLIP3.WAV", CardFlip3},
    {"SIGN1.WAV", Sign1},
    {"SIGN2.WAV", Sign2},
    {"SIGN3.WAV", Sign3},
    {"SHUFFLE.WAV", Shuffle},
    {"INTRO.WAV", Intro},
    {"WIN_GAME.WAV", WinGame},
    {"LOSE_GAME.WAV", LoseGame},
    {"BONUS.WAV", Bonus},
}};

// Sets the level (the loudest sample at -3 dBFS at most, so nothing clips, and dense sounds
// no louder on average than sparse ones) and fades both ends, so that no sound starts or
// stops with a click.
void Finish(StereoSound& sound);

// Writes a RIFF wave file: PCM, 2 channels, 22050 Hz, 16 bits (dithered), creating folders.
void WriteWave(const StereoSound& sound, const std::filesystem::path& file);

}  // namespace vuzla::resgen
