#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The version panel, the topmost layer of the scene: a plate with a text between a
// title and a row of three buttons. Made after the rank panel, it keeps the key
// "versiontext" both give their text.
class VersionPanelBuild {
public:
    // Fills the version panel `layer`, which the scene body made.
    static void build(const BuildContext& context, const std::string& layer);
};

}  // namespace game
