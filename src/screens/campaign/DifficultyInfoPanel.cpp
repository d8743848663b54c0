#include "screens/campaign/DifficultyInfoPanel.h"

#include "basedata/UnitSlot.h"
#include "tables/Img.h"
#include "tables/ScreenStack.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/NumberWidgets.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

// The card's numbers overlap their glyphs by this many design pixels.
constexpr double kOverlap = 2;

void writeLine(Img& img, Sysinfo& sysinfo, const std::string& layer, int line, const core::Value& value,
               bool raised) {
    sysinfo.numbers->writeNumber(value, img, sysinfo, layer + "num" + std::to_string(line),
                                 NumberWidgets::kFourGlyphs, kOverlap, raised ? "g" : "w");
}

}  // namespace

void DifficultyInfoPanel::setstage(SpArr& spArr, Sysinfo& sysinfo, Img& img, const core::Value& record,
                                   const std::string& layer) {
    using S = UnitSlot;
    sysinfo.system->screens().show(spArr, layer);
    const std::string picture = record.get(S::texture).toText();
    sysinfo.images->setPicture(img, sysinfo, layer + "type", picture);
    // The name picture's key is the boss picture's key plus "n": "mob100" leads to "mob100n".
    sysinfo.images->setPicture(img, sysinfo, layer + "name", picture + "n");
    writeLine(img, sysinfo, layer, 0, record.get(S::hp), false);
    // A range of 1 gives 29 + 1 = 30 and so the label "info230".
    const auto attackLabel = kAttackLabelBase + record.get(S::range).toInteger();
    sysinfo.images->setPicture(img, sysinfo, layer + "icon3", "info2" + std::to_string(attackLabel));
    writeLine(img, sysinfo, layer, 3, record.get(S::attack), record.get(S::attackRaised).isTruthy());
    writeLine(img, sysinfo, layer, 1, record.get(S::defence), record.get(S::defenceRaised).isTruthy());
    writeLine(img, sysinfo, layer, 4, record.get(S::critChance), record.get(S::critRaised).isTruthy());
    // Icons 2 and 5 get fixed labels here, replacing those the card was built with.
    sysinfo.images->setPicture(img, sysinfo, layer + "icon2", "info229");
    writeLine(img, sysinfo, layer, 2, record.get(S::shield), false);
    sysinfo.images->setPicture(img, sysinfo, layer + "icon5", "info254");
    writeLine(img, sysinfo, layer, 5, record.get(S::actionsPerTurn), false);
}

}  // namespace game
