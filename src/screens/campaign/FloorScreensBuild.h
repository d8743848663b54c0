#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The two floor screens: the encounter and challenge list first, then the story
// floors above it.
class FloorScreensBuild {
public:
    static void build(const BuildContext& context, const std::string& parent);
};

}  // namespace game
