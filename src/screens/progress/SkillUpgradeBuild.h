#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The skill-upgrade panel of one unit and the reset confirmation above it.
class SkillUpgradeBuild {
public:
    static constexpr int kTracks = 4;
    // The skill rows start this far below F, one every kRowPitch design pixels.
    static constexpr int kFirstRow = 100;
    static constexpr int kRowPitch = 58;

    // The unit's picture, name, six values, four skill rows, reset and close. The
    // unit pictures are stand-ins until the panel first shows a unit.
    static void buildSkillUpgrade(const BuildContext& context, const std::string& layer);
    // One title and question for both resets: a single unit's and every unit's.
    static void buildReset(const BuildContext& context, const std::string& layer);
};

}  // namespace game
