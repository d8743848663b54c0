/*
 * Draws one unit's numbers and four skills, sells skill levels for gems and resets them. Opening
 * draws the panel first and leaves the button handlers to the screen hooks; each handler carries
 * its own copy of which unit is shown. A purchase and a confirmed reset take the same path: check,
 * write the player data under one store hold, save, derive the unit records again and redraw from
 * them. In preview both stop before any write.
 */
#include "screens/progress/SkillUpgradePanel.h"

#include <cmath>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "platform/display/Button.h"
#include "platform/store/Store.h"
#include "screens/progress/SkillRefund.h"
#include "screens/progress/SkillTrack.h"
#include "screens/progress/UnitListScreen.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

constexpr double kOverlap = 2;
constexpr const char* kNoPrice = "--";
// Range r is labelled by the picture "info2" followed by the digits of 29 + r.
constexpr int kRangeLabelBase = 29;

// The record's numbers and the widgets that show them, in the order they are drawn.
struct ShownValue {
    const char* widget;
    int slot;
};
// Widgets 0 to 2 form the left column and 3 to 5 the right one, so this order draws the panel row
// by row.
constexpr ShownValue kValues[] = {{"num0", UnitSlot::hp},         {"num3", UnitSlot::attack},
                                  {"num1", UnitSlot::defence},    {"num4", UnitSlot::critChance},
                                  {"num2", UnitSlot::shield},     {"num5", UnitSlot::actionsPerTurn}};

void write(Sysinfo& sysinfo, Img& img, const std::string& key, const Value& value) {
    sysinfo.numbers->writeNumber(value, img, sysinfo, key, NumberWidgets::kFourGlyphs, kOverlap);
}

std::string skillKey(const char* part, int skill) { return part + std::to_string(skill); }

// Levels and maxima are cut to whole numbers, since a level also serves as an index into the price
// list.
double whole(const BigInt& codec, const Value& encoded) { return std::trunc(codec.ButtontoUse(encoded)); }

}  // namespace

void SkillUpgradePanel::refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, bool isBoss, bool preview,
                                bool refreshOnly, const std::string& layer) {
    const DataManager& data = *sysinfo.data;
    const BigInt& codec = *sysinfo.codec;
    ImageFactory& images = *sysinfo.images;
    write(sysinfo, img, layer + "zuannum", sysinfo.playerData.get(L::scalars).get(L::firstCurrency));
    // Base records are what a preview shows; the other pair holds the derived records, which is
    // why a purchase has to derive them again before it redraws.
    const Value records = preview ? (isBoss ? data.bossBase : data.mobBase) : (isBoss ? data.bosses : data.mobs);
    const Value record = data.deepCopy(records.get(index));
    const std::string picture = record.get(UnitSlot::texture).toText();
    if (!refreshOnly) {
        images.setPicture(img, sysinfo, layer + "type", picture);
        images.setPicture(img, sysinfo, layer + "name", picture + "n");
        const int range = static_cast<int>(record.get(UnitSlot::range).toInteger());
        // A range of 2 gives 29 + 2 = 31 and so the picture "info231".
        images.setPicture(img, sysinfo, layer + "icon3", "info2" + std::to_string(kRangeLabelBase + range));
    }
    for (const ShownValue& shown : kValues) write(sysinfo, img, layer + shown.widget, record.get(shown.slot));
    images.setPicture(img, sysinfo, layer + "icon2", "info229");
    images.setPicture(img, sysinfo, layer + "icon5", "info254");

    for (int skill = 0; skill < SkillTrack::kSkills; ++skill) {
        // For monster 13 the track may point at the companion entry, while the pictures below
        // still come from the unit's own record.
        const SkillTrack track = SkillTrack::of(sysinfo, index, isBoss, skill);
        const double level = preview ? 0 : whole(codec, track.level(sysinfo));
        const double maximum = whole(codec, track.maximum);
        const bool atMaximum = codec.reduce(maximum, level) < 1;
        // The price at index `level` buys the next level: at level 2 of 5 it is costs[2], which
        // leads to level 3. At the maximum there is nothing left to buy, so the list is not read
        // and the dashes stand in.
        const Value price = preview || atMaximum ? Value(kNoPrice) : track.costs.get(static_cast<int>(level));
        write(sysinfo, img, skillKey("upskillcost", skill), price);
        const std::string stepKey = skillKey("upskillinfonum", skill);
        // A skill whose step is zero has no gain to show. Visibility is set on each draw because
        // the same widget serves the next unit, which may have one.
        const bool hasStep = codec.ButtontoUse(track.step) != 0;
        spArr.at(stepKey).setVisible(hasStep);
        if (hasStep) write(sysinfo, img, stepKey, track.step);
        write(sysinfo, img, skillKey("upskilllv", skill), Value(level));
        if (!refreshOnly) {
            write(sysinfo, img, skillKey("upskilltotlv", skill), Value(maximum));
            // Picture names count skills from 1: for the texture "mob001", skill 0 uses
            // "mob001n1", "mob001p1" and "mob001i1".
            const std::string number = std::to_string(skill + 1);
            images.setPicture(img, sysinfo, skillKey("upskillname", skill), picture + "n" + number);
            images.setPicture(img, sysinfo, skillKey("upskillinfo", skill), picture + "p" + number);
            images.setPicture(img, sysinfo, skillKey("upskillinfoup", skill), picture + "i" + number);
        }
        // Preview leaves the buttons alone, as opening has already disabled them. In owned mode
        // this runs after each purchase too, so the button goes dead with the last level bought.
        if (!preview) img.as<platform::Button>(skillKey("upskill", skill)).setEnabled(!atMaximum);
    }
}

