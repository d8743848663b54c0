/*
 * Builds a complete WAV file in a string: the path's hash picks a pitch, effect or music picks the
 * lengths and loudness, and wav writes the header and then the samples one by one. Nothing is
 * stored between calls.
 */
#include "platform/sound/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace platform {

namespace {

// Lowest byte first, as WAV wants it: 22050 (0x5622) in 4 bytes gives 22 56 00 00.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

double ToneGenerator::pitchFor(std::string_view path) {
    static constexpr int kSemitones[] = {0, 2, 4, 7, 9};  // a major pentatonic scale
    // A step from 0 to 9: the remainder by 5 picks the note, the quotient the octave. Step 7 gives
    // 4 + 12 = 16 semitones, about 554 Hz.
    const std::size_t step = std::hash<std::string_view>{}(path) % 10;
    const int semitone = kSemitones[step % 5] + 12 * static_cast<int>(step / 5);
    return 220.0 * std::pow(2.0, semitone / 12.0);
}

std::string ToneGenerator::effect(std::string_view path) {
    // An octave above the path's pitch; tone and total length are equal, so no rest follows.
    return wav(pitchFor(path) * 2, 0.18, 0.18, 0.005, 0.5);
}

std::string ToneGenerator::music(std::string_view path) {
    // A tone of 1.5 seconds, then 4.5 seconds of silence before a loop starts again.
    return wav(pitchFor(path), 1.5, 6.0, 0.4, 0.25);
}

// Needs 0 < attackSeconds < toneSeconds, as both the attack and the remainder are divisors, and a
// peak of at most 1 so that samples fit 16 bits.
std::string ToneGenerator::wav(double frequency, double toneSeconds, double totalSeconds, double attackSeconds,
                               double peak) {
    const auto samples = static_cast<std::uint32_t>(totalSeconds * kSampleRate);
    const std::uint32_t dataBytes = samples * 2;
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the data.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);              // format chunk size
    putLittleEndian(out, 1, 2);               // PCM
    putLittleEndian(out, 1, 2);               // mono
    putLittleEndian(out, kSampleRate, 4);
    putLittleEndian(out, kSampleRate * 2, 4);  // bytes a second
    putLittleEndian(out, 2, 2);               // bytes a frame
    putLittleEndian(out, 16, 2);              // bits a sample
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double envelope = 0;
        if (t < toneSeconds) {
            // Rise over the attack, then fall away to silence at the tone's end.
            const double rise = std::min(1.0, t / attackSeconds);
            // Stays 1 during the attack, then drops evenly to 0. For music at 0.95 s it is 1 -
            // 0.55 / 1.1 = 0.5, squared to an envelope of 0.25.
            const double fall = 1.0 - (t - std::min(t, attackSeconds)) / (toneSeconds - attackSeconds);
            envelope = rise * fall * fall;
        }
        const double value = peak * envelope * std::sin(2 * std::numbers::pi * frequency * t);
        putLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))), 2);
    }
    return out;
}

}  // namespace platform
