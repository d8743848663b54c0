/*
 * Serves the requests that appear as keys in the main store and writes the outcome back to the
 * same store. run() chooses the target from the stored `state` and hooks frame() to the sprite's
 * frames, so `store` has to be set before it. Each frame counts down a running advert, tests
 * readiness and serves an advert request; the phone target goes on to scores, achievements and the
 * leaderboard. Best scores and achievements are kept in the separate records store. Advert and
 * leaderboard share view_, so opening one closes the other.
 */
#include "services/PlatformServices.h"

#include "core/Value.h"
#include "platform/app/AppHost.h"
#include "platform/display/Container.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/store/Store.h"
#include "platform/texture/TextureSource.h"

namespace game {

using core::Value;

namespace {

// The mailbox, in the numbers the services write.
constexpr int kAdvertLoaded = 0;     // `ready`: an advert can be shown
constexpr int kAdvertNotReady = 1;   // `ready`: none now
constexpr int kRequest = 0;          // `mgshow`: the game asks for an advert
constexpr int kServed = 1;           // `mgshow`: the request is taken
constexpr int kRewarded = 0;         // `OOo`: a rewarded video was watched to its end
constexpr int kVideoShown = 1;       // `OOo`: a rewarded video is on
constexpr int kInterstitialShown = 2;  // `OOo`: an interstitial was shown

constexpr const char* kAchievements[] = {"allstory", "allencounter", "allunit", "allcollection"};
// Text pictures of the views: the advert's caption, the leaderboard's title, the
// score's label, and one line per achievement in the order above.
constexpr const char* kAdvertCaption = "info935";
constexpr const char* kBoardTitle = "info398";
constexpr const char* kScoreLabel = "info936";
constexpr const char* kAchievementLines[] = {"info938", "info939", "info940", "info941"};
constexpr double kAchievementAlphaMissing = 0.3;

// A missing key or the text "0" does not match the number 0, so an `mgshow` that was never written
// is not taken for a request.
bool holds(const Value& value, double number) { return value.isNumber() && value.toNumber() == number; }

}  // namespace

PlatformServices::PlatformServices() = default;

// The frame listener captures this object and has to go with it. sprite_ is not owned, so the
// sprite must still exist here if run() was called with it.
PlatformServices::~PlatformServices() {
    if (sprite_) sprite_->removeEventListener(frameListener_);
}

void PlatformServices::run(platform::DisplayObject& sprite) {
    // Views are added as children, which takes a container; with any other display object no
    // service is started.
    sprite_ = dynamic_cast<platform::Container*>(&sprite);
    const Value state = store ? store->data().get("state") : Value();
    // Every state other than the numbers 0 and 1, a missing one included, ends as Web, which gets
    // no frame listener.
    target_ = holds(state, 0) ? Target::Interstitial : holds(state, 1) ? Target::Phone : Target::Web;
    if (target_ == Target::Web || !sprite_) return;
    frameListener_ = sprite.addEventListener(platform::event::EnterFrame, [this](platform::Event&) { frame(); });
}

// view_ holds either an advert or the leaderboard; without advert frames left it is the
// leaderboard.
bool PlatformServices::showingLeaderboard() const { return view_ && !showingAdvert(); }

// The advert identifiers of a real service arrive from the maker's server; the local
// stand-in has its own at once, so it is set up on its first frame.
void PlatformServices::setUp() {
    setUp_ = true;
    const Value keys = store->data();
    // Only the phone target resets its keys, which drops requests left in the store by an earlier
    // run. For interstitials the counter starts at 0, so their first readiness test comes on frame
    // 2401.
    if (target_ == Target::Phone) {
        counter_ = kReadinessFrames;  // the first readiness test runs on the first frame
        keys.set("ready", kAdvertNotReady);
        keys.set("mgshow", kServed);
        keys.set("OOo", kVideoShown);
        keys.set("scoreupdata", false);
        keys.set("achieupdata", false);
        keys.set("scorenum", 0);
        keys.set("scoreid", 0);
        keys.set("achieid", 0);
        keys.set("showleader", false);
        flush();
    }
}

void PlatformServices::frame() {
    if (!store) return;
    if (!setUp_) setUp();
    // Counted before new requests are served, so an advert opened in this frame keeps its full 180
    // frames.
    if (showingAdvert()) countDownAdvert();
    testReadiness();
    serveAdvertRequest();
    if (target_ != Target::Phone) return;
    serveScore();
    serveAchievement();
    serveLeaderboardRequest();
}

void PlatformServices::testReadiness() {
    // Set up at 2400, the phone's counter becomes 2401 on the first frame and passes.
    if (++counter_ <= kReadinessFrames) return;
    counter_ = 0;
    // The stand-in always has an advert loaded, but not while one is on screen.
    if (!showingAdvert()) store->data().set("ready", kAdvertLoaded);
}

void PlatformServices::serveAdvertRequest() {
    const Value keys = store->data();
    if (!holds(keys.get("mgshow"), kRequest)) return;
    // Taken before the advert is shown, so that the next frame does not serve the same request
    // again.
    keys.set("mgshow", kServed);
    keys.set("ready", kAdvertNotReady);
    if (target_ == Target::Interstitial) {
        keys.set("OOo", kInterstitialShown);
    } else {
        // Overwrites a reward left by an earlier video; kRewarded comes back only when this one
        // has run out.
        keys.set("OOo", kVideoShown);
        flush();
    }
    showAdvert();
}

void PlatformServices::showAdvert() {
    // This also zeroes advertFramesLeft_, which is why the new count is set at the end.
    closeView();
    view_ = makeView(false);
    countdown_ = std::make_shared<platform::TextField>(120, 60, "", platform::TextStyle{40, 0xFFFFFF,
                                                                                        platform::TextAlign::Center});
    countdown_->setX((host->stage().stageWidth() - 120) / 2.0);
    countdown_->setY(host->stage().stageHeight() * 0.6);
    view_->addChild(countdown_);
    advertFramesLeft_ = kAdvertFrames;
}

// The reward of a rewarded video comes when it has run to its end.
void PlatformServices::countDownAdvert() {
    --advertFramesLeft_;
    // Rounds up to whole seconds: 179 frames left show (179 + 59) / 60 = 3, 120 show 2 and 60 show
    // 1.
    countdown_->setText(std::to_string((advertFramesLeft_ + 59) / 60));
    if (advertFramesLeft_ > 0) return;
    closeView();
    // An interstitial has no reward to report.
    if (target_ != Target::Phone) return;
    store->data().set("OOo", kRewarded);
    store->data().set("ready", kAdvertNotReady);
    flush();
}

// The local player is always signed in, so every request is taken.
void PlatformServices::serveScore() {
    const Value keys = store->data();
    if (!keys.get("scoreupdata").strictEquals(Value(true))) return;
    const Value id = keys.get("scoreid");
    const Value score = keys.get("scorenum");
    // setUp() leaves the number 0 in `scoreid`, which is not text. Such a request records nothing
    // but is still marked as taken below.
    if (id.isText() && score.isNumber()) {
        const Value best = records().data().get(id.toText());
        // Only a higher score replaces the best: with 120 recorded, 90 changes nothing. With no
        // number recorded, any score is taken.
        if (!best.isNumber() || best.toNumber() < score.toNumber()) records().data().set(id.toText(), score);
        records().flush();
    }
    keys.set("scoreupdata", false);
    flush();
}

void PlatformServices::serveAchievement() {
    const Value keys = store->data();
    if (!keys.get("achieupdata").strictEquals(Value(true))) return;
    const Value id = keys.get("achieid");
    // Only the ids in the table are recorded; an unknown one just has its request flag lowered.
    for (const char* known : kAchievements) {
        if (id.strictEquals(Value(known))) records().data().set(known, true);
    }
    records().flush();
    keys.set("achieupdata", false);
    flush();
}

void PlatformServices::serveLeaderboardRequest() {
    const Value keys = store->data();
    if (!keys.get("showleader").isTruthy()) return;
    keys.set("showleader", false);
    flush();
    closeView();
    view_ = makeView(true);
    auto source = host->textureSource(store->data().get("chn").strictEquals(Value("chn")) ? "chn" : "eng");
    const double width = host->stage().stageWidth();
    double y = host->stage().stageHeight() * 0.2;
    const auto line = [&](const char* picture, double alpha) {
        auto image = std::make_shared<platform::Image>(source->getTexture(picture));
        image->setX((width - image->width()) / 2);
        image->setY(y);
        image->setAlpha(alpha);
        view_->addChild(image);
        y += image->height() + 12;
    };
    line(kBoardTitle, 1);
    line(kScoreLabel, 1);
    // Scores are recorded under whatever id was sent, but the view shows only this one, with 0
    // when none is recorded and any fraction cut off.
    const Value best = records().data().get("ufdKilled");
    auto score = std::make_shared<platform::TextField>(
        static_cast<int>(width), 48, std::to_string(best.isNumber() ? static_cast<long long>(best.toNumber()) : 0),
        platform::TextStyle{36, 0xFFFFFF, platform::TextAlign::Center});
    score->setY(y);
    view_->addChild(score);
    y += 60;
    for (std::size_t i = 0; i < std::size(kAchievements); ++i) {
        line(kAchievementLines[i], records().data().get(kAchievements[i]).isTruthy() ? 1 : kAchievementAlphaMissing);
    }
}

// The view joins the sprite last and so lies over its earlier children. An advert gets a caption
// and no touch listener, which leaves its closing to the countdown; the leaderboard closes on a
// tap.
std::shared_ptr<platform::Container> PlatformServices::makeView(bool tapToClose) {
    auto view = std::make_shared<platform::Container>();
    auto source = host->textureSource(store->data().get("chn").strictEquals(Value("chn")) ? "chn" : "eng");
    auto backdrop = std::make_shared<platform::Image>(source->getTexture("image005"));
    backdrop->setWidth(host->stage().stageWidth());
    backdrop->setHeight(host->stage().stageHeight());
    view->addChild(backdrop);
    if (!tapToClose) {
        auto caption = std::make_shared<platform::Image>(source->getTexture(kAdvertCaption));
        caption->setX((host->stage().stageWidth() - caption->width()) / 2);
        caption->setY(host->stage().stageHeight() * 0.4);
        view->addChild(caption);
    } else {
        // The listener belongs to the view, so it captures a plain pointer; a shared one would
        // make the view keep itself alive.
        view->addEventListener(platform::event::Touch, [this, target = view.get()](platform::Event& event) {
            const auto* touches = event.as<platform::TouchEvent>();
            if (touches && touches->getTouch(*target, platform::TouchPhase::Ended)) closeView();
        });
    }
    sprite_->addChild(view);
    return view;
}

// Can be called with no view up. It does not touch `OOo`: the reward is written by
// countDownAdvert() alone.
void PlatformServices::closeView() {
    if (view_) view_->removeFromParent(true);
    view_.reset();
    countdown_.reset();
    advertFramesLeft_ = 0;
}

void PlatformServices::flush() const {
    store->flush();
    store->close();
}

// Looked up by name on each call, so `host` must be set before a score, an achievement or the
// leaderboard is served.
platform::Store& PlatformServices::records() const { return host->stores().open(kRecordsStore); }

}  // namespace game
