/*
 * Brings the game up and then ties the scene, the music and the store together while it runs. The
 * constructor installs error reporting, opens the store and counts frames; after enough of them,
 * initStore() repairs the settings, drops a save that is too old, and starts the services and the
 * scene. From then on stage events drive it: on each frame watchStore() looks for store keys used
 * as signals, and a change of focus is passed to the music and the store.
 */
#include "boot/GameDocument.h"

#include "audio/MusicPlayer.h"
#include "tables/ErrorReporter.h"
#include "boot/GameRoot.h"
#include "core/SafeText.h"
#include "core/ValueJson.h"
#include "platform/app/AppHost.h"
#include "platform/display/ErrorReporter.h"
#include "platform/scene/Scene.h"
#include "platform/store/Store.h"
#include "services/PlatformServices.h"

namespace game {

using core::Value;

// The first name must stay first, because fillDefaults() takes it as the sign that the whole set
// exists. The size must match the list: with one name fewer, the last element would be a null
// pointer that the loops hand on as a key.
const std::array<const char*, 40> GameDocument::kHintFlags = {
    "firstteach0",  "firstteach0b", "firstteach1",  "firstteach1b", "firstteach1c", "firstteach2",  "firstteach3",
    "firstteach3b", "firstteach4",  "firstteach5",  "firstteach6",  "firstteach7",  "firstteach8",  "firstteach9",
    "firstteach10", "firstteach11", "firstteach12", "firstteach13", "firstteach14", "firstteach15", "firstteach16",
    "firstteach17", "firstteach18", "firstteach19", "firstteach20", "firstteach21", "firstteach22", "firstteach23",
    "firstteach24", "firstteach25", "firstteach26", "firstteach27", "firstteach28", "firstteach29", "kunnan",
    "sell",         "firstshop",    "firstup",      "firstshengwu", "songskill"};

namespace {

constexpr double kOldestReadableSave = 29;

// Only a real boolean counts; a stored 1 or "true" does not.
bool isTrue(const Value& value) { return value.isBool() && value.asBool(); }

// Writes the value only where the key is missing (absent or null).
void fill(const Value& keys, const char* key, Value value) {
    // A stored false or 0 is present and stays as it is.
    if (!keys.get(key).isPresent()) keys.set(key, std::move(value));
}

bool isLanguage(const Value& value) { return value.strictEquals("chn") || value.strictEquals("eng"); }
bool isSwitch(const Value& value) { return value.isBool(); }
bool isCount(const Value& value) { return value.isNumber() && value.toNumber() >= 0; }

// The settings the start-up fills, with the form each must have.
struct Setting {
    const char* key;
    bool (*fits)(const Value&);
};
constexpr Setting kSettings[] = {
    {"chn", isLanguage},          {"soundoff", isSwitch}, {"othersoundoff", isSwitch}, {"actioneffectoff", isSwitch},
    {"addr", isSwitch},           {"version", isCount},   {"andoff", isSwitch},        {"versiontestnum", isCount},
    {"addnum", isCount},
};

}  // namespace

// The reporter must be in place before the store opens, so that errors from opening it are
// reported. Members are initialised in the order of their declaration, so errors_ has to stay
// declared ahead of store.
GameDocument::GameDocument(platform::AppHost& runtime, int target)
    : errors_(installReporter(runtime)),
      buildTarget(target),
      store(runtime.stores().open(GameRoot::mainStoreName(target))),
      runtime_(runtime),
      music_(std::make_unique<MusicPlayer>(runtime.sound())),
      services_(std::make_unique<PlatformServices>()) {
    music_->store = &store;
    services_->store = &store;
    services_->host = &runtime_;
    counter_ = addEventListener(platform::event::EnterFrame, [this](platform::Event&) { countFrames(); });
    runtime_.device().keepAwake();
}

// The platform's own catches (listeners, tweens, the stores) report like the game's.
std::shared_ptr<ErrorReporter> GameDocument::installReporter(platform::AppHost& runtime) {
    auto errors = std::make_shared<ErrorReporter>();
    errors->logFile = runtime.stores().folder() + "/" + ErrorReporter::kLogFileName;
    // The callback shares ownership of the reporter, which therefore lives as long as the callback
    // stays installed.
    platform::ErrorReporter::install([errors](const std::string& trace) { errors->reportError(trace); });
    return errors;
}

GameDocument::~GameDocument() {
    if (scene) scene->dispose();
    // A save still being written lands, and a failure of it reaches the log.
    store.close();
    platform::ErrorReporter::install({});
}

GameRoot* GameDocument::root() const {
    // Null before the scene exists, and also when its root is not a GameRoot.
    return scene ? dynamic_cast<GameRoot*>(scene->root().get()) : nullptr;
}

bool GameDocument::isDiscarded(const Value& bigv) {
    // Tested first, because the number rule below would keep "r100": it removes the first "r" and
    // compares the rest with 29, so "r28" is discarded and "r29" is kept. A missing value discards
    // nothing.
    if (bigv.isText() && bigv.textView() == "r100") return true;
    if (!bigv.isPresent()) return false;
    std::string rest = bigv.toText();
    if (const auto r = rest.find('r'); r != std::string::npos) rest.erase(r, 1);
    return Value::numberFromText(rest) < kOldestReadableSave;
}

const char* GameDocument::languageFor(const std::string& deviceLanguage) {
    // Only these two exact tags give Chinese; a plain "zh" gives English.
    return deviceLanguage == "zh-CN" || deviceLanguage == "zh-TW" ? "chn" : "eng";
}

void GameDocument::countFrames() {
    if (++frameCount < kFramesBeforeStart) return;
    // Removed before the start, so that initStore() runs once.
    removeEventListener(counter_);
    initStore();
}

void GameDocument::initStore() {
    const Value keys = store.data();
    const int width = runtime_.device().screenWidth();
    // Measured anew at each start. createScene() reads the view port back from these keys, so they
    // must be written before startScene().
    keys.set("fwidth", width);
    keys.set("fheight", runtime_.device().screenHeight());
    keys.set("t", width / kDesignWidth);
    keys.set("rh", 0);
    fillDefaults();
    if (isDiscarded(keys.get("bigv"))) discardSave();
    // These two are checked by dropMisshapenSettings() but have no default in fillDefaults(), so a
    // dropped one is filled here.
    fill(keys, "versiontestnum", 5);
    fill(keys, "addnum", 0);
    writeStartKeys();
    store.flush();
    store.close();

    serviceSprite = std::make_shared<platform::Container>();
    addChild(serviceSprite);
    services_->run(*serviceSprite);
    startScene();
}

// A saved setting of the wrong form (a language of 5, a switch "yes", a negative
// kill total) is outside input like any save: it is dropped with a report, and the
// filling of defaults below gives it its default.
void GameDocument::dropMisshapenSettings() {
    const Value keys = store.data();
    for (const Setting& setting : kSettings) {
        const Value value = keys.get(setting.key);
        if (!value.isPresent() || setting.fits(value)) continue;
        platform::ErrorReporter::report(std::string("the setting ") + setting.key + " held " +
                                        core::SafeText::of(core::ValueJson::write(value).text) +
                                        "; it is back at its default");
        // An empty value counts as missing, which is what lets fill() replace it.
        keys.set(setting.key, Value());
    }
}

void GameDocument::fillDefaults() {
    const Value keys = store.data();
    // Must come before the fills, since a value of the wrong form is still present and fill()
    // would keep it.
    dropMisshapenSettings();
    fill(keys, "chn", languageFor(runtime_.device().language()));
    fill(keys, "soundoff", false);
    // A store that has the first flag keeps its other flags as they are, even if some are missing.
    if (!keys.get(kHintFlags[0]).isPresent()) {
        for (const char* flag : kHintFlags) keys.set(flag, true);
    }
    fill(keys, "othersoundoff", false);
    fill(keys, "actioneffectoff", false);
    fill(keys, "addr", false);
    fill(keys, "version", 0);
    fill(keys, "andoff", false);
}

// The saves go; the settings, counters and the backup store stay.
void GameDocument::discardSave() {
    const Value keys = store.data();
    // The version key goes with the save; left in place, it would discard the next save at the
    // following start as well.
    for (const char* key : {"gamedata", "playdata", "bigv"}) keys.set(key, Value());
    for (const char* flag : kHintFlags) keys.set(flag, true);
}

void GameDocument::writeStartKeys() {
    const Value keys = store.data();
    // Written without looking at the old values, so that signals left by the last run, such as a
    // "lose" set on losing focus, do not carry over.
    keys.set("state", buildTarget);
    keys.set("lose", false);
    keys.set("complete", false);
    keys.set("bgm", 0);
    keys.set("ready", 1);
    keys.set("loadgct", false);
    keys.set("battlestop", false);
}

void GameDocument::startScene() {
    platform::Scene::setMultiTouchEnabled(true);
    // The scene must exist before the frame listener, which may stop it. A later rebuild calls
    // createScene() alone, so the listeners are not added twice.
    createScene();
    platform::Stage& stage = runtime_.stage();
    stage.addEventListener(platform::event::Deactivate, [this](platform::Event&) { changeFocus(false); });
    stage.addEventListener(platform::event::Activate, [this](platform::Event&) { changeFocus(true); });
    stage.addEventListener(platform::event::EnterFrame, [this](platform::Event&) { watchStore(); });
}

// The view port is read from the store as it stands now.
void GameDocument::createScene() {
    const Value keys = store.data();
    const platform::ViewPort viewPort{0, keys.get("rh").toNumber(), keys.get("fwidth").toNumber(),
                                      keys.get("fheight").toNumber()};
    scene = runtime_.createScene(
        [this](platform::Scene&) { return GameRoot::create(runtime_, buildTarget); }, viewPort);
    scene->start();
}

void GameDocument::watchStore() {
    const Value keys = store.data();
    // The tracks are loaded once per document, at the first frame that finds "complete" true. The
    // key is then reset and the reset saved.
    if (isTrue(keys.get("complete")) && !musicStarted) {
        musicStarted = true;
        platform::Stage& host = runtime_.stage();
        music_->loadBgm(host);
        music_->loadBgm2(host);
        music_->loadBoss(host);
        music_->loadFight1(host);
        music_->loadFight2(host);
        music_->loadFight3(host);
        keys.set("complete", false);
        store.flush();
    }
    const Value rel = keys.get("rel");
    // Only the number 0 asks for a new scene; a missing key does not. It is set to 1 before the
    // rebuild, so the next frame does not start another.
    if (rel.isNumber() && rel.toNumber() == 0) {
        keys.set("rel", 1);
        scene->stop();
        scene->dispose();
        createScene();
    }
}

void GameDocument::changeFocus(bool active) {
    music_->sound = active;
    music_->focusChanged.fill(true);
    // The key is true while the app is in the background, and is saved at once because the
    // platform may end the app there.
    store.data().set("lose", !active);
    store.flush();
}

}  // namespace game
