/*
 * Boots one drawing scene in two parts: the constructor does everything that needs no waiting,
 * from opening the stores to adding two empty layers, and the rest is spread over frames. Each
 * wait handler polls one progress value of a service; when it matches, the handler removes itself,
 * starts the next piece of work and leaves a new handler on the frame event. The stages share the
 * picture table, the layer table and the service registry, which they hand on to the services.
 * After the last wait, the frame event drives the backup and the shop's advert checks, and key
 * presses reach the screens.
 */
#include "boot/GameRoot.h"

#include "basedata/RuleConstants.h"
#include "board/BoardUnits.h"
#include "tables/ErrorReporter.h"
#include "boot/PlayerDataBackup.h"
#include "boot/ServiceWiring.h"
#include "tables/SaveFailureNotice.h"
#include "tables/SystemCore.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataCheck.h"
#include "platform/app/AppHost.h"
#include "platform/app/KeyCodes.h"
#include "platform/display/TextField.h"
#include "platform/store/Store.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/ResultScreen.h"
#include "services/BookScreen.h"
#include "services/GiftCodeScreen.h"
#include "services/SettingsScreen.h"
#include "shop/Shop.h"
#include "shop/TreasureBox.h"
#include "tables/BattleFlow.h"
#include "turns/BattleParts.h"
#include "ui/EffectSpawner.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"
#include "ui/SceneBuilder.h"

