// Every screen's layout keeps its promises at the phone sizes, in both languages:
// on the screen and in its frame, on whole pixels, nothing shown covering what is
// shown beside it. The places themselves are recorded once, in the golden dumps.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Image.h"
#include "platform/render/Texture.h"
#include "ui/BuiltScene.h"
#include "ui/LayoutCheck.h"
#include "ui/ScreenLayoutRules.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The window of the golden dumps, a phone of scale 2, and a height on which the
// centred frames fall between design pixels.
const std::pair<int, int> kWindows[] = {{540, 960}, {720, 1280}, {540, 961}};

TEST(ScreenLayoutTest, EveryScreenStaysInItsFrameOnWholePixelsWithNothingCovered) {
    for (const char* language : {"eng", "chn"}) {
        for (const auto& [width, height] : kWindows) {
            const BuiltScene scene(language, width, height);
            ASSERT_EQ(scene.failure, "") << language << " " << width << " x " << height;
            const LayoutCheck check(scene.sparr, scene.img, scene.sysinfo);
            for (const LayoutRules& rules : screenLayoutRules()) {
                EXPECT_EQ(check.faults(rules), "")
                    << rules.layer << " in " << language << " at " << width << " x " << height;
            }
        }
    }
}

TEST(ScreenLayoutTest, EveryScreenWithAGoldenDumpHasItsRules) {
    std::set<std::string> ruled;
    for (const LayoutRules& rules : screenLayoutRules()) ruled.insert(rules.layer);
    const fs::path golden = fs::path(UMBRAFOLD_SOURCE_ASSETS) / ".." / "tests" / "ui" / "golden" / "screens";
    int dumps = 0;
    for (const auto& entry : fs::directory_iterator(golden)) {
        EXPECT_TRUE(ruled.contains(entry.path().stem().string())) << entry.path().stem() << " has no layout rules";
        ++dumps;
    }
    EXPECT_GT(dumps, 0);
}

// The checker itself, on a panel broken on purpose.
class LayoutCheckTest : public ::testing::Test {
protected:
    LayoutCheckTest() : scene("eng") {}
    std::string faults(const std::string& layer) const {
        return LayoutCheck(scene.sparr, scene.img, scene.sysinfo).faults(layoutRulesOf(layer));
    }
    BuiltScene scene;
};

TEST_F(LayoutCheckTest, FindsAPictureMovedOffItsPanelOrOffTheScreen) {
    ASSERT_EQ(faults("yesstage"), "");
    auto& plate = scene.img.at("yesstagebg5");
    plate.setY(plate.y() + 300);
    EXPECT_NE(faults("yesstage").find("yesstagebg5"), std::string::npos) << faults("yesstage");
    EXPECT_NE(faults("yesstage").find("leaves the frame"), std::string::npos);
    plate.setX(-30);
    EXPECT_NE(faults("yesstage").find("leaves the screen"), std::string::npos);
}

TEST_F(LayoutCheckTest, FindsTwoPicturesThatCoverEachOther) {
    ASSERT_EQ(faults("yesstage"), "");
    scene.img.at("yesstageyes").setX(scene.img.at("yesstageclose").x() - 30);
    EXPECT_NE(faults("yesstage").find("yesstageclose"), std::string::npos) << faults("yesstage");
    EXPECT_NE(faults("yesstage").find("overlap"), std::string::npos);
}

TEST_F(LayoutCheckTest, FindsAPictureBetweenPixelsAndLetsAHiddenOneShareAPlace) {
    ASSERT_EQ(faults("keystage"), "");
    scene.img.at("keyyes").setY(scene.img.at("keyyes").y() + 1);  // two thirds of a design pixel
    EXPECT_NE(faults("keystage").find("keyyes at"), std::string::npos) << faults("keystage");
    scene.img.at("keyyes").setY(scene.img.at("keyyes").y() - 1);
    scene.img.at("keything1").setX(scene.img.at("keything0").x());
    EXPECT_NE(faults("keystage").find("overlap"), std::string::npos);
    scene.img.at("keything1").setVisible(false);
    EXPECT_EQ(faults("keystage"), "");
}

TEST_F(LayoutCheckTest, FindsATextWidenedOutOfItsPlate) {
    ASSERT_EQ(faults("yesstage"), "");
    scene.img.at("yesstagebg5").setScaleX(1.6);
    EXPECT_NE(faults("yesstage").find("yesstagebg5"), std::string::npos) << faults("yesstage");
    EXPECT_NE(faults("yesstage").find("runs out of its plate yesstagebg4"), std::string::npos);
}

