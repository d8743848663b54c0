#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The title screen: backdrop, logo, start buttons, the row under them and the corner
// buttons. The first menu screen, so every other one opens above it; the only one
// left showing after the build.
class TitleScreenBuild {
public:
    static void build(const BuildContext& context, const std::string& parent);
};

}  // namespace game
