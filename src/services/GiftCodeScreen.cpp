/*
 * Takes an eight-digit code from taps or keys, asks the server about it and opens a treasure box
 * when the reply is the grant. open() fills the places and puts the layer on the screen stack;
 * bind() routes touches, keys and the two buttons to touch(), key(), send() and close(). send()
 * raises the shared pending flag and starts a request, whose callback lowers the flag and passes
 * the reply to answer(). That callback reaches the screen only through self_, which the destructor
 * sets to null. The persisted list of granted codes is read before asking and again before paying.
 */
#include "services/GiftCodeScreen.h"

#include <cmath>

#include "basedata/RuleConstants.h"
#include "core/Random.h"
#include "core/Value.h"
#include "data/BigInt.h"
#include "data/CountCaps.h"
#include "data/PlayerDataLayout.h"
#include "platform/app/AppHost.h"
#include "platform/app/FramePacer.h"
#include "platform/app/KeyCodes.h"
#include "platform/display/ErrorReporter.h"
#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"
#include "platform/net/HttpTextLoader.h"
#include "platform/store/Store.h"
#include "shop/TreasureBox.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

constexpr const char* kPlace = "keything";
constexpr const char* kSend = "keyyes";
constexpr const char* kClose = "keyclose";
// Messages: no server set, a reply other than the grant, no reply, a code used before.
constexpr const char* kNoService = "info931";
constexpr const char* kWrongCode = "info932";
constexpr const char* kNoAnswer = "info933";
constexpr const char* kUsedCode = "info934";
// The sign while the server is asked, and its words once the player presses again.
constexpr const char* kWaiting = "infogiftwaiting";
constexpr const char* kStillWaiting = "infogiftstillwaiting";
constexpr const char* kGrantReply = "G";

std::string placeName(int place) { return kPlace + std::to_string(place); }

// The number is joined on as text: digit 1 gives "image100" and digit 9 gives "image108". A 0
// would give "image10-1", so digits have to stay within 1 to 9.
std::string digitPicture(int digit) { return "image10" + std::to_string(digit - 1); }

// Text of nothing but blanks comes back empty and so cannot equal the grant. For " G\r\n" the
// first and last kept positions are both 1, which leaves the one letter "G".
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

GiftCodeScreen::GiftCodeScreen() = default;

// Clears the shared slot, not just this object's handle on it: a request in flight holds the same
// slot and tests it before using the screen.
GiftCodeScreen::~GiftCodeScreen() { *self_ = nullptr; }

std::string GiftCodeScreen::code() const {
    std::string text;
    for (int digit : digits_) text += static_cast<char>('0' + digit);
    return text;
}

void GiftCodeScreen::open(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    ScreenStack& screens = sysinfo.system->screens();
    // Tested before the digits are drawn, since a second call would otherwise replace the code the
    // player has already entered.
    if (!screens.canOpen(kLayer)) return;
    cursor_ = 0;
    for (int place = 0; place < kPlaces; ++place) {
        // A draw of 0.5 gives 1 + floor(4.5) = 5; draws from 0 up to but not including 1 cover 1
        // to 9.
        const int digit = 1 + static_cast<int>(std::floor(core::Random::shared().next() * 9));
        setDigit(img, sysinfo, place, digit);
    }
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    screens.open(spArr, sysinfo, img, kLayer, *this);
}

// Changes the number and its picture together, so that code() matches what the player sees.
// `place` is not checked and must be from 0 to kPlaces - 1.
void GiftCodeScreen::setDigit(Img& img, Sysinfo& sysinfo, int place, int digit) {
    digits_[static_cast<std::size_t>(place)] = digit;
    sysinfo.images->setPicture(img, sysinfo, placeName(place), digitPicture(digit));
}

