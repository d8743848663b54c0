#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The battle's information panel with its sub-layers, and the recovery, sell and
// skill panels beside it. The game-screen step makes it after the bar, so it draws
// over the bar. Every part stands in design pixels below its panel's top, the top
// of the panel's backdrop.
class InfoPanelBuild {
public:
    static constexpr int kBuildSlots = 5;
    static constexpr int kSkillButtons = 4;
    // The build slots and skill buttons stand this far apart across.
    static constexpr int kSlotPitch = 57;
    // The stat icons and numbers: two columns of three rows.
    static constexpr int kStats = 6;
    static constexpr int kStatRowPitch = 18;

    static void build(const BuildContext& context, const std::string& parent);
};

}  // namespace game
