/*
 * Fills the information panel for one thing, named by an index and a kind string. One call of fill
 * clears what the last thing left, finds the record, then draws the lower area, the data rows, and
 * the head picture and name. The record is read out of the run state for things on the board and
 * out of the data tables for options and types, and it passes through the drawing methods as a
 * value. Layers are shown or hidden through the sprite table, single parts through the image
 * table. Several kinds share the same layers and buttons, so each path sets their visibility
 * itself, and the later steps rely on the order of the earlier ones.
 */
#include "board/InfoPanelContents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "board/InfoPanel.h"
#include "tables/Img.h"
#include "tables/LevelCode.h"
#include "tables/RunStateLayout.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "platform/store/Store.h"
#include "tables/BattleFlow.h"
#include "tables/BattlePanel.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

namespace {

// These two counts equal those InfoPanelBuild declares. The parts are looked up by names that end
// in the slot number, so a count raised here alone would ask for parts the panel was not built
// with.
constexpr int kBuildSlots = 5;
constexpr int kSkillButtons = 4;
constexpr int kOverlap = 2;
// A hint stands this far left of and above its anchor, in design pixels.
constexpr double kHintLeft = 23;
constexpr double kHintAbove = 50;
constexpr PopupMotion kHintMotion{30, 120, 0, 0, 0, -0.5, 1};

// The kinds that get the building icons and the income number in the data rows. The remaining
// kinds that reach those rows, such as "showmob", "mob" and "hero", count as units and show a
// shield there.
bool isBuildingKind(const std::string& kind) {
    return kind == "buildbuild" || kind == "build" || kind == "showbuild" || kind == "herobuilding" ||
           kind == "neutralbuilding";
}

// The array test comes first, so an empty entry is never asked for a field. The drawing methods
// build texture names from this field, which is why a record without one counts as nothing to
// show.
bool hasPicture(const core::Value& record) { return record.isArray() && record.get(UnitSlot::texture).isDefined(); }

}  // namespace

InfoPanelContents::InfoPanelContents(Img& img, Sysinfo& sysinfo, SpArr& sparr, InfoPanel& panel, std::string layer)
    : img_(img), sysinfo_(sysinfo), sparr_(sparr), panel_(panel), layer_(std::move(layer)) {}

// A reset has to come before the record is taken: takeRecord sets the shown indices and highlights
// that the reset clears. The recovery button is hidden and its panel asked to close for every
// kind; only drawSkills brings the button back. A kind that takeRecord does not know throws after
// these first steps, so the panel may then be partly changed.
void InfoPanelContents::fill(int index, const std::string& kind, bool reset) {
    if (reset) {
        sysinfo_.board->showTiles(sparr_, sysinfo_, img_);
        panel_.clearShown();
    }
    core::Value record;
    // Only a "showmob" call that finds a record sets this again, so after any other call no
    // monster counts as shown.
    panel_.shownUnit = -1;
    showPart("uihuifu", false);
    sysinfo_.battleFlow->extraPanel2->closeRequested = true;
    if (kind == "deadhero") {
        record = drawGrave(index);
    } else {
        showLayer("UIHeroinfostage", false);
        showPart("uifuhuo", false);
        showLayer("UIdeadinfostage", false);
        record = takeRecord(index, kind);
        if (hasPicture(record)) {
            drawLowerArea(kind, record);
            // This must follow drawLowerArea, which hides the skill layer for a building. The sell
            // button needs that layer, so drawBuildingSell shows it again.
            if (kind == "showbuild") drawBuildingSell(record);
            drawDataRows(kind, record);
        }
    }
    // An empty record, as an empty monster entry gives, leaves the picture and name as they were.
    if (hasPicture(record)) {
        const std::string stem = record.get(UnitSlot::texture).asText();
        // A neutral building as the board shows it.
        if (kind == "neutralbuilding") {
            sysinfo_.images->setPicture(img_, sysinfo_, layer_ + "type", stem, BoardUnits::kNeutralLook);
        } else {
            picture(layer_ + "type", stem);
        }
        // The name is a picture too, found by a suffix on the record's texture: "build001" gives
        // "build001n".
        picture(layer_ + "name", stem + "n");
    }
}