void GiftCodeScreen::bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    platform::Container& stage = spArr.at("stage");
    bindings_.listen(stage, platform::event::Touch, [this, &stage, &spArr, &sysinfo, &img](platform::Event& event) {
        const auto* touches = event.as<platform::TouchEvent>();
        const platform::Touch* ended = touches ? touches->getTouch(stage, platform::TouchPhase::Ended) : nullptr;
        // The listener sits on the whole stage, not on the keypad, so taps meant for other layers
        // arrive here too and are dropped unless this layer is on top.
        if (!ended || !sysinfo.system->screens().isOnTop(spArr, kLayer)) return;
        const platform::Point at = ended->location(&stage);
        touch(img, sysinfo, at.x, at.y);
    });
    bindings_.listen(spArr.at(kLayer), platform::event::KeyDown, [this, &spArr, &sysinfo,
                                                                  &img](platform::Event& event) {
        const auto* pressed = event.as<platform::KeyboardEvent>();
        if (pressed && sysinfo.system->screens().isOnTop(spArr, kLayer)) key(spArr, sysinfo, img, pressed->keyCode());
    });
    bindings_.bind(img, kSend, [this, &spArr, &sysinfo, &img] { send(spArr, sysinfo, img); });
    bindings_.bind(img, kClose, [this, &spArr, &sysinfo] {
        sysinfo.system->playSound(spArr, "res/sound/open.mp3");
        close(spArr, sysinfo);
    });
}

// A tap inside a place's bounds steps its digit; the places do not overlap.
void GiftCodeScreen::touch(Img& img, Sysinfo& sysinfo, double x, double y) {
    for (int place = 0; place < kPlaces; ++place) {
        const platform::DisplayObject& picture = img.at(placeName(place));
        const platform::Rect box = picture.bounds(nullptr);
        // The edges of the box count as inside.
        if (x < box.x || x > box.x + box.width || y < box.y || y > box.y + box.height) continue;
        // 4 becomes 4 % 9 + 1 = 5, and 9 becomes 0 + 1 = 1, so a tap never produces 0.
        setDigit(img, sysinfo, place, digits_[static_cast<std::size_t>(place)] % 9 + 1);
        // Typing goes on after the tapped place; a tap on the last one, 7, leads back to 0.
        cursor_ = (place + 1) % kPlaces;
        return;
    }
}

// Digits 1 to 9 fill the places from the left; Backspace steps back; Enter sends.
void GiftCodeScreen::key(SpArr& spArr, Sysinfo& sysinfo, Img& img, int keyCode) {
    if (keyCode >= '1' && keyCode <= '9') {
        setDigit(img, sysinfo, cursor_, keyCode - '0');
        cursor_ = (cursor_ + 1) % kPlaces;
    } else if (keyCode == platform::KeyCodes::Backspace) {
        // kPlaces is added first to keep the remainder from going negative: from place 0 this is
        // (0 + 8 - 1) % 8 = 7. The digit there stays until another is typed over it.
        cursor_ = (cursor_ + kPlaces - 1) % kPlaces;
    } else if (keyCode == platform::KeyCodes::Enter) {
        send(spArr, sysinfo, img);
    }
}

// A missing key or a value that is not a list means that no code was granted yet. The match is
// strict, so entries must be stored as text, as answer() does.
bool GiftCodeScreen::wasGranted(Sysinfo& sysinfo, const std::string& sent) const {
    const core::Value granted = sysinfo.system->store->data().get(kGrantedKey);
    if (!granted.isArray()) return false;
    for (const core::Value& entry : granted.items()) {
        if (entry.strictEquals(core::Value(sent))) return true;
    }
    return false;
}

