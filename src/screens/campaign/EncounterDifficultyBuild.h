#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The encounter and challenge difficulty screen, with its mini-map and its boss
// card on top.
class EncounterDifficultyBuild {
public:
    static void build(const BuildContext& context, const std::string& parent);
};

}  // namespace game
