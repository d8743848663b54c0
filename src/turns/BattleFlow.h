#pragma once

#include <cstdint>
#include <memory>

namespace game {

class ResultScreen;
class AttackResolver;
class InfoPanel;
class HeroAI;
class UnitHooks;
class UnitAnimator;
class PanelInput;
class SkillView;
struct BattlePanel;

// The battle flow (Sysinfo::battleFlow): what every part of a battle shares. It holds the
// result screen from the start, since the end of the boot and the title's logo gift
// hand the progress over through it before any battle has been fought.
class BattleFlow {
public:
    BattleFlow();
    ~BattleFlow();

    std::shared_ptr<InfoPanel> infoPanel;
    std::shared_ptr<BattlePanel> extraPanel1;
    std::shared_ptr<BattlePanel> extraPanel2;  // the recovery panel over the information panel
    std::shared_ptr<SkillView> skillView;
    // True from the press of the end-turn button until the player's next turn begins.
    bool enemyTurn = false;
    std::shared_ptr<HeroAI> heroAI;
    // True once the battle's result is showing; a settled battle changes no more.
    bool battleOver = false;
    std::shared_ptr<UnitHooks> unitHooks;
    std::shared_ptr<UnitAnimator> unitAnimator;
    std::shared_ptr<ResultScreen> resultScreen;
    std::shared_ptr<AttackResolver> attackResolver;
    // The worth of the heroes killed in this battle: what the default gem prize is made of.
    double prizeBasis = 0;
    std::shared_ptr<PanelInput> panelInput;
    // Raised by every battle start and leave. A deferred step (BattleTimer) keeps the
    // value it was made under and does nothing once it differs.
    std::uint64_t battleGeneration = 0;

    // A new battle, or a saved one resumed, begins: nothing of the last one goes on.
    // `killedWorth` is what a resumed battle had already won.
    void beginBattle(double killedWorth = 0);
    // The battle is left for the menu: its deferred steps stop.
    void endBattle() { ++battleGeneration; }
    // A hero has fallen for good.
    void countHeroKill(double worth) { prizeBasis += worth; }
};

}  // namespace game
