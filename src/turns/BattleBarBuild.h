#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The battle's bars over the board, on "uistage": the top bar with the turn label, the
// level number, the battle's gold and the two currencies; the bottom bar with the
// settings, shop and end-of-turn buttons that BattleBar hooks. Made right after the
// game field, so the bars draw over the board and its tips.
class BattleBarBuild {
public:
    static void build(const BuildContext& context, const std::string& parent);
};

}  // namespace game
