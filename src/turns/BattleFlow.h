#pragma once

#include <memory>

namespace game {

class ResultScreen;
class AttackResolver;
class InfoPanel;
class UnitHooks;
class UnitAnimator;
class PanelInput;
struct BattlePanel;

// The battle flow (Sysinfo slot 8). It holds the result screen from the start, since
// the end of the boot and the title's logo gift hand the progress over through it
// before any battle has been fought.
class BattleFlow {
public:
    BattleFlow();
    ~BattleFlow();

    std::shared_ptr<ResultScreen> resultScreen;
    std::shared_ptr<AttackResolver> attackResolver;
    std::shared_ptr<InfoPanel> infoPanel;
    std::shared_ptr<UnitHooks> unitHooks;
    std::shared_ptr<UnitAnimator> unitAnimator;
    std::shared_ptr<PanelInput> panelInput;
    std::shared_ptr<BattlePanel> extraPanel2;  // the recovery panel over the information panel

    // True once the battle's result is showing; a settled battle changes no more.
    bool battleOver = false;
    // Raised by every battle start. A deferred step keeps the value it was made under
    // and does nothing once a newer battle has begun.
    int battleGeneration = 0;
};

}  // namespace game
