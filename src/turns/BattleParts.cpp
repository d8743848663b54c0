/*
 * Fills a new BattleFlow with its parts, and clears what one battle would otherwise hand to the
 * next. newFlow makes the whole set, while beginAnew replaces only the heroes' AI and resets the
 * panels and the skill view in place.
 */
#include "turns/BattleParts.h"

#include "board/AttackResolver.h"
#include "board/InfoPanel.h"
#include "heroes/HeroAI.h"
#include "screens/progress/ResultScreen.h"
#include "tables/BattleFlow.h"
#include "turns/BattleBar.h"
#include "turns/BattleHooks.h"
#include "turns/BoardTouch.h"
#include "turns/PanelInput.h"
#include "turns/SidePanel.h"
#include "turns/SkillView.h"
#include "board/UnitAnimator.h"

namespace game {

std::shared_ptr<BattleFlow> BattleParts::newFlow() {
    auto flow = std::make_shared<BattleFlow>();
    flow->infoPanel = std::make_shared<InfoPanel>();
    // Both extra panels have to be SidePanels, because closePanels casts them without a check at
    // run time.
    flow->extraPanel1 = std::make_shared<SidePanel>("UIsellstage", "sellyes");
    flow->extraPanel2 = std::make_shared<SidePanel>("UIhuifustage", "huifuyes", "UIhuifustagebuy");
    flow->skillView = std::make_shared<SkillView>();
    flow->heroAI = std::make_shared<HeroAI>();
    flow->unitHooks = std::make_shared<BattleHooks>();
    flow->unitAnimator = std::make_shared<UnitAnimator>();
    flow->resultScreen = std::make_shared<ResultScreen>();
    flow->attackResolver = std::make_shared<AttackResolver>();
    flow->panelInput = std::make_shared<PanelInput>();
    flow->boardTouch = std::make_shared<BoardTouch>();
    flow->battleBar = std::make_shared<BattleBar>();
    return flow;
}

void BattleParts::beginAnew(BattleFlow& flow) {
    // A new object takes the old one's place, so code that kept the earlier pointer would go on
    // using the last battle's AI; read it from the flow each time.
    flow.heroAI = std::make_shared<HeroAI>();
    closePanels(flow);
    flow.skillView->disarm();
    // A hide request still pending from the last battle would otherwise carry over into this one.
    flow.skillView->skillHideRequested = false;
}

void BattleParts::closePanels(BattleFlow& flow) {
    flow.infoPanel->dismiss();
    for (const auto& panel : {flow.extraPanel1, flow.extraPanel2}) std::static_pointer_cast<SidePanel>(panel)->close();
}

}  // namespace game
