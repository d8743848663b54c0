#pragma once

#include <string>
#include <string_view>

namespace platform {

// Stand-in sounds for files that do not exist yet, as WAV files in memory (mono,
// 16 bit, 22050 Hz): a short plucked tone for an effect, a soft tone followed by a
// rest for a music track, so a looping track is not a constant beep. Each path gets
// its own pitch, so two missing sounds can be told apart by ear.
class ToneGenerator {
public:
    static constexpr int kSampleRate = 22050;

    static std::string effect(std::string_view path);
    static std::string music(std::string_view path);

    // A note of a pentatonic scale over two octaves from A3, chosen by the path.
    static double pitchFor(std::string_view path);

private:
    static std::string wav(double frequency, double toneSeconds, double totalSeconds, double attackSeconds,
                           double peak);
};

}  // namespace platform
