#include "boot/PlayerDataBackup.h"

#include "boot/ErrorReporter.h"
#include "core/ValueJson.h"
#include "data/PlayerDataLayout.h"
#include "platform/store/Store.h"

namespace game {

using core::Value;

namespace {

constexpr const char* kPlayData = "playdata";
constexpr std::size_t kShownChars = 160;  // of a bad value, in its report

std::string excerpt(const Value& value) {
    std::string text = core::ValueJson::write(value).text;
    if (text.size() > kShownChars) text = text.substr(0, kShownChars) + "...";
    return text;
}

}  // namespace

bool PlayerDataBackup::isUsable(const Value& playdata) {
    if (!playdata.isArray()) return false;
    for (int sub = 0; sub < static_cast<int>(PlayerDataLayout::subArrays); ++sub) {
        const Value entry = playdata.get(sub);
        const bool madeByTheUpgrade = sub == PlayerDataLayout::challengePrizes && !entry.isPresent();
        if (!entry.isArray() && !madeByTheUpgrade) return false;
    }
    return true;
}

void PlayerDataBackup::restoreIfLost(const ErrorReporter& errors) {
    const Value mine = main_.data().get(kPlayData);
    if (isUsable(mine)) return;
    if (mine.isPresent()) {
        main_.data().set(kAsideKey, mine);
        errors.reportError("the saved player data cannot be used; it is kept as '" + std::string(kAsideKey) +
                           "': " + excerpt(mine));
    }
    const Value copy = backup_.data().get(kPlayData);
    if (isUsable(copy)) {
        main_.data().set(kPlayData, copy.deepCopy());
        main_.data().set("gamedata", Value());
    } else if (mine.isPresent()) {
        main_.data().set(kPlayData, Value());
    } else {
        return;
    }
    main_.flush();
    main_.close();
}

void PlayerDataBackup::mirror() {
    const Value mine = main_.data().get(kPlayData);
    if (!isUsable(mine) || mine == backup_.data().get(kPlayData)) return;
    backup_.data().set(kPlayData, mine.deepCopy());
    backup_.flush();
    backup_.close();
}

}  // namespace game
