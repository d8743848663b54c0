/*
 * Lays out the hidden layer on which a defeat, a win and the prize reveal share one frame. The
 * line that the frame returns is the origin of the panel elements, so the frame has to be made
 * before them. Nothing here picks an outcome: parts of different outcomes overlap until the code
 * that opens the screen shows the right ones.
 */
#include "screens/progress/ResultScreenBuild.h"

#include <initializer_list>

#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

void ResultScreenBuild::build(const BuildContext& context, const std::string& parent) {
    const std::string layer = kLayer;
    context.addLayer(layer, parent, BuildContext::Start::Hidden);
    PanelPattern pattern(context, layer);
    pattern.backdrop();
    const PanelElements panel(context, layer, pattern.frame(layer + "bg2"));

    pattern.centred(layer + "bg3", "info220", 7);
    pattern.centred(layer + "bg5", "image072", 61);
    panel.button({"winbox", "image063", "image063", "", "center", kBoxRow});
    panel.pictures(std::initializer_list<PanelPicture>{
        {"winboxname", "info228", "center", kCaptionRow},
        {"failtip", "info227", "center", kFailTipRow},
        {layer + "bg6", "image071", "center", 184},
        {"winboxtip", "info223", "center", 184},
        {"winstart", "image010", 180, 191},
        {"wingetbg", "image225", "center", 254},
        {"wingetbg2", "info306", "center", 254},
    });
    pattern.footBar(layer + "bg7", 298);
    panel.picture({"winshengwu", "image101", "center", kPrizeRow});
    panel.number({"wingetzuan", kGemsAcross, kGemsRow});
    // The unlocked unit's name takes the row of the box caption, so the two must not be visible
    // together.
    panel.pictures(std::initializer_list<PanelPicture>{
        {"winget", "mob001n", "center", kCaptionRow},
        {"wingettype", "mob001", "center", kPrizeRow},
    });
    pattern.confirmButton(layer + "close", "center", 310);
}

}  // namespace game
