#pragma once

#include <string>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The boss card of the two difficulty screens (the menu flow holds the one instance):
// the selected boss's picture, name and six battle values. Each screen has its own
// card layer, and every element's key is that layer's key and a part name.
class DifficultyInfoPanel {
public:
    // The label of the attack by range: "info2" followed by this plus the range.
    static constexpr int kAttackLabelBase = 29;

    // Shows the card layer and fills it from `record`, a boss's run-time record (a
    // copy: the card never writes into it).
    void setstage(SpArr& spArr, Sysinfo& sysinfo, Img& img, const core::Value& record,
                  const std::string& layer = "diffinfostage");
};

}  // namespace game
