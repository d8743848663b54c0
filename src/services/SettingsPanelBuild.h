#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The settings panel and its option buttons, which sit on a sub-layer the settings
// screen moves between its menu and battle places. Its three switches start from the
// stored sound, effect and action-effect settings.
class SettingsPanelBuild {
public:
    // Fills the panel `layer` and makes "showsettingstage" in it.
    static void build(const BuildContext& context, const std::string& layer);
};

}  // namespace game
