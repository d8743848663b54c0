#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The treasure box's panel: two lines, the caption (box name, prize names and the
// currency amount) over the picture line (the box, the relic and the prize's picture).
class TreasureBoxBuild {
public:
    static void build(const BuildContext& context, const std::string& layer);
};

}  // namespace game
