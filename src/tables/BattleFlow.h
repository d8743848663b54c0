#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class ResultScreen;
class AttackResolver;
class InfoPanel;
class HeroAI;
class UnitHooks;
class UnitAnimator;
class PanelTaps;
class SkillMarks;
class BoardTouch;
class BattleBar;
class SystemCore;
class SpArr;
struct BattlePanel;

// The battle flow (Sysinfo::battleFlow): what every part of a battle shares, the board
// and the turns alike. Its parts are made by BattleParts, above both; the flow itself
// only holds them, so that the board reads the battle's state without seeing the turns.
class BattleFlow {
public:
    std::shared_ptr<InfoPanel> infoPanel;
    std::shared_ptr<BattlePanel> extraPanel1;  // a SidePanel: selling the shown unit
    std::shared_ptr<BattlePanel> extraPanel2;  // a SidePanel: the recovery item on the shown monster
    std::shared_ptr<SkillMarks> skillView;  // a SkillView
    // True from the press of the end-turn button until the player's next turn begins.
    bool enemyTurn = false;
    // Made anew by every battle start and resume.
    std::shared_ptr<HeroAI> heroAI;
    // True once the battle's result is showing; a settled battle changes no more.
    bool battleOver = false;
    std::shared_ptr<UnitHooks> unitHooks;
    std::shared_ptr<UnitAnimator> unitAnimator;
    std::shared_ptr<ResultScreen> resultScreen;
    std::shared_ptr<AttackResolver> attackResolver;
    // The worth of the heroes killed in this battle: what the default gem prize is made of.
    double prizeBasis = 0;
    std::shared_ptr<PanelTaps> panelInput;  // a PanelInput
    // Raised by every battle start and leave. A deferred step (BattleTimer) keeps the
    // value it was made under and does nothing once it differs.
    std::uint64_t battleGeneration = 0;

    // The player's fingers on the field and on the battle bar.
    std::shared_ptr<BoardTouch> boardTouch;
    std::shared_ptr<BattleBar> battleBar;

    // A new battle, or a saved one resumed, begins: nothing of the last one goes on.
    // `killedWorth` is what a resumed battle had already won.
    void beginBattle(double killedWorth = 0);
    // The battle is left for the menu: its deferred steps stop.
    void endBattle() { ++battleGeneration; }
    // The battle's sounds play through this system object while it lasts.
    void soundThrough(const std::shared_ptr<SystemCore>& system) { system_ = system; }
    // The sound an effect burst names.
    void PlaySound(SpArr& sparr, const std::string& sound);
    // A hero has fallen for good.
    void countHeroKill(double worth) { prizeBasis += worth; }

private:
    std::weak_ptr<SystemCore> system_;
};

}  // namespace game
