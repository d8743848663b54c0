/*
 * Checks how the stack decides which screen is on top, who hears a touch, who gets the back key,
 * and how a screen passes through hidden, opening, open and closing. The first fixture builds a
 * small tree of layers and asks about it after showing and hiding some of them. The second runs
 * tables of steps against a screen that logs its `bind` and `unbind`, and compares the log with
 * the expected one. Order in the tree matters throughout, because a later sibling lies over an
 * earlier one.
 */
#include "tables/ScreenStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "tables/Img.h"
#include "tables/Screen.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"

namespace game {
namespace {

// A small tree in the shape the scene builder makes: the battle under the menu, then
// full-screen panels, each a layer of SpArr, and the overlay of messages above them.
class ScreenStackTest : public ::testing::Test {
protected:
    // Also called again between the cases of a table: it makes a new stage and puts new layers
    // under the same names, but leaves `stack_` as it was.
    void SetUp() override {
        stage_ = std::make_shared<platform::Stage>(540, 960);
        add("stage", nullptr);
        // Added before `menustage` and therefore drawn under it, yet once shown it counts as
        // covering the menu.
        add("totgamestage", "stage", false);
        add("gamestage", "totgamestage");
        add("uistage", "totgamestage");
        add("menustage", "stage");
        add("startstage", "menustage");
        add("floorstage", "menustage", false);
        add("settingstage", "stage", false);
        add("showsettingstage", "settingstage");
        add("yesstage", "stage", false);
        add("bgstage", nullptr);  // the overlay above "stage", with the loading screen in it
        add("loadingstage", "bgstage", false);
    }

    // Hangs a new layer above its earlier siblings and registers it, replacing a layer of the same
    // name in `spArr_`. The parent has to be added first.
    void add(const std::string& name, const char* parent, bool visible = true) {
        auto layer = std::make_shared<platform::Container>();
        layer->setVisible(visible);
        if (parent) {
            spArr_.at(parent).addChild(layer);
        } else {
            stage_->addChild(layer);  // "stage" and the overlay lie on the scene's root
        }
        spArr_.set(name, layer);
    }

