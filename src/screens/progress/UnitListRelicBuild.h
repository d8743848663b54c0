#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The unit list and, above it, the relic screen; both open from the floor screens
// and draw over them.
class UnitListRelicBuild {
public:
    static void build(const BuildContext& context, const std::string& parent);
};

}  // namespace game
