#pragma once

#include <memory>

namespace game {

class BattleFlow;

// The parts of a battle that the battle flow holds, all made with it: start-up hands the
// progress to the result screen before any battle has been fought.
class BattleParts {
public:
    static std::shared_ptr<BattleFlow> newFlow();
    // What a battle that begins makes its own: a heroes' AI, so that a long heroes'
    // phase of the last battle slows nothing here, and no panel nor chosen skill of
    // the last battle.
    static void beginAnew(BattleFlow& flow);
    // The information panel, whether it rests or slides, and the selling and recovery
    // panels, both made by newFlow as side panels, closed at once and with no sound, so
    // that no screen of the battle is left on the stack.
    static void closePanels(BattleFlow& flow);
};

}  // namespace game