// What the kind names, read where it lives (the panel changes no record), with the shown
// indices and highlights that go with it.
core::Value InfoPanelContents::takeRecord(int index, const std::string& kind) {
    BoardUnits& board = *sysinfo_.board;
    const DataManager& data = *sysinfo_.data;
    if (kind == "showmob") {
        panel_.shownBuilding = -1;
        panel_.shownMobOption = -1;
        const core::Value entry = sysinfo_.runState.get(UnitKind::mob).get(index);
        // An empty entry is quiet here, while the other board kinds throw through unitEntry. The
        // indices are already cleared at this point, and the reach of no monster is drawn.
        if (!hasPicture(entry)) return {};
        board.showTiles(sparr_, sysinfo_, img_, index, "showmob");
        panel_.shownUnit = index;
        return entry;
    }
    if (kind == "showbuild") {
        // Read first, because unitEntry throws on an empty entry; the highlights and the shown
        // building then stay as they were.
        const core::Value record = unitEntry(UnitKind::building, index);
        board.showTiles(sparr_, sysinfo_, img_, index, "showbuild");
        panel_.shownBuilding = index;
        panel_.shownMobOption = -1;
        if (onTeachingLevel()) hint("uibuildstage0type", "info252", "firstteach1b");
        return record;
    }
    if (kind == "mob") {
        // An option belongs to the building already shown, so the highlights take that building's
        // index, not the option's. For the same reason shownBuilding is kept here and in the next
        // case.
        board.showTiles(sparr_, sysinfo_, img_, panel_.shownBuilding, "mob");
        panel_.shownMobOption = index;
        return data.mobs.get(index);
    }
    if (kind == "buildbuild") {
        board.showTiles(sparr_, sysinfo_, img_, panel_.shownBuilding, "buildbuild");
        panel_.shownBuildOption = index;
        // Here the index is the id as a build list holds it, which counts buildings from
        // firstBuildingId: firstBuildingId + 2 reads entry 2. The kind "build" below passes the
        // plain entry number instead.
        return data.builds.get(index - UnitSlot::firstBuildingId);
    }
    panel_.shownBuilding = -1;
    panel_.shownMobOption = -1;
    if (kind == "build") return data.builds.get(index);
    const int list = kind == "hero"              ? UnitKind::hero
                     : kind == "herobuilding"    ? UnitKind::heroBuilding
                     : kind == "neutralbuilding" ? UnitKind::neutral
                                                 : -1;
    // Tested before the list number is used, so an unknown kind never reads the run state with -1.
    if (list < 0) throw core::GameError("the information panel shows no kind '" + kind + "'");
    const core::Value record = unitEntry(list, index);
    drawEnemy(record);
    return record;
}

// A live unit's record; an entry that holds none is the caller's fault.
core::Value InfoPanelContents::unitEntry(int list, int index) const {
    const core::Value entry = sysinfo_.runState.get(list).get(index);
    if (!hasPicture(entry)) {
        throw core::GameError("no unit to show at " + std::to_string(list) + "/" + std::to_string(index));
    }
    return entry;
}

core::Value InfoPanelContents::drawGrave(int index) {
    // The grave has no data rows, build list or skills. fill skips the methods that would set
    // these layers for a grave, so they are hidden here.
    for (const char* hidden : {"UIHeroinfostage", "UIdatainfostage", "UIbuildstage", "UIskillstage"}) {
        showLayer(hidden, false);
    }
    showLayer("UIdeadinfostage", true);
    showPart("uifuhuo", true);
    const core::Value record = sysinfo_.data->deepCopy(unitEntry(UnitKind::grave, index));
    const double items =
        decode(sysinfo_.playerData.get(PlayerDataLayout::shop).get(PlayerDataLayout::reviveItem));
    // With no revive item left, the message appears, the button is disabled and a red 0 is
    // written; with 2 left, the button works and a white 2 is written.
    const bool canRevive = items > 0;
    if (!canRevive) sysinfo_.system->showMessage(sparr_, sysinfo_, img_, "info272");
    enable("uifuhuo", canRevive);
    number("UIdeadinfostagenum", items, canRevive ? "w" : "r");
    panel_.shownGrave = index;
    return record;
}

// Reached for heroes, hero buildings and neutral buildings. fill has hidden this layer just
// before, so it stays visible only for these kinds.
void InfoPanelContents::drawEnemy(const core::Value& record) {
    showLayer("UIHeroinfostage", true);
    picture("UIHeroinfostageinfo", record.get(UnitSlot::texture).asText() + "n1");
}

// Exactly one of three states results: the build list, the skill buttons, or neither. A building
// whose record has no list falls into the last one, and so do options and enemies.
void InfoPanelContents::drawLowerArea(const std::string& kind, const core::Value& record) {
    const core::Value buildList = record.get(UnitSlot::buildMenu);
    if ((kind == "build" || kind == "showbuild") && buildList.isArray()) {
        drawBuildList(buildList);
    } else if (kind == "showmob") {
        drawSkills(record);
    } else {
        showLayer("UIbuildstage", false);
        showLayer("UIskillstage", false);
    }
}

