#include "tables/ScreenStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "tables/SpArr.h"

namespace game {
namespace {

// A small tree in the shape the scene builder makes: the battle under the menu, then
// full-screen panels, each a layer of SpArr, and the overlay of messages above them.
class ScreenStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage_ = std::make_shared<platform::Stage>(540, 960);
        add("stage", nullptr);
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
    struct Case {
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
        std::string top;
    };
    const std::vector<Case> cases = {
        {{}, {}, "startstage"},
        {{"floorstage"}, {}, "floorstage"},
        {{"settingstage"}, {}, "settingstage"},              // its sub-layer belongs to it
        {{"settingstage", "yesstage"}, {}, "yesstage"},      // a panel over a panel
        {{"totgamestage"}, {"menustage"}, "uistage"},
        {{}, {"menustage"}, ""},
        {{"loadingstage"}, {}, "loadingstage"},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const auto& name : c.shown) stack_.show(spArr_, name);
        for (const auto& name : c.hidden) stack_.hide(spArr_, name);
        EXPECT_EQ(stack_.top(spArr_), c.top) << c.top;
    }
}

TEST_F(ScreenStackTest, ACoveringLayerHidesTouchesUnlessItPassesThem) {
    stack_.hide(spArr_, "menustage");
    stack_.show(spArr_, "totgamestage");
    EXPECT_FALSE(stack_.isOnTop(spArr_, "gamestage"));
    stack_.setPassesTouches("uistage", true);
    EXPECT_TRUE(stack_.isOnTop(spArr_, "gamestage"));
    stack_.show(spArr_, "settingstage");
    EXPECT_FALSE(stack_.isOnTop(spArr_, "gamestage"));
    EXPECT_TRUE(stack_.isOnTop(spArr_, "settingstage"));
    EXPECT_TRUE(stack_.isOnTop(spArr_, "showsettingstage"));
    EXPECT_FALSE(stack_.isOnTop(spArr_, "floorstage"));  // hidden screens are never on top
}

TEST_F(ScreenStackTest, TheBackKeyGoesToTheTopScreenOrIsHeld) {
    std::vector<std::string> closed;
    stack_.onBack("settingstage", [&] { closed.push_back("settingstage"); });
    stack_.onBack("yesstage", [&] { closed.push_back("yesstage"); });
    stack_.onBack("startstage", {});  // the title holds the key

    EXPECT_TRUE(stack_.back(spArr_));
    EXPECT_TRUE(closed.empty());
    stack_.show(spArr_, "settingstage");
    stack_.show(spArr_, "yesstage");
    EXPECT_TRUE(stack_.back(spArr_));
    EXPECT_EQ(closed, std::vector<std::string>{"yesstage"});
    stack_.hide(spArr_, "yesstage");
    EXPECT_TRUE(stack_.back(spArr_));
    EXPECT_EQ(closed.back(), "settingstage");
    stack_.hide(spArr_, "settingstage");
    stack_.show(spArr_, "floorstage");
    EXPECT_FALSE(stack_.back(spArr_));  // no action for the floor screen: nobody took the key
}

TEST_F(ScreenStackTest, TheLayerOfMessagesAboveEveryScreenCoversOnlyWithTheLoadingScreen) {
    add("bgstage", "stage");  // last, above every screen, as the root makes it
    add("loadingstage", "bgstage", false);
    EXPECT_EQ(stack_.top(spArr_), "startstage");
    EXPECT_TRUE(stack_.isOnTop(spArr_, "startstage"));
    stack_.show(spArr_, "loadingstage");
    EXPECT_EQ(stack_.top(spArr_), "loadingstage");
    EXPECT_FALSE(stack_.isOnTop(spArr_, "startstage"));
}

}  // namespace
}  // namespace game
