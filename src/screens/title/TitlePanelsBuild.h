#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The rank panel, last of the menu screens, and the version panel, the topmost
// layer of the scene: a plate with a text between a title and a row of buttons.
// Both give the key "versiontext" to their text; the version panel's, made later,
// keeps it, and the rank panel's text shows with its panel out of reach of the key.
class TitlePanelsBuild {
public:
    // Makes "rankstage", hidden, in the menu layer `parent`, and fills it.
    static void buildRank(const BuildContext& context, const std::string& parent);
    // Fills the version panel `layer`, which the scene body made.
    static void buildVersion(const BuildContext& context, const std::string& layer);
};

}  // namespace game
