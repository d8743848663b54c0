/*
 * Brings a prize from the moment it is given to the moment its screen has gone. A currency gift is
 * written to the player data first; then the prize is shown, or joins a queue when its layer
 * cannot open yet. Showing puts the shared pictures back to the closed state and opens the screen,
 * whose bind hooks the box and the close button. A tap on the box swaps its face picture, and that
 * picture is itself the record of whether the box was opened. Closing then takes the next prize
 * from the front of the queue.
 */
#include "shop/TreasureBox.h"

#include "data/BigInt.h"
#include "data/CountCaps.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataWriter.h"
#include "platform/display/Button.h"
#include "platform/display/ErrorReporter.h"
#include "shop/Shop.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/UnitListScreen.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/EffectSpawner.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game {

using core::Value;

namespace {

// Element names such as Boxgettype and Boxget2 must match those that TreasureBoxBuild lays out:
// Img::at throws a GameError for a picture name it does not hold.
constexpr const char* kBox = "Boxbox";
constexpr const char* kBoxFace = "Boxboxbuttonup";
constexpr const char* kCaption = "Boxboxname";
constexpr const char* kAmount = "Boxgetzuan";
constexpr const char* kPrizePicture = "Boxgettype";
constexpr const char* kGoodName = "Boxget2";
constexpr const char* kUnitName = "Boxget";
constexpr const char* kRelicPicture = "Boxshengwu";
constexpr const char* kClosedBox = "image063";
constexpr const char* kOpenedBox = "image064";
constexpr const char* kCaptionAtOpening = "info224";
constexpr const char* kCaptionOfGift = "info396";
// The currency counters of the battle bar and the shop, drawn again when a gift is seen.
constexpr const char* kCurrencyCounters[] = {"uizunum", "shopstagezunum"};
constexpr double kDigitOverlap = 2;

// A kind that is neither one of these two nor the currency tag is handled as a unit, so a further
// good has to be listed here or its name goes into the unit's widget.
bool isGood(const std::string& kind) { return kind == "image168" || kind == "image169"; }

void showPicture(Img& img, const char* name, bool shown) { img.at(name).setVisible(shown); }

}  // namespace

// Held by shared pointer, because the queue, shown_ and the button handlers each keep hold of a
// prize for a different length of time.
struct TreasureBox::Opening {
    std::string kind;
    Value value;
    std::string layer;
    bool currency() const { return kind == kCurrencyTag; }
};

TreasureBox::TreasureBox() = default;

TreasureBox::~TreasureBox() = default;

bool TreasureBox::isClosed(Img& img, Sysinfo& sysinfo) const {
    return sysinfo.images->showsPicture(img, sysinfo, kBoxFace, kClosedBox);
}

void TreasureBox::open(Img& img, Sysinfo& sysinfo, SpArr& spArr, const Value& kind, const Value& value,
                       const std::string& layer) {
    // -1 is the default argument, so a call without a prize ends here, before anything is credited
    // or queued.
    if (value.isNumber() && value.toNumber() == -1) return;
    auto opening = std::make_shared<Opening>(Opening{kind.toText(), value, layer});
    platform::ErrorReporter::guard("treasure box", [&] {
        // Crediting comes before the canOpen check, and show credits nothing: a gift that has to
        // wait is stored now and is not added a second time when its turn comes.
        if (opening->currency()) creditGift(sysinfo, opening->value);
        if (!sysinfo.system->screens().canOpen(opening->layer)) {
            waiting_.push_back(opening);
            return;
        }
        show(img, sysinfo, spArr, opening);
    });
}

// A currency gift is added and saved the moment it is given, before the player sees
// anything, so it survives a crash or a wait behind another prize.
void TreasureBox::creditGift(Sysinfo& sysinfo, const Value& amount) const {
    const BigInt& codec = *sysinfo.codec;
    const Value held = sysinfo.playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency);
    // ButtontoUse turns both the held amount and the gift into plain numbers, filled combines them
    // with kCurrency as the limit, and TakeButton turns the result back into the stored form.
    const double sum = CountCaps::filled(codec.ButtontoUse(held), codec.ButtontoUse(amount), CountCaps::kCurrency);
    PlayerDataWriter copies(sysinfo);
    copies.write(PlayerDataLayout::scalars, PlayerDataLayout::secondCurrency, codec.TakeButton(Value(sum)));
    copies.save();
}

void TreasureBox::show(Img& img, Sysinfo& sysinfo, SpArr& spArr, const std::shared_ptr<Opening>& opening) {
    // Must be set before the screen opens: bind is told no prize and reads it from here.
    shown_ = opening;
    reset(img, sysinfo, opening->layer);
    setUpPrize(img, sysinfo, spArr, *opening);
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    sysinfo.system->screens().open(spArr, sysinfo, img, opening->layer, *this);
}

