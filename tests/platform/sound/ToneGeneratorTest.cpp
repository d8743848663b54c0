/*
 * Checks generated WAV data byte by byte, reading the header fields at their fixed offsets and
 * then the 16-bit samples, and checks that different sound names spread over several pitches.
 */
#include "platform/sound/ToneGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

using platform::ToneGenerator;

namespace {

// Goes from the highest byte down, so the bytes 2C 01 give 1 * 256 + 44 = 300. The cast to
// unsigned char keeps a byte of 80 or more from sign-extending over the higher bits. The caller
// keeps at + size within the string.
std::uint32_t readLittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

TEST(ToneGeneratorTest, MakesAWellFormedMonoPcmFileThatIsNotSilent) {
    for (const std::string& wav : {ToneGenerator::effect("res/sound/click.mp3"), ToneGenerator::music("bgm.mp3")}) {
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        // The RIFF size leaves out its own tag and length field, 8 bytes together.
        EXPECT_EQ(readLittleEndian(wav, 4, 4), wav.size() - 8);
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(readLittleEndian(wav, 22, 2), 1u);  // mono
        EXPECT_EQ(readLittleEndian(wav, 24, 4), static_cast<std::uint32_t>(ToneGenerator::kSampleRate));
        EXPECT_EQ(readLittleEndian(wav, 40, 4), wav.size() - 44);
        int loudest = 0;
        for (std::size_t at = 44; at + 1 < wav.size(); at += 2) {
            // The cast to int16_t restores the sign: FFFE reads as 65534 and becomes -2.
            loudest = std::max(loudest, std::abs(static_cast<std::int16_t>(readLittleEndian(wav, at, 2))));
        }
        EXPECT_GT(loudest, 3000);
    }
    // An effect is short; a track's tone is followed by a rest.
    EXPECT_LT(ToneGenerator::effect("x").size(), 44u + ToneGenerator::kSampleRate);
    const std::string track = ToneGenerator::music("x");
    EXPECT_EQ(readLittleEndian(track, track.size() - 2, 2), 0u);
}

TEST(ToneGeneratorTest, TheGamesSoundsGetSeveralPitches) {
    std::set<double> pitches;
    for (const char* name : {"res/sound/click.mp3", "res/sound/open.mp3", "res/sound/get.mp3", "res/sound/down.mp3",
                             "res/sound/error.mp3", "res/sound/win.mp3", "res/sound/fail.mp3", "res/sound/atk3.mp3"}) {
        const double pitch = ToneGenerator::pitchFor(name);
        EXPECT_GE(pitch, 220.0);
        EXPECT_LT(pitch, 880.0);
        // The set drops equal pitches, so its size counts the different ones.
        pitches.insert(pitch);
    }
    EXPECT_GE(pitches.size(), 4u);
}