// Option s always stands in slot s: a locked option leaves its slot empty.
void InfoPanelContents::drawBuildList(const core::Value& list) {
    showLayer("UIbuildstage", true);
    showLayer("UIskillstage", false);
    const DataManager& data = *sysinfo_.data;
    const double gold = decode(sysinfo_.runState.get(RunStateLayout::record).get(BattleRecord::gold));
    for (int s = 0; s < kBuildSlots; ++s) {
        const std::string slot = "uibuildstage" + std::to_string(s);
        // Slots past the end of the list are hidden too, or they would keep the options of the
        // building shown before.
        if (static_cast<std::size_t>(s) >= list.length()) {
            showLayer(slot, false);
            continue;
        }
        const auto id = static_cast<int>(list.get(s).toInteger());
        const bool building = id >= UnitSlot::firstBuildingId;
        // One list mixes monsters and buildings. An id below firstBuildingId is a monster's entry
        // number as it stands; from there up it is a building's, with the offset taken off. The
        // same entry number then reads the player's unlock list.
        const int entry = building ? id - UnitSlot::firstBuildingId : id;
        const core::Value option = (building ? data.builds : data.mobs).get(entry);
        const core::Value unlocked =
            sysinfo_.playerData.get(building ? PlayerDataLayout::buildings : PlayerDataLayout::monsters);
        // An id that names no record is left out like a locked one.
        const bool shown = hasPicture(option) && unlocked.isArray() && unlocked.get(entry).isPresent();
        showLayer(slot, shown);
        if (!shown) continue;
        const double cost = decode(option.get(UnitSlot::price));
        // White means affordable, and exact gold is enough: 50 gold against a cost of 50 leaves 0
        // and stays white, while 49 turns it red. The colour only informs; the slot is shown
        // either way.
        number(slot + "cost", cost, sysinfo_.codec->reduce(gold, cost) >= 0 ? "w" : "r");
        picture(slot + "type", option.get(UnitSlot::texture).asText());
    }
}

void InfoPanelContents::drawSkills(const core::Value& record) {
    showLayer("UIbuildstage", false);
    showLayer("UIskillstage", true);
    showPart("uihuifu", true);
    showPart("uisell", true);
    // A record that names a grave building is the boss's. Its sell button stays visible but
    // disabled, and the sell hint is held back for a monster that can be sold.
    const bool boss = record.get(UnitSlot::graveBuilding).isTruthy();
    enable("uisell", !boss);
    if (!boss) hint("uisell", "info298", "sell");

    const core::Value state = record.get(UnitKey::state);
    // A record without status counters counts as free. Stun disables every skill button but leaves
    // selling and recovery alone.
    const bool free = !state.isArray() || state.get(UnitKey::stun).toNumber() == UnitKey::stunFree;
    const core::Value skills = record.get(UnitSlot::activeSkills);
    const std::size_t count = skills.isArray() ? skills.length() : 0;
    const std::string stem = record.get(UnitSlot::texture).asText();
    for (int s = 0; s < kSkillButtons; ++s) {
        const std::string button = "uiskill" + std::to_string(s);
        const bool shown = static_cast<std::size_t>(s) < count;
        showPart(button, shown);
        if (!shown) continue;
        // The first element of the pair picks the button's picture, the second is the id that is
        // checked against the skills switched off in challenges.
        const core::Value pair = skills.get(s);
        picture(button + "buttonup", stem + "s" + pair.get(0).toText());
        const bool offHere =
            onChallengeLevel() && UnitSlot::offInChallenges(static_cast<int>(pair.get(1).toInteger()));
        enable(button, free && !offHere);
    }
    if (count > 0 && onTeachingLevel()) hint("uiskill0", "info297", "firstteach1c");
    if (!free) sysinfo_.system->showMessage(sparr_, sysinfo_, img_, "info263", layer_);
}

// A building that can be replaced offers the sell button, with or without a build list.
void InfoPanelContents::drawBuildingSell(const core::Value& record) {
    if (!record.get(UnitSlot::successor).isPresent()) {
        showPart("uisell", false);
        return;
    }
    showLayer("UIskillstage", true);
    showPart("uisell", true);
    enable("uisell", true);
    // The sell button shares its layer with the skill buttons, so a monster's skills would show
    // again beside a building if they were not hidden one by one.
    for (int s = 0; s < kSkillButtons; ++s) showPart("uiskill" + std::to_string(s), false);
}