namespace game {

using core::Value;

namespace {

constexpr int kLogWidth = 300;
constexpr int kLogHeight = 600;
constexpr float kLogFontSize = 12;
constexpr std::uint32_t kLogColour = 16777215;  // white

// The type is tested before the number, so a missing key or the text "0" does not count as 0.
bool isNumber(const Value& value, double number) { return value.isNumber() && value.toNumber() == number; }

}  // namespace

// Only target 2 has a store of its own; every other number, 0 and 1 included, shares the second
// name.
const char* GameRoot::mainStoreName(int buildTarget) {
    return buildTarget == 2 ? "UmbrafoldsysinfoWeb" : "Umbrafoldsysinfo";
}

GameRoot::GameRoot(platform::AppHost& runtime, int buildTarget)
    : store_(runtime.stores().open(mainStoreName(buildTarget))) {
    // The scale and screen size are filled in before createServices, because the wiring there is
    // already handed this registry.
    const Value keys = store_.data();
    sysinfo.scale = keys.get("t").toNumber();
    sysinfo.screenWidth = static_cast<int>(keys.get("fwidth").toInteger());
    sysinfo.screenHeight = static_cast<int>(keys.get("fheight").toInteger());
    createServices();
    // These lines write through pointers that createServices has just filled, so they cannot move
    // above it. The log path is set before preparePlayerData, which calls the same reporter in
    // initVersion.
    sysinfo.system->store = &store_;
    sysinfo.system->runtime = &runtime;
    sysinfo.errors->logFile = runtime.stores().folder() + "/" + ErrorReporter::kLogFileName;

    platform::Store& backup = runtime.stores().open(kBackupStore);
    sysinfo.images->backupStore = &backup;
    check_ = std::make_unique<PlayerDataCheck>(*sysinfo.data, *sysinfo.codec);
    // The backup keeps a reference to the check, so the check is made first. Its member is also
    // declared first, and so is destroyed after the backup.
    backup_ = std::make_unique<PlayerDataBackup>(store_, backup, *check_);
    saveNotice_ = std::make_unique<SaveFailureNotice>(store_, sparr, sysinfo, img);
    preparePlayerData();

    platform::TextStyle logStyle;
    logStyle.sizePx = kLogFontSize;
    logStyle.rgb = kLogColour;
    sysinfo.debugLog = std::make_shared<platform::TextField>(kLogWidth, kLogHeight, "LOG:", logStyle);
    createLayers();
    sysinfo.errors->reportError("", 0, 1);
}

GameRoot::~GameRoot() = default;

std::shared_ptr<GameRoot> GameRoot::create(platform::AppHost& runtime, int buildTarget) {
    auto root = std::make_shared<GameRoot>(runtime, buildTarget);
    root->boot();
    return root;
}

void GameRoot::boot() {
    sysinfo.system->startLoading(img, sysinfo, sparr);
    nextStage(BootStage::Constructed, &GameRoot::waitSources);
}

// One instance of every service, in slot order, wired to the ones above it.
void GameRoot::createServices() {
    sysinfo.system = std::make_shared<SystemCore>();
    sysinfo.sceneBuilder = std::make_shared<SceneBuilder>();
    sysinfo.numbers = std::make_shared<NumberWidgets>();
    sysinfo.menuFlow = std::make_shared<MenuFlow>();
    sysinfo.battleFlow = BattleParts::newFlow();
    sysinfo.settings = std::make_shared<SettingsScreen>();
    sysinfo.images = std::make_shared<ImageFactory>();
    sysinfo.errors = std::make_shared<ErrorReporter>();
    sysinfo.codec = std::make_shared<BigInt>();
    sysinfo.data = std::make_shared<DataManager>();
    sysinfo.effects = std::make_shared<EffectSpawner>();
    sysinfo.board = std::make_shared<BoardUnits>();
    sysinfo.shop = std::make_shared<Shop>();
    sysinfo.book = std::make_shared<BookScreen>();
    sysinfo.giftCode = std::make_shared<GiftCodeScreen>();
    sysinfo.treasureBox = std::make_shared<TreasureBox>();
    // Layouts and wiring come last: the first needs the scene builder, and the second gets the
    // registry with the slots above filled.
    ServiceWiring::registerLayouts(*sysinfo.sceneBuilder);
    ServiceWiring::install(sysinfo);
}

// The base tables load first: the check of the saved player data needs their maxima,
// and it runs before any copy of the player data is made.
void GameRoot::preparePlayerData() {
    DataManager& data = *sysinfo.data;
    data.loadBaseData(sysinfo);
    // This may leave the main store with no player data at all; the presence test below then puts
    // a new game there.
    backup_->restoreNewest();
    sysinfo.playerData = Value::array();
    // A new game is stored unflushed: the first flush of the upgrade below writes it.
    if (!store_.data().get("playdata").isPresent()) store_.data().set("playdata", data.newPlayerData());
    // The running game gets a deep copy, so its changes do not touch the store's object until they
    // are stored there.
    sysinfo.playerData = data.deepCopy(store_.data().get("playdata"));
    data.deriveAll(sysinfo, true);
    sysinfo.errors->initVersion(sysinfo, sysinfo.version);
    // If the main store is still writing, this call copies nothing and records no generation, so
    // the first follow from run tries again.
    backup_->mirror();
}

// "stage" holds every screen; "bgstage" lies above it.
void GameRoot::createLayers() {
    auto stage = std::make_shared<platform::Container>();
    sparr.set("stage", stage);
    // The price mode is set before setPrices, which receives the registry that holds it.
    sysinfo.priceMode = sysinfo.codec->TakeButton(rule::K1);
    sysinfo.shop->setPrices(sparr, sysinfo, img);
    adoptChild(stage);
    auto above = std::make_shared<platform::Container>();
    sparr.set("bgstage", above);
    adoptChild(above);
}

// There is room for one listener id only. A handler must therefore remove itself before it calls
// this; otherwise its id would be overwritten and it would go on running every frame with no way
// to take it off.
void GameRoot::nextStage(BootStage stage, void (GameRoot::*handler)()) {
    stage_ = stage;
    stageListener_ =
        addEventListener(platform::event::EnterFrame, [this, handler](platform::Event&) { (this->*handler)(); });
}

void GameRoot::waitSources() {
    if (sysinfo.system->loadPhase != 2) return;
    removeEventListener(stageListener_);
    appendToLog("get source complete\n");
    nextStage(BootStage::BuildingScene, &GameRoot::waitScene);
    sysinfo.sceneBuilder->buildScene(img, sysinfo, sparr);
}

void GameRoot::waitScene() {
    // Frames pass without effect until the builder reaches 4. The listener is then removed first,
    // so the steps below run once per root.
    if (sysinfo.sceneBuilder->buildStage != 4) return;
    removeEventListener(stageListener_);
    sysinfo.menuFlow->afterBuild(img, sysinfo, sparr);
    sysinfo.system->finishLoading(sparr);
    nextStage(BootStage::FinishingLoading, &GameRoot::waitReady);
}

void GameRoot::waitReady() {
    if (!sysinfo.system->loadDone) return;
    removeEventListener(stageListener_);
    // Set before readySteps, so whatever is called from there already sees the boot as over.
    stage_ = BootStage::Running;
    readySteps();
}

void GameRoot::readySteps() {
    sysinfo.errors->finishBoot(img, sysinfo, sparr, sysinfo.version);
    appendToLog("let us play\n");
    // The loading picture is hidden here for "chn" only; with "eng" this line leaves it as it is.
    if (store_.data().get("chn").strictEquals("chn")) img.at(SystemCore::kLoadingPicture).setVisible(false);
    store_.data().set("complete", true);
    // This also drops the line appended just above, so the boot's messages stay in the field only
    // until this point.
    sysinfo.debugLog->setText("");
    saveNotice_->sceneReady();
    addEventListener(platform::event::EnterFrame, [this](platform::Event&) { run(); });
    // The state is read once, here. If it is the number 0, Back never gets its default action,
    // even where no screen takes the key; routeBackKey still runs, so open screens can close. A
    // later change of the key neither adds nor removes this listener.
    if (isNumber(store_.data().get("state"), 0)) {
        addEventListener(platform::event::KeyDown, [this](platform::Event& event) {
            if (auto* key = event.as<platform::KeyboardEvent>()) blockBackKey(*key);
        });
    }
    addEventListener(platform::event::KeyDown, [this](platform::Event& event) {
        if (auto* key = event.as<platform::KeyboardEvent>()) routeBackKey(*key);
    });
    sysinfo.menuFlow->afterStart(img, sysinfo, sparr);
    sysinfo.battleFlow->resultScreen->submitProgress(sysinfo, sparr);
}

// The backup goes first, so that a failing check cannot hold it back.
void GameRoot::run() {
    backup_->follow(saveNotice_->failing());
    sysinfo.shop->checkAdvertReward(img, sysinfo, sparr);
    sysinfo.shop->checkAdvertButton(img, sysinfo, sparr);
}

void GameRoot::blockBackKey(platform::KeyboardEvent& key) const {
    if (key.keyCode() == platform::KeyCodes::Back) key.preventDefault();
}

// The screen on top closes, or holds the key; where no screen takes it, the device
// keeps its default (on the phones that leave the game, the first one excepted).
void GameRoot::routeBackKey(platform::KeyboardEvent& key) const {
    if (key.keyCode() != platform::KeyCodes::Back) return;
    if (sysinfo.system->screens().back(sparr)) key.preventDefault();
}

platform::DisplayObject* GameRoot::find(const std::string& name) const {
    // The caller gets a bare pointer that does not keep the object alive; it is good only while
    // something else holds the picture or layer.
    if (auto picture = img.get(name)) return picture.get();
    return sparr.get(name).get();
}

// The log field is made after preparePlayerData, so nothing that runs earlier in the constructor
// may call this.
void GameRoot::appendToLog(const std::string& line) const {
    sysinfo.debugLog->setText(sysinfo.debugLog->text() + line);
}

}  // namespace game
