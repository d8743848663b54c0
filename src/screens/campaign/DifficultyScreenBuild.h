#pragma once

#include <string>

#include "ui/BuildContext.h"
#include "ui/PanelElements.h"

namespace game {

// The story difficulty screen with its boss card on top.
class DifficultyScreenBuild {
public:
    static void build(const BuildContext& context, const std::string& parent);

    // What both difficulty screens open with: their hidden layer, the backdrop and the
    // box of the top section, which holds the boss card. Returns the reference line F.
    static int openScreen(const BuildContext& context, const std::string& layer, const std::string& parent);

    // The rows both difficulty screens share, at the same places: six boss slots
    // (`heroPrefix` 0-5), each with its frame (`heroPrefix` + "bg"), and three
    // difficulty frames and names (`difficultyPrefix` + "button" / "name", 0-2), made
    // slot by slot.
    static void buildChoices(const PanelElements& screen, const std::string& heroPrefix,
                             const std::string& difficultyPrefix);
};

}  // namespace game
