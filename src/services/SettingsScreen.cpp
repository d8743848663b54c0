/*
 * Shows the settings over the title or a battle, flips the persisted switches and leads on to
 * other screens. openSettings() notes the layer and arranges the buttons before the screen stack
 * opens it, and bind() connects the buttons. Those that lead elsewhere hand their next step to
 * close(), which passes it to the stack; restart and home ask through confirm_ first. A language
 * change is only written to the store here.
 */
#include "services/SettingsScreen.h"

#include "platform/display/Container.h"
#include "platform/store/Store.h"
#include "services/BookScreen.h"
#include "services/GiftCodeScreen.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

// Each switch: its persisted key, the picture that shows it and the picture when it is set or not.
struct Switch {
    const char* key;
    const char* picture;
    const char* whenSet;
    const char* whenClear;
};
// The first two switches show their state in the middle picture, the third in the button's own up
// picture. The picture pairs must match those SettingsPanelBuild starts with.
constexpr Switch kSwitches[] = {
    {"soundoff", "soundbuttonmiddle", "button083", "button084"},
    {"othersoundoff", "effectbuttonmiddle", "button085", "button086"},
    {"actioneffectoff", "actioneffectbuttonup", "button097", "button096"},
};
constexpr const char* kBattleOnly[] = {"home", "restart", "book"};

// Only a stored true counts as set, so with a missing key the first flip turns the switch on.
bool isSet(Sysinfo& sysinfo, const char* key) {
    return sysinfo.system->store->data().get(key).strictEquals(core::Value(true));
}

}  // namespace

void SettingsScreen::openSettings(SpArr& spArr, Sysinfo& sysinfo, Img& img, bool sound, const std::string& layer) {
    ScreenStack& screens = sysinfo.system->screens();
    // Tests the layer of the last opening, before layer_ takes the new one; layer_ therefore keeps
    // naming the open panel for close() and isOpen().
    if (!screens.canOpen(layer_)) return;
    screens_ = &screens;
    layer_ = layer;
    // A visible "menustage" means the settings were opened from the title.
    showVariant(spArr, sysinfo, img, spArr.at("menustage").visible());
    if (sound) sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    screens.onBack(layer_, [this, &spArr, &sysinfo] { close(spArr, sysinfo); });
    screens.open(spArr, sysinfo, img, layer_, *this);
}

// screens_ is null until the first opening, which reads as not open.
bool SettingsScreen::isOpen() const { return screens_ && !screens_->canOpen(layer_); }

// "book" and "language" share one place, so exactly one of them may be visible: "language" over
// the title, "book" in battle.
void SettingsScreen::showVariant(SpArr& spArr, Sysinfo& sysinfo, Img& img, bool overTitle) const {
    for (const char* name : kBattleOnly) img.at(name).setVisible(!overTitle);
    img.at("language").setVisible(overTitle);
    spArr.at(kOptions).setY(overTitle ? kTitleOffset * sysinfo.scale : 0);
    if (overTitle) {
        const bool chinese = sysinfo.system->store->data().get("chn").strictEquals(core::Value("chn"));
        sysinfo.images->setPicture(img, sysinfo, "languagebuttonup", chinese ? "button022" : "button023");
    }
}

void SettingsScreen::bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    bindings_.bind(img, layer_ + "close", [this, &spArr, &sysinfo] { close(spArr, sysinfo); });
    bindings_.bind(img, "sound", [this, &spArr, &sysinfo, &img] { flip(spArr, sysinfo, img, "soundoff"); });
    bindings_.bind(img, "effect", [this, &spArr, &sysinfo, &img] { flip(spArr, sysinfo, img, "othersoundoff"); });
    bindings_.bind(img, "actioneffect",
                   [this, &spArr, &sysinfo, &img] { flip(spArr, sysinfo, img, "actioneffectoff"); });
    bindings_.bind(img, "language", [this, &spArr, &sysinfo] { switchLanguage(spArr, sysinfo); });
    bindings_.bind(img, "book", [this, &spArr, &sysinfo, &img] {
        // The book is opened as the follow-up of the close, not next to it, so that the two
        // screens do not compete for the stack.
        close(spArr, sysinfo, [&spArr, &sysinfo, &img] { sysinfo.book->open(spArr, sysinfo, img); });
    });
    bindings_.bind(img, "settingkey", [this, &spArr, &sysinfo, &img] {
        close(spArr, sysinfo, [&spArr, &sysinfo, &img] { sysinfo.giftCode->open(spArr, sysinfo, img); });
    });
    bindings_.bind(img, "about", [this, &spArr, &sysinfo, &img] {
        close(spArr, sysinfo, [this, &spArr, &sysinfo, &img] { about_.open(spArr, sysinfo, img); });
    });
    // Carries the address of the callback, not a copy, so one that is assigned after bind() is
    // still used. An empty callback is skipped; the panel closes all the same.
    const auto askThen = [this, &spArr, &sysinfo, &img](std::function<void()>* action) {
        confirm_.ask(spArr, sysinfo, img, [this, &spArr, &sysinfo, action] {
            close(spArr, sysinfo, [action] {
                if (*action) (*action)();
            });
        });
    };
    bindings_.bind(img, "restart", [askThen, this] { askThen(&restartBattle); });
    bindings_.bind(img, "home", [askThen, this] { askThen(&leaveBattle); });
}

void SettingsScreen::close(SpArr& spArr, Sysinfo& sysinfo, std::function<void()> then) {
    // The sound depends on the stack accepting the close, so a refused call stays silent.
    if (sysinfo.system->screens().close(spArr, sysinfo, layer_, std::move(then))) {
        sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    }
}

void SettingsScreen::flip(SpArr& spArr, Sysinfo& sysinfo, Img& img, const char* key) const {
    for (const Switch& s : kSwitches) {
        // Compared as text; == on two plain character pointers would compare addresses.
        if (std::string(s.key) != key) continue;
        platform::Store& store = *sysinfo.system->store;
        // With "soundoff" clear this gives true, which is stored and shown as "button083"; the
        // next flip stores false and shows "button084".
        const bool set = !isSet(sysinfo, key);
        store.data().set(key, set);
        store.flush();
        store.close();
        sysinfo.images->setPicture(img, sysinfo, s.picture, set ? s.whenSet : s.whenClear);
    }
    // After the write, so that turning the sounds on is heard at once.
    sysinfo.system->playSound(spArr, "res/sound/click.mp3");
}

// The document answers `rel` = 0 by building the whole scene again in the new language;
// the player data lives in the store and survives it.
void SettingsScreen::switchLanguage(SpArr& spArr, Sysinfo& sysinfo) const {
    sysinfo.system->playSound(spArr, "res/sound/click.mp3");
    platform::Store& store = *sysinfo.system->store;
    // Anything but "chn" counts as the other language, so a missing key switches to "chn".
    const bool chinese = store.data().get("chn").strictEquals(core::Value("chn"));
    store.data().set("chn", chinese ? "eng" : "chn");
    // Set after the language and before the flush, so both values are saved together.
    store.data().set("rel", 0);
    store.flush();
}

}  // namespace game