    std::shared_ptr<platform::Stage> stage_;
    SpArr spArr_;
    ScreenStack stack_;
};

TEST_F(ScreenStackTest, TheTopIsTheOutermostScreenNothingCovers) {
    // What to show and hide on the fresh tree, and the name `top` should then give; an empty name
    // means that no screen is showing.
    struct Case {
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
        std::string top;
    };
    // With nothing changed the title is on top, as the visible child of the menu. `floorstage`
    // beats it by coming later under the same parent, and `uistage` beats `gamestage` in the same
    // way. With the menu hidden and no battle shown, nothing is left but `stage` itself, which is
    // not a screen.
    const std::vector<Case> cases = {
        {{}, {}, "startstage"},
        {{"floorstage"}, {}, "floorstage"},
        {{"settingstage"}, {}, "settingstage"},              // its sub-layer belongs to it
        {{"settingstage", "yesstage"}, {}, "yesstage"},      // a panel over a panel
        {{"totgamestage"}, {"menustage"}, "uistage"},
        {{"totgamestage"}, {}, "uistage"},                    // the battle covers the menu drawn after it
        {{"totgamestage", "settingstage"}, {}, "settingstage"},
        {{}, {"menustage"}, ""},
        {{"loadingstage"}, {}, "loadingstage"},
    };
    for (const Case& c : cases) {
        // A fresh tree for each case, since the layers shown by the last one would otherwise still
        // be visible.
        SetUp();
        for (const auto& name : c.shown) stack_.show(spArr_, name);
        for (const auto& name : c.hidden) stack_.hide(spArr_, name);
        EXPECT_EQ(stack_.top(spArr_), c.top) << c.top;
    }
}

TEST_F(ScreenStackTest, ACoveringLayerHidesTouchesUnlessItPassesThem) {
    stack_.hide(spArr_, "menustage");
    stack_.show(spArr_, "totgamestage");
    // `uistage` comes after `gamestage` under the same parent and so takes its touches until it is
    // told to pass them.
    EXPECT_FALSE(stack_.isOnTop(spArr_, "gamestage"));
    stack_.setPassesTouches("uistage", true);
    EXPECT_TRUE(stack_.isOnTop(spArr_, "gamestage"));
    stack_.show(spArr_, "settingstage");
    // Passing touches helps only against `uistage`; a panel over the whole battle still blocks it.
    EXPECT_FALSE(stack_.isOnTop(spArr_, "gamestage"));
    EXPECT_TRUE(stack_.isOnTop(spArr_, "settingstage"));
    // A part of the top screen hears touches together with the screen itself.
    EXPECT_TRUE(stack_.isOnTop(spArr_, "showsettingstage"));
    EXPECT_FALSE(stack_.isOnTop(spArr_, "floorstage"));  // hidden screens are never on top
}

TEST_F(ScreenStackTest, TheBackKeyGoesToTheTopScreenOrIsHeld) {
    std::vector<std::string> closed;
    stack_.onBack("settingstage", [&] { closed.push_back("settingstage"); });
    stack_.onBack("yesstage", [&] { closed.push_back("yesstage"); });
    // An empty action still takes the key: `back` answers true and nothing happens. A screen
    // without an entry makes it answer false, as the floor screen does at the end.
    stack_.onBack("startstage", {});  // the title holds the key

    EXPECT_TRUE(stack_.back(spArr_));
    EXPECT_TRUE(closed.empty());
    stack_.show(spArr_, "settingstage");
    stack_.show(spArr_, "yesstage");
    EXPECT_TRUE(stack_.back(spArr_));
    // Only the top screen's action runs. These actions merely write a name down, so the test hides
    // each screen itself before the next press.
    EXPECT_EQ(closed, std::vector<std::string>{"yesstage"});
    stack_.hide(spArr_, "yesstage");
    EXPECT_TRUE(stack_.back(spArr_));
    EXPECT_EQ(closed.back(), "settingstage");
    stack_.hide(spArr_, "settingstage");
    stack_.show(spArr_, "floorstage");
    EXPECT_FALSE(stack_.back(spArr_));  // no action for the floor screen: nobody took the key
}

TEST_F(ScreenStackTest, TheLayerOfMessagesAboveEveryScreenCoversOnlyWithTheLoadingScreen) {
    // Registers the names anew, now inside `stage`; the lookups no longer lead to the overlay made
    // in the set-up.
    add("bgstage", "stage");  // last, above every screen, as the root makes it
    add("loadingstage", "bgstage", false);
    // The overlay is visible and lies over everything, but does not count as a cover while its
    // loading screen is hidden.
    EXPECT_EQ(stack_.top(spArr_), "startstage");
    EXPECT_TRUE(stack_.isOnTop(spArr_, "startstage"));
    stack_.show(spArr_, "loadingstage");
    EXPECT_EQ(stack_.top(spArr_), "loadingstage");
    EXPECT_FALSE(stack_.isOnTop(spArr_, "startstage"));
}

// How the screen of a case comes and goes.
enum class Way { Slides, AtOnce, Rises };

// A screen that writes down what the stack asks of it.
class LoggedScreen : public Screen {
public:
    // Keeps a reference to the log, so the log must outlive the screen.
    LoggedScreen(std::vector<std::string>& log, Way way) : log_(log), way_(way) {}
    void bind(SpArr&, Sysinfo&, Img&) override { log_.push_back("bind"); }
    void unbind() override { log_.push_back("unbind"); }
    // The look decides the whole course of a case: the default is the base class's half-second
    // slide from above, the other two skip the slide out or both slides.
    ScreenSlide::Look look(const Sysinfo& sysinfo, const Img& img) const override {
        switch (way_) {
            case Way::AtOnce: return ScreenSlide::kAtOnce;
            case Way::Rises: return {0.3, 200, false, false};  // the information panel's way
            default: return Screen::look(sysinfo, img);
        }
    }

private:
    std::vector<std::string>& log_;
    Way way_;
};

// Adds to the tree a scripted run of one screen's life. A case lists steps and the exact log they
// must leave, which holds the screen's calls, the outcome of each close and whatever the looks
// saw, in the order they happened.
class ScreenLifeTest : public ScreenStackTest {
protected:
    enum class Do { Open, Close, Back, Release, Wait, Look };
    struct Step {
        Do what;
        // Read by `Wait` alone.
        double seconds = 0;
    };
    struct Case {
        const char* name;
        Way way;
        std::vector<Step> steps;
        std::vector<std::string> log;
    };

    static constexpr const char* kLayer = "settingstage";

    // Runs the steps on the settings panel over the title. A look notes the screen's life
    // and who hears a touch: the panel, the title under it, or nobody while it slides.
    std::vector<std::string> run(const Case& c) {
        SetUp();
        // A new stack forgets the life of the last case's screen and its back action, which refers
        // to local variables of that run.
        stack_ = ScreenStack();
        // Declared before the screen and the close action, since both write to it by reference.
        std::vector<std::string> log;
        LoggedScreen screen(log, c.way);
        sysinfo_.scale = 1.5;
        const auto close = [&] {
            // `close` answers false when it refuses, noted as `kept`. When it accepts, `closed` is
            // noted at the end of the slide, or within the call for a screen that vanishes at
            // once.
            if (!stack_.close(spArr_, sysinfo_, kLayer, [&] { log.push_back("closed"); })) log.push_back("kept");
        };
        // The back key takes the same way as a direct close, so it can be refused during a slide
        // too.
        stack_.onBack(kLayer, close);
        for (const Step& step : c.steps) {
            switch (step.what) {
                case Do::Open: stack_.open(spArr_, sysinfo_, img_, kLayer, screen); break;
                case Do::Close: close(); break;
                case Do::Back: stack_.back(spArr_); break;
                case Do::Release: stack_.release(kLayer); break;
                case Do::Wait: stage_->juggler().advanceTime(step.seconds); break;
                case Do::Look: log.push_back(look()); break;
            }
        }
        return log;
    }

