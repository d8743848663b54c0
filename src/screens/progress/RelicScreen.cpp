/*
 * Keeps the relics' pictures and maximum levels, raises saved levels and draws the relic screen
 * from them. A relic is known by one index throughout: in the picture table, the maximum list, the
 * saved levels and the names of its tile. Levels and maximums stay encoded and are decoded through
 * the codec just before they are compared. Opening clears the selection, redraws all tiles and
 * then shows the layer; a later tap sets selectedSlot and calls showSelection alone.
 */
#include "screens/progress/RelicScreen.h"

#include <array>
#include <cmath>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "tables/Sysinfo.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "data/RelicBonuses.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;

namespace {

// The position is the relic's index in the saved levels, so reordering these would show players
// other relics than the ones they own.
constexpr const char* kPictures[rule::relicCount] = {
    "image100", "image110", "image101", "image111", "image102", "image112", "image103", "image113",
    "image104", "image114", "image105", "image106", "image107", "image108", "image109"};

Value encodedList(const BigInt& codec, const std::array<int, rule::relicCount>& numbers) {
    Value list = Value::array();
    for (int n : numbers) list.push(codec.TakeButton(n));
    return list;
}

double whole(double value) { return std::trunc(value); }

constexpr const char* kLockedRelic = "image116";
constexpr const char* kLockedPlate = "image053";
constexpr const char* kOwnedPlate = "image054";
constexpr const char* kDetails[] = {"shengwutype", "shengwuinfo", "shengwuname"};

}  // namespace

RelicScreen::RelicScreen() {
    // No registry is at hand here, so the maximums are encoded with a local codec; sysinfo.codec
    // decodes them later and has to read the same encoding.
    const BigInt codec;
    relicPictures = Value::array();
    for (const char* picture : kPictures) relicPictures.push(Value(picture));
    relicMaxLevels = encodedList(codec, rule::relicMaxLevels);
}

// Decodes the level, adds the step, encodes the sum and writes it back. The write comes before the
// derivation so that the tables are built from the new level. A caller passing false for rederive
// must expect a level above the maximum to stay until the next derivation.
void RelicScreen::raiseRelic(Sysinfo& sysinfo, int pick, bool rederive) {
    const BigInt& codec = *sysinfo.codec;
    PlayerDataWriter copies(sysinfo);
    const double level = RelicBonuses::levelInRange(codec, sysinfo.playerData.get(PlayerDataLayout::relicLevels).get(pick),
                                                    pick);
    copies.write(PlayerDataLayout::relicLevels, pick, codec.TakeButton(codec.O0OO(level, rule::relicStep)));
    copies.save();
    if (rederive) sysinfo.data->deriveAll(sysinfo);
}

std::vector<int> RelicScreen::relicsBelowMax(Sysinfo& sysinfo) const {
    const BigInt& codec = *sysinfo.codec;
    const Value levels = sysinfo.playerData.get(PlayerDataLayout::relicLevels);
    std::vector<int> below;
    for (std::size_t i = 0; i < levels.length(); ++i) {
        const double maximum = whole(codec.ButtontoUse(relicMaxLevels.get(i)));
        const double level = whole(codec.ButtontoUse(levels.get(i)));
        // With a maximum of 10, level 9 leaves 1 and is listed, while level 10 leaves 0 and is
        // not. A level saved above its maximum is left out too.
        if (codec.reduce(maximum, level) > 0) below.push_back(static_cast<int>(i));
    }
    return below;
}

void RelicScreen::showSelection(SpArr& /*spArr*/, Sysinfo& sysinfo, Img& img, const std::string& layer) {
    platform::DisplayObject& frame = img.at(layer + "choose");
    const bool selected = selectedSlot != -1;
    frame.setVisible(selected);
    for (const char* detail : kDetails) img.at(detail).setVisible(selected);
    // Stops here while selectedSlot is -1, which is neither a tile's number nor an index into
    // relicPictures.
    if (!selected) return;
    const platform::DisplayObject& tile = img.at("shengwu" + std::to_string(selectedSlot));
    frame.setX(tile.x());
    frame.setY(tile.y());
    const std::string picture = relicPictures.get(selectedSlot).toText();
    ImageFactory& images = *sysinfo.images;
    images.setPicture(img, sysinfo, "shengwuinfo", picture + "b");
    images.setPicture(img, sysinfo, "shengwuname", picture + "n");
    images.setPicture(img, sysinfo, "shengwutype", picture);
}

void RelicScreen::refresh(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    showSelection(spArr, sysinfo, img);
    const BigInt& codec = *sysinfo.codec;
    ImageFactory& images = *sysinfo.images;
    const Value levels = sysinfo.playerData.get(PlayerDataLayout::relicLevels);
    for (int relic = 0; relic < rule::relicCount; ++relic) {
        const std::string n = std::to_string(relic);
        const bool owned = whole(codec.ButtontoUse(levels.get(relic))) != 0;
        images.setPicture(img, sysinfo, "shengwu" + n, owned ? relicPictures.get(relic).toText() : kLockedRelic);
        images.setPicture(img, sysinfo, "shengwubg" + n, owned ? kOwnedPlate : kLockedPlate);
        spArr.at("shengwunum" + n).setVisible(owned);
        spArr.at("shengwutotnum" + n).setVisible(owned);
        // The numbers of a locked relic were hidden just above, so whatever digits they still hold
        // don't matter.
        if (!owned) continue;
        sysinfo.numbers->writeNumber(levels.get(relic), img, sysinfo, "shengwunum" + n, 1, 2);
        sysinfo.numbers->writeNumber(relicMaxLevels.get(relic), img, sysinfo, "shengwutotnum" + n, 1, 2);
    }
}

void RelicScreen::open(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer) {
    if (!hooks_.canOpen()) return;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    // Cleared before refresh, so that the frame and details of the last visit are hidden before
    // the layer comes in.
    selectedSlot = -1;
    refresh(spArr, sysinfo, img);
    // The handlers keep references to the screen and the tables, so all of these must outlive the
    // layer's bindings. Closing by button and by back key takes the same path through hooks_.
    hooks_.open(spArr, sysinfo, img, layer, [this, &spArr, &sysinfo, &img, layer] {
        hooks_.onPressed(img, layer + "close", [this, &spArr, &sysinfo] {
            hooks_.close(spArr, sysinfo);
        });
    });
    sysinfo.system->screens().onBack(layer, [this, &spArr, &sysinfo] {
        hooks_.close(spArr, sysinfo);
    });
}

}  // namespace game
