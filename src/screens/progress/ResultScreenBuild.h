#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The result screen that closes every battle. The game-screen step makes it last,
// above the board, the bar and the battle panels. Every part but the backdrop
// stands from the frame's top F; parts that replace one another share a place.
class ResultScreenBuild {
public:
    static constexpr const char* kLayer = "winfailstage";

    // Rows below F: the box caption, the unlocked unit's name and the gem amount;
    // the defeat tip; the box; the revealed prize and the unlocked unit's picture.
    static constexpr int kCaptionRow = 66;
    static constexpr int kFailTipRow = 63;
    static constexpr int kBoxRow = 96;
    static constexpr int kPrizeRow = 101;
    static constexpr int kGemsAcross = 200;
    static constexpr int kGemsRow = 68;

    static void build(const BuildContext& context, const std::string& parent);
};

}  // namespace game
