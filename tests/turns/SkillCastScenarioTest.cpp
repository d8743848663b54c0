#include "turns/SavedBattleGame.h"

#include <set>
#include <string>

#include "basedata/UnitSlot.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "turns/RunStateBuilder.h"

namespace game::test {
namespace {

// Floor 1 renewed with its first recruit brought within the warden's reach; the player
// chooses the warden, then its shadow bolt on the skill panel, then the recruit.
class SkillCastScenarioTest : public SavedBattleGame {
protected:
    // The first tile in the unit's range that nothing stands on and that is not rock.
    int freeTileInRange(const Value& battle, const Value& unit) {
        std::set<int> taken;
        for (int list : {UnitKind::mob, UnitKind::hero, UnitKind::building, UnitKind::heroBuilding, UnitKind::neutral}) {
            const Value units = battle.get(list);
            for (std::size_t i = 0; i < units.length(); ++i) {
                if (units.get(i).isArray()) taken.insert(static_cast<int>(units.get(i).get(UnitKey::site).toInteger()));
            }
        }
        const int site = static_cast<int>(unit.get(UnitKey::site).toInteger());
        for (int tile : sysinfo.data->tilesInRange(sysinfo, site, unit.get(UnitSlot::range))) {
            if (!taken.contains(tile) && battle.get(RS::tiles).get(tile).toInteger() < 500) return tile;
        }
        return -1;
    }
};

TEST_F(SkillCastScenarioTest, TheWardensShadowBoltStrikesTheChosenRecruit) {
    Value saved = RunStateBuilder(sysinfo).build(0, 0, 0);
    const Value warden = saved.get(UnitKind::mob).get(0);
    ASSERT_TRUE(warden.get(UnitSlot::activeSkills).get(0).isArray()) << "the warden knows its first skill";
    const Value recruit = saved.get(UnitKind::hero).get(0);
    const int tile = freeTileInRange(saved, warden);
    ASSERT_GE(tile, 0);
    recruit.set(UnitKey::site, tile);
    const BigInt& codec = *sysinfo.codec;
    const double hpBefore = codec.ButtontoUse(recruit.get(UnitSlot::hp));
    const std::string move = "move" + std::to_string(tile);

    const double strength = codec.ButtontoUse(warden.get(95).get(1));
    ASSERT_LT(strength, hpBefore) << "the recruit outlives the bolt, so its pips can show it";
    const std::string lastPip = "herohp0num" + std::to_string(static_cast<int>(hpBefore) - 1);
    // The recruit's last HP pip empties, and the warden's first action pip is spent;
    // the turn's end saves what the bolt did.
    playWithSave(saved, "tap mobstage0\nframes 40\nexpect view UIinfostage visible 1\ntap uiskill0\nframes 5\n"
                        "expect view " + move + " tex \"image056\"\nexpect view " + lastPip + " tex \"icon017\"\n"
                        "tap " + move + "\nframes 60\nexpect view " + lastPip + " tex \"icon016\"\n"
                        "expect view mobaction0num0 tex \"icon019\"\ntap UIinfostageclose\nframes 10\n"
                        "tap uiend\nframes 300\n");
    ASSERT_TRUE(battleShown()) << battleLine;
    EXPECT_EQ(gameLog().find("error"), std::string::npos) << gameLog();
    const Value after = stored.get(SavedBattle::kKey);
    ASSERT_TRUE(after.isArray()) << gameLog();
    EXPECT_EQ(codec.ButtontoUse(after.get(UnitKind::hero).get(0).get(UnitSlot::hp)), hpBefore - strength);
    EXPECT_EQ(codec.ButtontoUse(warden.get(95).get(0)), 1) << "a first skill costs one action point";
}

}  // namespace
}  // namespace game::test
