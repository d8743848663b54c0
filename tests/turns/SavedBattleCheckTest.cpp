#include "turns/BattleFixture.h"

#include <functional>

#include "basedata/UnitSlot.h"
#include "core/ValueJson.h"
#include "turns/RunStateBuilder.h"
#include "turns/SavedBattleCheck.h"
#include "turns/UnitEffects.h"

namespace game::test {
namespace {

class SavedBattleCheckTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        useStoryLayout(0, smallLevel());
        // The saved form, read back, as a restart of the game would see it.
        saved = core::ValueJson::read(core::ValueJson::write(RunStateBuilder(sysinfo).build(0, 1, 0)).text);
    }
public:
    std::string problem() const { return SavedBattleCheck(sysinfo).problem(saved); }
    Value unit(int list, int index) const { return saved.get(list).get(index); }

    Value saved;
};

TEST_F(SavedBattleCheckTest, BattleAsTheGameSavesItPasses) {
    EXPECT_EQ(problem(), "");
    saved.get(RS::heroes).set(3, -1);  // a removal under way, after a free entry
    EXPECT_EQ(problem(), "");
    saved.get(RS::record).set(BR::freeMonsters, 2);  // the count in its plain form
    saved.get(RS::heroes).get(0).set(UnitEffects::EffectSlot::cursed, Value::array({1, 2}));
    EXPECT_EQ(problem(), "");
}

