#include "tools/resgen/Sounds.h"

#include "tools/resgen/Bytes.h"
#include "tools/resgen/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vuzla::resgen {

namespace {

constexpr double Tau = 2 * std::numbers::pi;

std::size_t Samples(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

StereoSound Silence(double seconds)
{
    return {std::vector<float>(Samples(seconds)), std::vector<float>(Samples(seconds))};
}

// Adds a mono voice at a start time, panned from -1 (left) to +1 (right).
void Mix(StereoSound& sound, const std::vector<double>& voice, double start, double pan)
{
    const std::size_t offset = Samples(start);
    const double left = std::sqrt((1 - pan) / 2), right = std::sqrt((1 + pan) / 2);
    for (std::size_t i = 0; i < voice.size() && offset + i < sound.left.size(); ++i) {
        sound.left[offset + i] += static_cast<float>(voice[i] * left);
        sound.right[offset + i] += static_cast<float>(voice[i] * right);
    }
}

// A noise burst: a quick attack, an exponential decay, coloured by a pair of one-pole
// filters (a low pass for body, a high pass to take away rumble).
std::vector<double> NoiseBurst(Random& random, double seconds, double lowPassHz, double highPassHz,
                               double decaySeconds)
{
    std::vector<double> voice(Samples(seconds));
    const double low = 1 - std::exp(-Tau * lowPassHz / SampleRate);
    const double high = std::exp(-Tau * highPassHz / SampleRate);
    double lowState = 0, highInput = 0, highState = 0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        lowState += low * (random.Signed() - lowState);
        highState = high * (highState + lowState - highInput);
        highInput = lowState;
        const double attack = std::min(1.0, t / 0.0015);
        voice[i] = highState * attack * std::exp(-t / decaySeconds);
    }
    return voice;
}

// A struck tone: harmonics (multiples of the pitch, with the given amplitudes) that die away,
// the higher ones sooner; detune adds a slow beat for warmth.
std::vector<double> Tone(double hz, double seconds, std::initializer_list<double> harmonics,
                         double decaySeconds, double attackSeconds = 0.004, double detune = 0)
{
    std::vector<double> voice(Samples(seconds));
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double value = 0;
        int n = 1;
        for (double amplitude : harmonics) {
            const double partialDecay = decaySeconds / (1 + 0.35 * (n - 1));
            value += amplitude * std::exp(-t / partialDecay) *
                     (std::sin(Tau * hz * n * t) + detune * std::sin(Tau * hz * n * (1.003) * t));
            ++n;
        }
        voice[i] = value * std::min(1.0, t / attackSeconds);
    }
    return voice;
}