    std::string look() const {
        // Indexed by the value of `life`, so the words must stay in the order of that enumeration.
        static const char* lives[] = {"hidden", "opening", "open", "closing"};
        std::string seen = lives[static_cast<int>(stack_.life(kLayer))];
        // Each listener is added on its own. During a slide none of the three is on top, which
        // leaves the bare word `opening` or `closing`.
        if (stack_.isOnTop(spArr_, kLayer)) seen += ", panel hears";
        if (stack_.isOnTop(spArr_, "showsettingstage")) seen += ", its part hears";
        if (stack_.isOnTop(spArr_, "startstage")) seen += ", title hears";
        return seen;
    }

    Sysinfo sysinfo_;
    Img img_;
};

TEST_F(ScreenLifeTest, OpenAndCloseRunTheSlideHoldTouchesAndBindTheScreen) {
    const Step open{Do::Open}, close{Do::Close}, back{Do::Back}, release{Do::Release}, look{Do::Look};
    // 0.2 s stops inside a half-second slide, and 0.31 s more brings it to 0.51 s, just past the
    // end. For the screen that rises in 0.3 s the same two waits also fall before and after its
    // end.
    const Step part{Do::Wait, 0.2}, rest{Do::Wait, 0.31};  // the slide takes half a second
    const Step slide{Do::Wait, 0.51};
    // In the case of an open while closing, the close unbinds at once, the new open 0.2 s later
    // cancels its slide, and so `closed` never appears and a second `bind` follows. In the cases
    // of a release the stack forgets the screen, so its life reads `hidden`, while the layer stays
    // visible and still hears touches.
    const std::vector<Case> cases = {
        {"open binds once it rests, holding touches until then", Way::Slides,
         {look, open, look, part, look, rest, look},
         {"hidden, title hears", "opening", "opening", "bind", "open, panel hears, its part hears"}},
        {"close unbinds at once, holds touches and hides at the end", Way::Slides,
         {open, slide, close, look, part, look, rest, look},
         {"bind", "unbind", "closing", "closing", "closed", "hidden, title hears"}},
        {"a close during the slide-in is refused", Way::Slides,
         {open, part, close, rest, look},
         {"kept", "bind", "open, panel hears, its part hears"}},
        {"a second open while sliding in neither binds nor restarts the slide", Way::Slides,
         {open, part, open, rest, look},
         {"bind", "open, panel hears, its part hears"}},
        {"an open while closing brings it back, and its close never ends", Way::Slides,
         {open, slide, close, part, open, slide, look},
         {"bind", "unbind", "bind", "open, panel hears, its part hears"}},
        {"an open of a screen resting open changes nothing", Way::Slides,
         {open, slide, open, look},
         {"bind", "open, panel hears, its part hears"}},
        {"the back key is held during the slide and closes the screen at rest", Way::Slides,
         {open, back, slide, back, slide, look},
         {"kept", "bind", "unbind", "closed", "hidden, title hears"}},
        {"a screen released while sliding in stays unbound and as it is", Way::Slides,
         {open, part, release, slide, look},
         {"hidden, panel hears, its part hears"}},
        {"a screen released at rest is unbound", Way::Slides,
         {open, slide, release, look},
         {"bind", "unbind", "hidden, panel hears, its part hears"}},
        {"a screen that does not slide binds and hides at once", Way::AtOnce,
         {open, look, close, look, open, open, look},
         {"bind", "open, panel hears, its part hears", "unbind", "closed", "hidden, title hears", "bind",
          "open, panel hears, its part hears"}},
        {"a screen that rises holds touches and the back key as it rises, and vanishes at once", Way::Rises,
         {open, part, look, back, rest, look, back, look},
         {"opening", "kept", "bind", "open, panel hears, its part hears", "unbind", "closed",
          "hidden, title hears"}},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c), c.log) << c.name;
}

TEST_F(ScreenLifeTest, TheSlideComesFromAboveAndRestsInPlace) {
    std::vector<std::string> log;
    LoggedScreen screen(log, Way::Slides);
    sysinfo_.scale = 1.5;
    // The reference stays good because this test does not build the tree again.
    platform::Container& layer = spArr_.at(kLayer);
    stack_.open(spArr_, sysinfo_, img_, kLayer, screen);
    EXPECT_TRUE(layer.visible());
    EXPECT_DOUBLE_EQ(layer.y(), -150);
    EXPECT_DOUBLE_EQ(layer.alpha(), 0);
    // Checked just past the half second, when the layer must be exactly in place and not merely
    // near it.
    stage_->juggler().advanceTime(0.51);
    EXPECT_DOUBLE_EQ(layer.y(), 0);
    EXPECT_DOUBLE_EQ(layer.alpha(), 1);
    stack_.close(spArr_, sysinfo_, kLayer);
    stage_->juggler().advanceTime(0.51);
    EXPECT_FALSE(layer.visible());
    // The hidden layer stays where its slide ended; the next opening starts from the same height.
    EXPECT_DOUBLE_EQ(layer.y(), -150);
}

}  // namespace
}  // namespace game