void GiftCodeScreen::send(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    // One request at a time. The flag decides this, not the sign, because the sign can fade by
    // itself.
    if (*pending_) {
        sysinfo.system->playSound(spArr, "res/sound/click.mp3");
        return showWaiting(spArr, sysinfo, kStillWaiting);
    }
    platform::HttpTextLoader& http = sysinfo.system->runtime->http();
    if (!http.hasServer()) return refuse(spArr, sysinfo, img, kNoService);
    // A copy taken now, because the digits can still be changed while the server is asked; the
    // reply is judged and recorded for this text, not for what code() gives later.
    const std::string sent = code();
    if (wasGranted(sysinfo, sent)) return refuse(spArr, sysinfo, img, kUsedCode);
    sysinfo.system->playSound(spArr, "res/sound/click.mp3");
    *pending_ = true;
    // Flag and sign are both up before the request starts, so even a reply handled at once would
    // find them to clear.
    showWaiting(spArr, sysinfo, kWaiting);
    // The reply may come after a restart of the scene: it then finds no screen and does nothing.
    http.get(kCheckPath + platform::HttpTextLoader::urlEncode(sent),
             [self = self_, pending = pending_, &spArr, &sysinfo, &img, sent](const platform::HttpReply& reply) {
                 *pending = false;
                 // The flag is lowered before this test, the screen is used only after it.
                 if (!*self) return;
                 (*self)->hideWaiting();
                 (*self)->answer(spArr, sysinfo, img, sent, reply.ok, reply.text, reply.error);
             });
}

// Takes down the previous sign first, so a repeated press replaces the sign instead of stacking a
// second one.
void GiftCodeScreen::showWaiting(SpArr& spArr, Sysinfo& sysinfo, const std::string& text) {
    hideWaiting();
    PopupMotion motion;
    // Longer than the request may take: the answer ends it.
    const double seconds = sysinfo.system->runtime->http().timeoutSeconds() + 1;
    motion.shownFrames = seconds * platform::FramePacer::kFramesPerSecond;
    motion.fadeFrames = SystemCore::kMessageFadeFrames;
    waitingSign_ = sysinfo.images->showPopup(spArr, sysinfo, text, "center", "center", motion, kLayer);
}

// The sign is held weakly, so one that has already gone is simply skipped; calling this with no
// sign up does nothing.
void GiftCodeScreen::hideWaiting() {
    if (auto sign = waitingSign_.lock()) sign->removeFromParent(true);
    waitingSign_.reset();
}

// The checks run from the reply to the player's own state: no answer, wrong reply, code already
// used, no room for the gift. Nothing is written until all four are passed, so a refused code can
// be sent again.
void GiftCodeScreen::answer(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& sent, bool ok,
                            const std::string& text, const std::string& error) {
    if (!ok) {
        platform::ErrorReporter::report("gift code: no answer from the server: " + error);
        return refuse(spArr, sysinfo, img, kNoAnswer);
    }
    if (trimmed(text) != kGrantReply) return refuse(spArr, sysinfo, img, kWrongCode);
    if (wasGranted(sysinfo, sent)) return refuse(spArr, sysinfo, img, kUsedCode);
    // A code that cannot be paid in full stays unused for later.
    const double crystals = sysinfo.codec->ButtontoUse(
        sysinfo.playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency));
    if (!CountCaps::fits(crystals, rule::giftCodeAmount, CountCaps::kCurrency)) {
        return refuse(spArr, sysinfo, img, CountCaps::kCrystalsFull);
    }
    // The code is marked used in the same write that saves the gift.
    const platform::Store::Hold oneWrite(*sysinfo.system->store);
    // The first grant finds no list and starts one.
    core::Value granted = sysinfo.system->store->data().get(kGrantedKey);
    if (!granted.isArray()) granted = core::Value::array();
    granted.push(core::Value(sent));
    sysinfo.system->store->data().set(kGrantedKey, granted);
    sysinfo.system->screens().release(kLayer);
    spArr.at(kLayer).setVisible(false);
    // The box receives the amount; nothing is added to the count here. oneWrite lives until the
    // function returns, so this call still runs under the hold.
    sysinfo.treasureBox->open(img, sysinfo, spArr, core::Value(TreasureBox::kCurrencyTag),
                              core::Value(rule::giftCodeAmount));
}

// Leaves the digits and the layer as they are, so the player can correct the code and send again.
void GiftCodeScreen::refuse(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& message) const {
    sysinfo.system->playSound(spArr, "res/sound/error.mp3");
    sysinfo.system->showMessage(spArr, sysinfo, img, message, kLayer);
}

void GiftCodeScreen::close(SpArr& spArr, Sysinfo& sysinfo) {
    sysinfo.system->screens().close(spArr, sysinfo, kLayer);
}

}  // namespace game