// A description too long for its picture is cut at the picture's edge: the words'
// last row lies over the rim there.
TEST_F(LayoutCheckTest, FindsWordsCutAtTheEdgeOfTheirOwnPlate) {
    ASSERT_EQ(faults("upgrade2stage"), "");
    auto& description = scene.img.as<platform::Image>("upskillinfo2");
    platform::Pixels cut = description.texture()->pixels();
    const std::size_t lastRow = static_cast<std::size_t>(cut.height - 1) * cut.width * 4;
    for (int channel = 0; channel < 4; ++channel) cut.rgba[lastRow + cut.width * 2 + channel] = 255;
    description.setTexture(std::make_shared<platform::Texture>("mob002p1", std::make_shared<platform::Pixels>(cut)));
    EXPECT_NE(faults("upgrade2stage").find("upskillinfo2"), std::string::npos) << faults("upgrade2stage");
    EXPECT_NE(faults("upgrade2stage").find("runs out of its own plate"), std::string::npos);
}

// The end-turn hint where the battle shows it, 10 left of the button and 50 above.
TEST_F(LayoutCheckTest, FindsAHintThatLeavesTheScreen) {
    const platform::DisplayObject& endTurn = scene.img.at("uiend");
    const double scale = scene.sysinfo.scale;
    scene.sysinfo.images->showPopup(scene.sparr, scene.sysinfo, "info247", endTurn.x() / scale - 10,
                                    endTurn.y() / scale - 50, PopupMotion{30, 120, 0, 0, 0, -0.5, 1}, "uistage");
    ASSERT_EQ(faults("uistage"), "");
    scene.sparr.at("uistage").childAt(scene.sparr.at("uistage").numChildren() - 1)->setScaleX(1.3);
    EXPECT_NE(faults("uistage").find("pop-up info247"), std::string::npos) << faults("uistage");
    EXPECT_NE(faults("uistage").find("leaves the screen"), std::string::npos);
}

// The sell hint where the information panel shows it, 23 left of the sell button and
// 50 above, rising as the one-time hints rise: its words keep clear of the panel's
// close button and on the screen at every frame of its flight.
TEST(SellHintLayoutTest, TheSellHintRisesClearOfTheCloseButton) {
    for (const char* language : {"eng", "chn"}) {
        for (const auto& [width, height] : {std::pair{540, 960}, std::pair{720, 1280}}) {
            BuiltScene scene(language, width, height);
            ASSERT_EQ(scene.failure, "") << language;
            const platform::Container& panel = scene.sparr.at("UIinfostage");
            const int before = panel.numChildren();
            const platform::DisplayObject& sell = scene.img.at("uisell");
            const double scale = scene.sysinfo.scale;
            for (const char* picture : {"image074", "info298"}) {
                scene.sysinfo.images->showPopup(scene.sparr, scene.sysinfo, picture, sell.x() / scale - 23,
                                                sell.y() / scale - 50, PopupMotion{30, 120, 0, 0, 0, -0.5, 1},
                                                "UIinfostage");
            }
            const LayoutCheck check(scene.sparr, scene.img, scene.sysinfo);
            int frame = 0;
            for (; panel.numChildren() > before && frame < 1000; ++frame) {
                const std::string faults = check.popupFaults(layoutRulesOf("UIinfostage"));
                EXPECT_EQ(faults, "") << language << " at " << width << " x " << height << ", frame " << frame;
                if (!faults.empty()) break;
                scene.frames(1);
            }
            EXPECT_GT(frame, 100) << "the hint stays up long enough to read";
        }
    }
}

TEST(LayoutRulesTest, NumberMarksMatchOneNumberOrAny) {
    std::string number;
    EXPECT_TRUE(LayoutCheck::matches("shopthing#", "shopthing12", number));
    EXPECT_EQ(number, "12");
    EXPECT_FALSE(LayoutCheck::matches("shopthing#", "shopthingsell12", number));
    EXPECT_FALSE(LayoutCheck::matches("shopthing#", "shopthing", number));
    EXPECT_TRUE(LayoutCheck::matches("land*", "land7", number));
    EXPECT_EQ(number, "");
    EXPECT_TRUE(LayoutCheck::matches("uimode", "uimode", number));
}

}  // namespace
}  // namespace game::test
