#include "screens/progress/RelicScreen.h"

#include <algorithm>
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

namespace game {

using core::Value;

namespace {

constexpr const char* kPictures[rule::relicCount] = {
    "image100", "image110", "image101", "image111", "image102", "image112", "image103", "image113",
    "image104", "image114", "image105", "image106", "image107", "image108", "image109"};

Value encodedList(const BigInt& codec, const std::array<int, rule::relicCount>& numbers) {
    Value list = Value::array();
    for (int n : numbers) list.push(codec.TakeButton(n));
    return list;
}

double whole(double value) { return std::trunc(value); }

}  // namespace

RelicScreen::RelicScreen() {
    const BigInt codec;
    relicPictures = Value::array();
    for (const char* picture : kPictures) relicPictures.push(Value(picture));
    relicMaxLevels = encodedList(codec, rule::relicMaxLevels);
    relicFactor = encodedList(codec, rule::relicFactor);
}

void RelicScreen::raiseRelic(Sysinfo& sysinfo, int pick, bool rederive) {
    const BigInt& codec = *sysinfo.codec;
    PlayerDataWriter copies(sysinfo);
    const Value level = sysinfo.playerData.get(PlayerDataLayout::relicLevels).get(pick);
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
        if (codec.reduce(maximum, level) > 0) below.push_back(static_cast<int>(i));
    }
    return below;
}

void RelicScreen::applyRelics(Sysinfo& sysinfo) {
    const BigInt& codec = *sysinfo.codec;
    const Value levels = sysinfo.playerData.get(PlayerDataLayout::relicLevels);
    // A longer saved list names no further relics.
    const std::size_t relics = std::min<std::size_t>(levels.length(), RelicBonuses::kRelics);
    for (std::size_t i = 0; i < relics; ++i) {
        double level = whole(codec.ButtontoUse(levels.get(i)));
        const double maximum = whole(codec.ButtontoUse(relicMaxLevels.get(i)));
        if (level > maximum) {
            level = maximum;
            PlayerDataWriter copies(sysinfo);
            copies.write(PlayerDataLayout::relicLevels, static_cast<int>(i), relicMaxLevels.get(i).deepCopy());
            copies.save();
        }
        if (level == 0) continue;
        RelicBonuses::add(sysinfo, static_cast<int>(i), codec.multiply(level, relicFactor.get(i)));
    }
}

}  // namespace game