// The last prize may have left its name, picture or opened box behind, so each is put back by
// hand. The close button stays disabled until openBox, so the player cannot leave before the
// reveal.
void TreasureBox::reset(Img& img, Sysinfo& sysinfo, const std::string& layer) const {
    showPicture(img, kRelicPicture, false);
    showPicture(img, kUnitName, false);
    showPicture(img, kGoodName, false);
    showPicture(img, kPrizePicture, false);
    showPicture(img, kBox, true);
    showPicture(img, kCaption, true);
    sysinfo.images->setPicture(img, sysinfo, kCaption, kCaptionAtOpening);
    sysinfo.images->setPicture(img, sysinfo, kBoxFace, kClosedBox);
    img.as<platform::Button>(layer + "close").setEnabled(false);
}

// Hides the amount's widget, then sets up what the tap will reveal.
void TreasureBox::setUpPrize(Img& img, Sysinfo& sysinfo, SpArr& spArr, const Opening& opening) const {
    // The amount's widget is a layer of its own, hidden until the reveal.
    spArr.at(kAmount).setVisible(false);
    if (opening.currency()) {
        sysinfo.numbers->writeNumber(opening.value, img, sysinfo, kAmount, NumberWidgets::kFourGlyphs,
                                     kDigitOverlap);
        return;
    }
    const std::string picture = opening.value.toText();
    sysinfo.images->setPicture(img, sysinfo, kPrizePicture, picture);
    // The name picture is the prize's own name with an n added: for a unit, value mob001 puts
    // mob001 in Boxgettype and mob001n in Boxget; for the good image169, image169n goes into
    // Boxget2.
    sysinfo.images->setPicture(img, sysinfo, isGood(opening.kind) ? kGoodName : kUnitName, picture + "n");
}

void TreasureBox::bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) {
    // The handlers capture this local copy, so each keeps the prize it was bound for even after
    // shown_ points to a later one.
    const std::shared_ptr<Opening> opening = shown_;
    bindings_.bind(img, opening->layer + "close", [=, this, &img, &sysinfo, &spArr] {
        close(img, sysinfo, spArr, *opening);
    });
    bindings_.bind(img, kBox, [=, this, &img, &sysinfo, &spArr] { openBox(img, sysinfo, spArr, *opening); });
    // A bought good or unit shows in the grid at once, whether the shop is open or not,
    // and in the unit list when it is open.
    if (opening->currency()) return;
    if (spArr.at(UnitListScreen::kLayer).visible()) sysinfo.menuFlow->unitListScreen->refresh(spArr, sysinfo, img);
    sysinfo.shop->refresh(spArr, sysinfo, img);
}

void TreasureBox::openBox(Img& img, Sysinfo& sysinfo, SpArr& spArr, const Opening& opening) const {
    // After a gift the opened box stays visible and can be tapped again; this check keeps the
    // sound and the sparkle from repeating.
    if (!isClosed(img, sysinfo)) return;
    sysinfo.images->setPicture(img, sysinfo, kBoxFace, kOpenedBox);
    img.as<platform::Button>(opening.layer + "close").setEnabled(true);
    sysinfo.system->playSound(spArr, "res/sound/get.mp3");
    if (opening.currency()) {
        sysinfo.images->setPicture(img, sysinfo, kCaption, kCaptionOfGift);
        spArr.at(kAmount).setVisible(true);
        // Read afresh rather than summed: creditGift has already added the gift, so the counters
        // catch up with the stored total only at the reveal.
        const Value held = sysinfo.playerData.get(PlayerDataLayout::scalars).get(PlayerDataLayout::secondCurrency);
        for (const char* counter : kCurrencyCounters) {
            sysinfo.numbers->writeNumber(held, img, sysinfo, counter, NumberWidgets::kFourGlyphs, kDigitOverlap);
        }
    } else {
        // A good or unit takes the place of the box and its caption, whereas a gift's amount
        // appears with the box still showing.
        showPicture(img, kBox, false);
        showPicture(img, kCaption, false);
        showPicture(img, isGood(opening.kind) ? kGoodName : kUnitName, true);
        showPicture(img, kPrizePicture, true);
    }
    sysinfo.effects->texiao(img, sysinfo, spArr, EffectSpawner::boxSparkle(img.at(kBox), sysinfo, opening.layer));
}

void TreasureBox::close(Img& img, Sysinfo& sysinfo, SpArr& spArr, const Opening& opening) {
    // Holds until openBox has enabled the button, so a close before the reveal has no effect.
    if (!img.as<platform::Button>(opening.layer + "close").enabled()) return;
    sysinfo.system->playSound(spArr, "res/sound/open.mp3");
    // The next prize that came while this one showed opens once this box has gone.
    sysinfo.system->screens().close(spArr, sysinfo, opening.layer, [this, &img, &sysinfo, &spArr] {
        if (waiting_.empty()) return;
        const auto next = waiting_.front();
        // Taken off the queue before it is shown, so a prize whose showing fails is not tried
        // again at the next close.
        waiting_.pop_front();
        platform::ErrorReporter::guard("treasure box", [&] { show(img, sysinfo, spArr, next); });
    });
}

}  // namespace game