TEST_F(SavedBattleCheckTest, EveryCorruptShapeIsRefused) {
    struct Case {
        const char* name;
        std::function<void(SavedBattleCheckTest&)> spoil;
        const char* reported;
    };
    const Case cases[] = {
        {"not a list", [](auto& t) { t.saved = Value::object(); }, "run state"},
        {"too short", [](auto& t) { t.saved.setLength(9); }, "run state"},
        {"unit list not a list", [](auto& t) { t.saved.set(RS::heroes, "x"); }, "list 1"},
        {"grave list missing", [](auto& t) { t.saved.set(RS::graves, Value()); }, "list 9"},
        {"record too short", [](auto& t) { t.unit(RS::heroes, 0).setLength(120); }, "record of 200"},
        {"entry of another kind", [](auto& t) { t.saved.get(RS::monsters).set(1, true); }, "list 0 entry 1"},
        {"site missing", [](auto& t) { t.unit(RS::heroes, 0).set(UnitKey::site, Value()); }, "no tile"},
        {"site off the board", [](auto& t) { t.unit(RS::heroes, 0).set(UnitKey::site, 357); }, "no tile"},
        {"site a fraction", [](auto& t) { t.unit(RS::heroes, 0).set(UnitKey::site, 50.5); }, "no tile"},
        {"site as text", [](auto& t) { t.unit(RS::heroes, 0).set(UnitKey::site, "50"); }, "no tile"},
        {"building on foreign ground", [](auto& t) { t.unit(RS::buildings, 0).set(UnitKey::site, 50); },
         "ground not its own"},
        {"hero building on neutral ground", [](auto& t) { t.unit(RS::heroBuildings, 0).set(UnitKey::site, 200); },
         "ground not its own"},
        {"monster on rock", [](auto& t) { t.unit(RS::monsters, 0).set(UnitKey::site, 0); }, "rock"},
        {"tiles too few", [](auto& t) { t.saved.get(RS::tiles).setLength(356); }, "tiles"},
        {"tile below the bands", [](auto& t) { t.saved.get(RS::tiles).set(9, 199); }, "tile 9"},
        {"tile beyond rock", [](auto& t) { t.saved.get(RS::tiles).set(9, 600); }, "tile 9"},
        {"tile a fraction", [](auto& t) { t.saved.get(RS::tiles).set(9, 200.5); }, "tile 9"},
        {"HP plain", [](auto& t) { t.unit(RS::heroes, 0).set(UnitSlot::hp, 4); }, "slot 1"},
        {"HP missing", [](auto& t) { t.unit(RS::heroes, 0).set(UnitSlot::hp, Value()); }, "HP"},
        {"encoded of seven", [](auto& t) { t.unit(RS::heroes, 0).get(UnitSlot::attack).setLength(7); }, "slot 7"},
        {"encoded with a stranger", [](auto& t) { t.unit(RS::monsters, 0).get(UnitSlot::worth).set(0, "?"); },
         "slot 55"},
        {"range 0", [](auto& t) { t.unit(RS::heroes, 0).set(UnitSlot::range, 0); }, "range"},
        {"range 4", [](auto& t) { t.unit(RS::heroes, 0).set(UnitSlot::range, 4); }, "range"},
        {"picture name a path", [](auto& t) { t.unit(RS::heroes, 0).set(UnitSlot::texture, "../x"); }, "picture"},
        {"status list missing", [](auto& t) { t.unit(RS::heroes, 0).set(UnitKey::state, Value()); }, "status"},
        {"stun mark 3", [](auto& t) { t.unit(RS::monsters, 0).get(UnitKey::state).set(0, 3); }, "status mark"},
        {"poison as text", [](auto& t) { t.unit(RS::monsters, 0).get(UnitKey::state).set(1, "a"); }, "counter"},
        {"menu of a stranger", [](auto& t) { t.unit(RS::buildings, 0).get(UnitSlot::buildMenu).push(130); },
         "offers"},
        {"menu no list", [](auto& t) { t.unit(RS::buildings, 0).set(UnitSlot::buildMenu, 3); }, "menu"},
        {"successor none", [](auto& t) { t.unit(RS::neutralBuildings, 0).set(UnitSlot::successor, 44); },
         "successor"},
        {"grave none", [](auto& t) { t.unit(RS::monsters, 0).set(UnitSlot::graveBuilding, -3); }, "grave"},
        {"skill no pair", [](auto& t) { t.unit(RS::monsters, 0).get(UnitSlot::activeSkills).push(7); }, "skill"},
        {"skill track 4",
         [](auto& t) { t.unit(RS::monsters, 0).get(UnitSlot::activeSkills).push(Value::array({4, 95})); }, "skill"},
        {"weakening of a text",
         [](auto& t) { t.unit(RS::heroes, 0).set(UnitEffects::EffectSlot::weakened, Value::array({"a", 1})); },
         "weakening"},
        {"record missing", [](auto& t) { t.saved.set(RS::record, Value()); }, "battle record"},
        {"unknown level", [](auto& t) { t.saved.get(RS::record).set(BR::levelCode, 77); }, "level"},
        {"tier 3", [](auto& t) { t.saved.get(RS::record).set(BR::tier, 3); }, "tier"},
        {"boss 6", [](auto& t) { t.saved.get(RS::record).set(BR::boss, 6); }, "boss"},
        {"gold plain", [](auto& t) { t.saved.get(RS::record).set(BR::gold, 5); }, "entry 2"},
        {"core missing", [](auto& t) { t.saved.get(RS::record).set(BR::core, Value()); }, "core"},
        {"core index free", [](auto& t) { t.saved.get(RS::record).get(BR::core).set(1, 4); }, "core"},
        {"watched index beyond", [](auto& t) { t.saved.get(RS::record).get(BR::watchedBuilding).set(1, 9); },
         "watches"},
        {"free count a text", [](auto& t) { t.saved.get(RS::record).set(BR::freeMonsters, "2"); }, "count"},
        {"turn missing", [](auto& t) { t.saved.get(RS::record).set(BR::turn, Value()); }, "turn"},
        {"free type none", [](auto& t) { t.saved.get(RS::record).get(BR::freeMonsterTypes).push(40); },
         "free monster"},
        {"spawn tile off board", [](auto& t) { t.saved.get(RS::spawnTiles).push(400); }, "spawn tile"},
        {"spawn keys missing", [](auto& t) { t.saved.set(RS::spawnKeys, Value()); }, "spawn keys"},
        {"spawn table of texts", [](auto& t) { t.saved.get(RS::spawnFits).set(2, "yes"); }, "spawn table"},
    };
    const std::string good = core::ValueJson::write(saved).text;
    for (const Case& c : cases) {
        saved = core::ValueJson::read(good);
        c.spoil(*this);
        const std::string found = problem();
        EXPECT_NE(found, "") << c.name;
        EXPECT_NE(found.find(c.reported), std::string::npos) << c.name << ": " << found;
    }
}

}  // namespace
}  // namespace game::test
