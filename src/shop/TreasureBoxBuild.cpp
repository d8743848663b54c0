/*
 * Lays out the treasure box's panel in one pass: the backdrop, the frame, then the elements placed
 * on that frame.
 */
#include "shop/TreasureBoxBuild.h"

#include "ui/PanelElements.h"
#include "ui/PanelPattern.h"

namespace game {

namespace {

// The box counts its places from 34 below F.
constexpr int kBoxBase = 34;

}  // namespace

void TreasureBoxBuild::build(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    panel.backdrop();
    const PanelElements box(context, layer, panel.frame(layer + "bg2", "image029", "center-40", kBoxBase));
    box.picture({layer + "bg3", "info360", "center", -25});
    box.picture({layer + "bg5", "image072", "center", 67});
    box.button({"Boxbox", "image063", "image063", "", "center", 102});
    // The caption, both prize names and the amount share the places 69 to 74, so they cannot all
    // show together; TreasureBox::reset and openBox choose which are visible.
    box.picture({"Boxboxname", "info228", "center", 69});
    box.picture({layer + "bg7", "image006", "center", 264});
    box.picture({"Boxshengwu", "image101", "center", 107});
    box.number({"Boxgetzuan", 200, 74});
    box.picture({"Boxget", "mob001n", "center", 71});
    box.picture({"Boxget2", "image169n", "center", 71});
    // The prize pictures named here are replaced by setUpPrize before a good or unit is revealed.
    box.picture({"Boxgettype", "mob001", "center", 106});
    box.button({layer + "close", PanelPattern::kConfirmFace, PanelPattern::kPressed, PanelPattern::kConfirmMiddle,
                "center", 276});
}

}  // namespace game