void InfoPanelContents::drawDataRows(const std::string& kind, const core::Value& record) {
    showLayer("UIdatainfostage", true);
    const bool building = isBuildingKind(kind);
    // A raised value is written in green, any other in white, by a flag slot that stands beside
    // the value in the record.
    const auto green = [&](int flagSlot) { return record.get(flagSlot).isTruthy() ? "g" : "w"; };
    // Attack zero means the thing does not attack. It then gets its own icon in place of a range
    // icon, and its critical chance is written as 0 whatever the record holds.
    const bool attacks = decode(record.get(UnitSlot::attack)) != 0;

    number(layer_ + "num0", decode(record.get(UnitSlot::hp)));
    picture(layer_ + "icon1", building ? "info383" : "info233");
    number(layer_ + "num1", decode(record.get(UnitSlot::defence)), green(UnitSlot::defenceRaised));
    picture(layer_ + "icon2", building ? "info238" : "info229");
    // The third number depends on the kind: a shield for a unit, the income for a building, and
    // dashes for a building without an income field.
    if (!building) {
        number(layer_ + "num2", decode(record.get(UnitSlot::shield)));
    } else if (record.get(UnitSlot::income).isPresent()) {
        number(layer_ + "num2", decode(record.get(UnitSlot::income)));
    } else {
        number(layer_ + "num2", core::Value("--"));
    }
    const auto range = record.get(UnitSlot::range).toInteger();
    // The range picks the picture by number: range 1 gives 29 + 1 and so "info230", range 3 gives
    // "info232".
    picture(layer_ + "icon3", attacks ? "info2" + std::to_string(29 + range) : "info296");
    number(layer_ + "num3", decode(record.get(UnitSlot::attack)), green(UnitSlot::attackRaised));
    if (attacks) {
        number(layer_ + "num4", decode(record.get(UnitSlot::critChance)), green(UnitSlot::critRaised));
    } else {
        number(layer_ + "num4", 0.0);
    }
    picture(layer_ + "icon5", "info254");
    const core::Value perTurn = record.get(UnitSlot::actionsPerTurn);
    // A neutral building shows 0 here even if its record holds a count, and a missing count also
    // shows 0 without being decoded.
    number(layer_ + "num5", kind == "neutralbuilding" || !perTurn.isTruthy() ? 0.0 : decode(perTurn));
}

void InfoPanelContents::hint(const std::string& anchor, const std::string& text, const std::string& flag) {
    platform::Store& store = *sysinfo_.system->store;
    if (!store.data().get(flag).isTruthy()) return;
    const platform::DisplayObject& at = img_.at(anchor);
    // The anchor's place is in screen pixels and the popup takes design pixels, so the scale is
    // divided out first: x 200 at scale 2 gives 100 - 23 = 77.
    const double x = at.x() / sysinfo_.scale - kHintLeft;
    const double y = at.y() / sysinfo_.scale - kHintAbove;
    ImageFactory& images = *sysinfo_.images;
    images.showPopup(sparr_, sysinfo_, "image074", x, y, kHintMotion, layer_);
    images.showPopup(sparr_, sysinfo_, text, x, y, kHintMotion, layer_);
    // The flag falls only after both popups are made, so a texture that throws leaves the hint to
    // come another time. The flush keeps it from showing again in a later session.
    store.data().set(flag, false);
    store.flush();
    store.close();
}

// The first floor, and the floor before it at the middle tier, teach the panel.
bool InfoPanelContents::onTeachingLevel() const {
    const core::Value record = sysinfo_.runState.get(RunStateLayout::record);
    const double level = record.get(BattleRecord::levelCode).toNumber();
    return level == 1 || (level == 0 && record.get(BattleRecord::tier).toNumber() == 1);
}

bool InfoPanelContents::onChallengeLevel() const {
    return sysinfo_.runState.get(RunStateLayout::record).get(BattleRecord::levelCode).toNumber() >= LevelCode::challengeBase;
}

void InfoPanelContents::showLayer(const std::string& key, bool shown) const { sparr_.at(key).setVisible(shown); }

void InfoPanelContents::showPart(const std::string& name, bool shown) const { img_.at(name).setVisible(shown); }

void InfoPanelContents::enable(const std::string& button, bool enabled) const {
    img_.as<platform::Button>(button).setEnabled(enabled);
}

// Texture names come from records, so the source's name check guards them.
void InfoPanelContents::picture(const std::string& name, const std::string& texture) const {
    sysinfo_.images->setPicture(img_, sysinfo_, name, texture);
}

// Shown numbers are whole: a fraction in a record shows its whole part.
void InfoPanelContents::number(const std::string& widget, double value, const std::string& colour) const {
    // Rounds toward zero, so 12.7 shows 12 and -3.5 shows -3. Wrapping the result in a Value picks
    // the other overload; a bare double would call this one again without end.
    number(widget, core::Value::number(std::trunc(value)), colour);
}

// Takes the value as it stands, which lets the data rows write text such as "--".
void InfoPanelContents::number(const std::string& widget, const core::Value& value, const std::string& colour) const {
    sysinfo_.numbers->writeNumber(value, img_, sysinfo_, widget, NumberWidgets::kFourGlyphs, kOverlap, colour);
}

// Numbers in records, gold and item counts are stored in the codec's form, so they pass through
// here before they are compared or shown.
double InfoPanelContents::decode(const core::Value& encoded) const { return sysinfo_.codec->ButtontoUse(encoded); }

}  // namespace game
