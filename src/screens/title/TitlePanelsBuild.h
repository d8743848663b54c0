#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The title screen's two small panels: the rank panel, last of the menu screens, a
// plate with a text between a title and a row of buttons; and the get-app panel.
class TitlePanelsBuild {
public:
    // Makes "rankstage", hidden, in the menu layer `parent`, and fills it.
    static void buildRank(const BuildContext& context, const std::string& parent);
    // Starts with the backdrop and the standard frame.
    static void buildGetApp(const BuildContext& context, const std::string& layer);
};

}  // namespace game
