#include "turns/BattleEntry.h"

#include "turns/BattleParts.h"

#include <memory>

#include "board/BoardUnits.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "platform/display/Button.h"
#include "platform/display/ErrorReporter.h"
#include "platform/store/Store.h"
#include "services/SettingsScreen.h"
#include "tables/BattleFlow.h"
#include "tables/LevelCode.h"
#include "turns/BattleScreen.h"
#include "turns/RunStateBuilder.h"
#include "tables/RunStateLayout.h"
#include "turns/SavedBattle.h"
#include "data/PlayerDataLayout.h"
#include "ui/NumberWidgets.h"
#include "ui/EffectSpawner.h"
#include "ui/ImageFactory.h"

namespace game {

using core::Value;

namespace {

// The buttons a battle that ended leaves disabled, which every battle starts with enabled.
constexpr const char* kBattleButtons[] = {"uiend", "restart", "home"};
constexpr double kBarOverlap = 2;  // the bar's number widgets are made with it

bool hasHeroBoss(const Value& layout) {
    for (std::size_t tile = 0; tile < layout.length(); ++tile) {
        const Value entry = layout.get(tile);
        if (entry.isText() && entry.textView().starts_with('z')) return true;
    }
    return false;
}

}  // namespace

void BattleEntry::start(int levelCode, int tier, int boss, bool restart) {
    Value runState;
    try {
        runState = RunStateBuilder(sysinfo_).build(levelCode, tier, boss);
    } catch (const core::GameError& error) {
        platform::ErrorReporter::report(error.what());
        return;
    }
    if (restart) {
        platform::Store& store = *sysinfo_.system->store;
        store.data().set(SavedBattle::kKey, Value());
        store.flush();
        store.close();
    }
    sysinfo_.runState = runState;
    enter(0);
}

void BattleEntry::resume() {
    const SavedBattle saved(sysinfo_);
    Value runState = saved.runState();
    if (!runState.isArray()) {
        saved.refreshRenewButton(img_);
        return;
    }
    sysinfo_.runState = runState;
    const Value killed = runState.get(RunStateLayout::record).get(BattleRecord::killedPower);
    enter(sysinfo_.codec->ButtontoUse(killed));
}

void BattleEntry::leave() {
    // A battle shown by other means than the stack goes the same way.
    if (!sysinfo_.system->screens().close(sparr_, sysinfo_, BattleScreen::kLayer)) {
        BattleScreen::stop(sysinfo_);
        setShown(BattleScreen::kLayer, false);
    }
    setShown("menustage", true);
    setTrack(kMenuTrack);
    SavedBattle(sysinfo_).refreshRenewButton(img_);
}

void BattleEntry::enter(double killedWorth) {
    sysinfo_.battleFlow->beginBattle(killedWorth);
    BattleParts::beginAnew(*sysinfo_.battleFlow);
    enableBattleButtons();
    offerRestartAndHome();
    sysinfo_.board->buildBoard(sparr_, sysinfo_, img_);
    platform::ErrorReporter::guard("the battle bar", [&] { drawBar(); });
    if (sysinfo_.effects) {
        sysinfo_.effects->setSoundPlayer([&sparr = sparr_, flow = std::weak_ptr<BattleFlow>(sysinfo_.battleFlow)](
                                             const std::string& sound) {
            if (const auto current = flow.lock()) current->PlaySound(sparr, sound);
        });
    }
    takeTouches();
    setShown("winfailstage", false);
    setShown("menustage", false);
    const Value code = sysinfo_.runState.get(RunStateLayout::record).get(BattleRecord::levelCode);
    setTrack(battleTrack(sysinfo_, static_cast<int>(code.toNumber())));
}

// The battle opens on the stack; one begun again over the running one binds afresh.
void BattleEntry::takeTouches() {
    ScreenStack& screens = sysinfo_.system->screens();
    if (screens.isOpen(BattleScreen::kLayer)) {
        screen_.bind(sparr_, sysinfo_, img_);
        return;
    }
    screens.open(sparr_, sysinfo_, img_, BattleScreen::kLayer, screen_);
}

// The bar's counters as the battle stands: its gold, the two currencies and, on a
// challenge, the turn that is its score. Elsewhere nothing counts the turns on the bar,
// so the turn, its label and its frame stay hidden rather than show a number that
// never moves.
void BattleEntry::drawBar() {
    const Value record = sysinfo_.runState.get(RunStateLayout::record);
    const Value scalars = sysinfo_.playerData.get(PlayerDataLayout::scalars);
    const auto write = [this](const Value& value, const char* widget) {
        sysinfo_.numbers->writeNumber(value, img_, sysinfo_, widget, NumberWidgets::kFourGlyphs, kBarOverlap);
    };
    write(record.get(BattleRecord::gold), "uigoldnum");
    write(scalars.get(PlayerDataLayout::firstCurrency), "uizuannum");
    write(scalars.get(PlayerDataLayout::secondCurrency), "uizunum");
    const bool challenge =
        LevelCode(static_cast<int>(record.get(BattleRecord::levelCode).toNumber())).kind() == LevelCode::Kind::Challenge;
    if (challenge) write(record.get(BattleRecord::turn), "uifloornum");
    sparr_.at("uifloornum").setVisible(challenge);
    for (const char* label : {"uiturn", "uimode"}) img_.at(label).setVisible(challenge);
}

// The settings panel's restart begins the running battle again from its layout, and
// its home leaves it, once the player has said yes.
void BattleEntry::offerRestartAndHome() {
    if (!sysinfo_.settings) return;
    SpArr& sparr = sparr_;
    Img& img = img_;
    Sysinfo& sysinfo = sysinfo_;
    sysinfo_.settings->restartBattle = [&sparr, &img, &sysinfo] {
        const Value record = sysinfo.runState.get(RunStateLayout::record);
        const auto entry = [&record](int at) { return static_cast<int>(record.get(at).toNumber()); };
        sysinfo.images->startBattle(sparr, img, sysinfo, entry(BattleRecord::levelCode), entry(BattleRecord::tier),
                                    entry(BattleRecord::boss), true);
    };
    sysinfo_.settings->leaveBattle = [&sparr, &img, &sysinfo] { sysinfo.images->leaveBattle(sparr, img, sysinfo); };
}

void BattleEntry::enableBattleButtons() {
    for (const char* name : kBattleButtons) {
        if (img_.get(name)) img_.as<platform::Button>(name).setEnabled(true);
    }
}

// The track is no payment: written behind the game, so a battle's entry and its end
// wait for no disk.
void BattleEntry::setTrack(int track) {
    sysinfo_.system->store->flushInBackground("bgm", track);
}

void BattleEntry::setShown(const char* layer, bool shown) {
    const ScreenStack& screens = sysinfo_.system->screens();
    if (shown) {
        screens.show(sparr_, layer);
    } else {
        screens.hide(sparr_, layer);
    }
}

int BattleEntry::battleTrack(const Sysinfo& sysinfo, int levelCode) {
    const auto layout = RunStateBuilder::layoutOf(sysinfo, levelCode);
    if (layout && hasHeroBoss(*layout)) return kBossTrack;
    const LevelCode level(levelCode);
    switch (level.kind()) {
        case LevelCode::Kind::Encounter: return kFirstFightTrack + 1;
        case LevelCode::Kind::Challenge: return kFirstFightTrack + 2;
        default: return kFirstFightTrack + level.index() / kFloorsPerChapterTrack;
    }
}

}  // namespace game