// A held note with a gentle swell, slight vibrato and a soft release, for the jingles.
std::vector<double> Held(double hz, double seconds, std::initializer_list<double> harmonics,
                         double vibrato = 0.004)
{
    std::vector<double> voice(Samples(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        phase += Tau * hz * (1 + vibrato * std::sin(Tau * 5.5 * t) * std::min(1.0, t / 0.3)) /
                 SampleRate;
        double value = 0;
        int n = 1;
        for (double amplitude : harmonics)
            value += amplitude * std::sin(phase * n++);
        const double swell = std::min(1.0, t / 0.025);
        const double release = std::min(1.0, (seconds - t) / 0.08);
        voice[i] = value * swell * release * (0.85 + 0.15 * std::exp(-t / 0.15));
    }
    return voice;
}

double Note(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Note numbers relative to A4.
constexpr int E4 = -5, F4 = -4, Gb4 = -3, G4 = -2, C5 = 3, E5 = 7, G5 = 10, C6 = 15, D6 = 17,
              E6 = 19, G6 = 22;

StereoSound Finished(StereoSound sound)
{
    Finish(sound);
    return sound;
}

StereoSound Flip(std::uint64_t seed, double seconds, double lowPass, double decay,
                 std::initializer_list<double> taps)
{
    Random random(seed);
    StereoSound sound = Silence(seconds);
    double pan = -0.15;
    for (double tap : taps) {
        Mix(sound, NoiseBurst(random, seconds - tap, lowPass, 350, decay), tap, pan);
        pan = -pan;
    }
    return Finished(std::move(sound));
}

StereoSound Chime(std::initializer_list<int> notes, double spacing, double seconds)
{
    StereoSound sound = Silence(seconds);
    double start = 0, pan = -0.2;
    for (int note : notes) {
        Mix(sound, Tone(Note(note), seconds - start, {1.0, 0.25, 0.12, 0.05}, 0.22, 0.002, 0.3),
            start, pan);
        start += spacing;
        pan += 0.2;
    }
    return Finished(std::move(sound));
}

}  // namespace

void Finish(StereoSound& sound)
{
    double peak = 0, energy = 0;
    for (const auto* channel : {&sound.left, &sound.right})
        for (float sample : *channel) {
            peak = std::max(peak, static_cast<double>(std::abs(sample)));
            energy += static_cast<double>(sample) * sample;
        }
    if (peak == 0)
        return;
    // The peak at -3 dBFS, unless the sound is dense enough to be louder than the others:
    // then its average level is held at -16 dBFS.
    const double rms = std::sqrt(energy / (2.0 * static_cast<double>(sound.left.size())));
    const double gain = std::min(0.7079 / peak, 0.1585 / rms);
    const double fadeIn = 0.003 * SampleRate, fadeOut = 0.02 * SampleRate;
    const std::size_t length = sound.left.size();
    for (auto* channel : {&sound.left, &sound.right})
        for (std::size_t i = 0; i < length; ++i) {
            // Zero at the first and the last sample, full level in between.
            const auto fromStart = static_cast<double>(i), toEnd = static_cast<double>(length - 1 - i);
            const double envelope = std::min({1.0, fromStart / fadeIn, toEnd / fadeOut});
            (*channel)[i] = static_cast<float>((*channel)[i] * gain * envelope);
        }
}

StereoSound CardFlip()
{
    return Flip(0xf11b, 0.09, 5200, 0.016, {0.0});
}

StereoSound CardFlip2()
{
    return Flip(0xf12b, 0.12, 2600, 0.024, {0.0});
}

StereoSound CardFlip3()
{
    return Flip(0xf13b, 0.11, 4000, 0.010, {0.0, 0.028});
}

StereoSound Sign1()
{
    return Chime({E6, G6}, 0.07, 0.65);
}

StereoSound Sign2()
{
    return Chime({C6, E6, G6}, 0.05, 0.7);
}

StereoSound Sign3()
{
    return Chime({G5, D6}, 0.09, 0.7);
}

StereoSound Shuffle()
{
    // A riffle: the two halves of the pack fall card by card, left and right in turn, fastest
    // in the middle; the bridge at the end pushes them together.
    constexpr double Riffle = 0.85;
    Random random(0x5b0f);
    StereoSound sound = Silence(1.1);
    double t = 0.02;
    bool leftHalf = true;
    while (t < Riffle) {
        const double progress = t / Riffle;
        const double level = 0.5 + 0.5 * std::sin(std::numbers::pi * progress);
        const std::vector<double> tick = NoiseBurst(random, 0.012, 3800 + 1500 * random.Unit(), 700, 0.003);
        std::vector<double> scaled(tick.size());
        std::transform(tick.begin(), tick.end(), scaled.begin(), [&](double v) { return v * level; });
        Mix(sound, scaled, t, leftHalf ? -0.35 : 0.35);
        leftHalf = !leftHalf;
        t += 0.024 - 0.012 * std::sin(std::numbers::pi * progress) + 0.003 * random.Signed();
    }
    std::vector<double> bridge = NoiseBurst(random, 0.24, 1400, 120, 0.06);
    for (std::size_t i = 0; i < bridge.size(); ++i)
        bridge[i] *= 2.2 * std::min(1.0, static_cast<double>(i) / (0.05 * SampleRate));
    Mix(sound, bridge, Riffle, 0);
    return Finished(std::move(sound));
}

StereoSound Bonus()
{
    // A bright rising arpeggio over a held fifth: unlike the capture chimes, a win of its own.
    StereoSound sound = Silence(1.0);
    const int run[] = {C6, E6, G6, C6 + 12};
    double start = 0;
    double pan = -0.3;
    for (int note : run) {
        Mix(sound, Tone(Note(note), 1.0 - start, {1.0, 0.3, 0.15, 0.06}, 0.25, 0.002, 0.35), start, pan);
        start += 0.06;
        pan += 0.2;
    }
    Mix(sound, Held(Note(C5), 0.9, {1.0, 0.5, 0.2}), 0.02, 0.0);
    Mix(sound, Held(Note(G5), 0.9, {1.0, 0.4, 0.15}), 0.02, 0.0);
    return Finished(std::move(sound));
}

StereoSound Intro()
{
    // A bright rising arpeggio that settles on a chord: the next deal is coming.
    StereoSound sound = Silence(1.35);
    const std::initializer_list<double> pluck = {1.0, 0.4, 0.2, 0.08};
    const int melody[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        Mix(sound, Tone(Note(melody[i]), 1.35 - 0.11 * i, pluck, 0.35), 0.11 * i, -0.3 + 0.2 * i);
    for (int note : {C5, E5, G5})
        Mix(sound, Tone(Note(note), 0.85, pluck, 0.4, 0.01, 0.3), 0.5, 0.0);
    return Finished(std::move(sound));
}

StereoSound WinGame()
{
    // A fanfare: a quick triplet call, then a held major chord under the top note.
    StereoSound sound = Silence(2.2);
    const std::initializer_list<double> brass = {1.0, 0.6, 0.42, 0.3, 0.18, 0.1};
    const int call[] = {G4, C5, E5, G5, E5};
    const double at[] = {0.0, 0.13, 0.26, 0.39, 0.62};
    for (int i = 0; i < 5; ++i)
        Mix(sound, Held(Note(call[i]), 0.22, brass, 0), at[i], -0.2 + 0.1 * i);
    Mix(sound, Held(Note(C6), 1.35, brass), 0.8, 0.1);
    for (int note : {C5, E5, G5})
        Mix(sound, Held(Note(note), 1.35, {1.0, 0.4, 0.2}), 0.8, note == E5 ? -0.3 : 0.3);
    return Finished(std::move(sound));
}

StereoSound LoseGame()
{
    // A falling, sagging motif: three short notes and a long one that droops.
    StereoSound sound = Silence(1.9);
    const std::initializer_list<double> reed = {1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.12};
    const int motif[] = {G4, Gb4, F4};
    for (int i = 0; i < 3; ++i)
        Mix(sound, Held(Note(motif[i]), 0.3, reed, 0.002), 0.34 * i, 0.0);
    Mix(sound, Held(Note(E4), 0.85, reed, 0.012), 1.02, 0.0);
    return Finished(std::move(sound));
}

void WriteWave(const StereoSound& sound, const std::filesystem::path& file)
{
    constexpr int Channels = 2, BytesPerSample = 2;
    const auto frames = static_cast<std::uint32_t>(sound.left.size());
    const std::uint32_t dataBytes = frames * Channels * BytesPerSample;

    Bytes bytes;
    bytes.reserve(44 + dataBytes);
    AppendText(bytes, "RIFF");
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    AppendText(bytes, "WAVEfmt ");
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2);  // PCM
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * Channels * BytesPerSample, 4);
    AppendLittleEndian(bytes, Channels * BytesPerSample, 2);
    AppendLittleEndian(bytes, 8 * BytesPerSample, 2);
    AppendText(bytes, "data");
    AppendLittleEndian(bytes, dataBytes, 4);

    Random dither(0xd1e7);
    auto quantise = [&](float sample) {
        if (sample == 0)
            return std::int16_t{0};  // silence stays silent: both ends start and stop at zero
        const double scaled = sample * 32767.0 + dither.Triangular();
        return static_cast<std::int16_t>(std::clamp(std::lround(scaled), -32767l, 32767l));
    };
    for (std::uint32_t i = 0; i < frames; ++i)
        for (float sample : {sound.left[i], sound.right[i]})
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(quantise(sample)), 2);
    WriteFileBytes(bytes, file);
}

}  // namespace vuzla::resgen