void SkillUpgradePanel::open(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, bool isBoss, bool preview,
                             const std::string& layer) {
    if (!hooks_.canOpen()) return;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    // The state left by the unit shown before is overwritten here. This has to come before the
    // refresh, which then disables the buttons of skills already at their maximum; the other way
    // round they would be enabled again.
    for (int skill = 0; skill < SkillTrack::kSkills; ++skill) {
        img.as<platform::Button>(skillKey("upskill", skill)).setEnabled(!preview);
    }
    img.as<platform::Button>(layer + "reset").setEnabled(!preview);
    refresh(spArr, sysinfo, img, index, isBoss, preview);
    // The handlers run long after this call has returned, so they capture the unit by value. The
    // tables are captured by reference and must outlive the hooks.
    const Shown unit{index, isBoss, preview, layer};
    hooks_.open(spArr, sysinfo, img, layer, [this, &spArr, &sysinfo, &img, unit] { hook(spArr, sysinfo, img, unit); });
    sysinfo.system->screens().onBack(layer, [this, &spArr, &sysinfo] {
        hooks_.close(spArr, sysinfo);
    });
}

void SkillUpgradePanel::hook(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Shown& unit) {
    for (int skill = 0; skill < SkillTrack::kSkills; ++skill) {
        hooks_.onPressed(img, skillKey("upskill", skill), [this, &spArr, &sysinfo, &img, unit, skill] {
            buySkillLevel(spArr, sysinfo, img, unit, skill);
        });
    }
    hooks_.onPressed(img, unit.layer + "close", [this, &spArr, &sysinfo] {
        hooks_.close(spArr, sysinfo);
    });
    hooks_.onPressed(img, unit.layer + "reset", [this, &spArr, &sysinfo, &img, unit] {
        openReset(spArr, sysinfo, img, unit.index, unit.isBoss, unit.preview);
    });
}

void SkillUpgradePanel::buySkillLevel(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Shown& unit, int skill) {
    if (unit.preview) return;
    const BigInt& codec = *sysinfo.codec;
    const SkillTrack track = SkillTrack::of(sysinfo, unit.index, unit.isBoss, skill);
    const double level = whole(codec, track.level(sysinfo));
    // The maximum is tested before the price is looked up, because a track at its maximum has no
    // next purchase.
    if (codec.reduce(whole(codec, track.maximum), level) < 1) return;
    const Value gems = sysinfo.playerData.get(L::scalars).get(L::firstCurrency);
    const double left = codec.reduce(gems, codec.ButtontoUse(track.costs.get(static_cast<int>(level))));
    // Gems equal to the price leave 0 and are enough; only a negative remainder refuses the
    // purchase, before anything is written.
    if (left < 0) {
        sysinfo.system->showMessage(spArr, sysinfo, img, "info215", unit.layer);
        return;
    }
    sysinfo.system->playSound(spArr, "res/sound/get.mp3");
    // The hold lasts until the function returns, so the gems and the level are both written while
    // it stands.
    const platform::Store::Hold oneWrite(*sysinfo.system->store);
    PlayerDataWriter copies(sysinfo);
    copies.write(L::scalars, L::firstCurrency, codec.TakeButton(Value(left)));
    copies.write(track.sub, track.entry, track.position,
                 codec.TakeButton(Value(codec.O0OO(level, rule::skillLevelStep))));
    copies.save();
    // The redraw reads the derived records, so without this step the panel would show the numbers
    // from before the purchase.
    sysinfo.data->deriveAll(sysinfo);
    // A purchase changes neither the unit's pictures nor the maxima, so the short redraw is
    // enough.
    refresh(spArr, sysinfo, img, unit.index, unit.isBoss, unit.preview, true, unit.layer);
    UnitListScreen::drawGems(img, sysinfo);
}

void SkillUpgradePanel::openReset(SpArr& spArr, Sysinfo& sysinfo, Img& img, int index, bool isBoss, bool preview,
                                  const std::string& layer) {
    const Shown unit{index, isBoss, preview, kLayer};
    confirmation_.open(spArr, sysinfo, img, [this, &spArr, &sysinfo, &img, unit] {
        return resetUnit(spArr, sysinfo, img, unit);
    }, layer);
}

// The result goes back to the confirmation that called this; false means that nothing was reset.
bool SkillUpgradePanel::resetUnit(SpArr& spArr, Sysinfo& sysinfo, Img& img, const Shown& unit) {
    if (unit.preview) return false;
    const platform::Store::Hold oneWrite(*sysinfo.system->store);
    PlayerDataWriter copies(sysinfo);
    double refund = SkillRefund::start();
    // The refund is summed from the stored levels and the lower levels are written in the same
    // call. On failure it has written nothing, so leaving here skips the credit and the save.
    if (!SkillRefund::takeBack(sysinfo, copies, unit.index, unit.isBoss, refund)) return false;
    // The gems are credited before the one save, so the lowered levels and their refund are saved
    // together.
    SkillRefund::credit(sysinfo, copies, refund);
    copies.save();
    UnitListScreen::drawGems(img, sysinfo);
    sysinfo.data->deriveAll(sysinfo);
    sysinfo.system->playSound(spArr, "res/sound/get.mp3");
    refresh(spArr, sysinfo, img, unit.index, unit.isBoss, unit.preview, false, unit.layer);
    return true;
}

}  // namespace game
