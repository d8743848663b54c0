/*
 * Checks how a panel hangs its parts from one whole design line taken from the top of its frame.
 * Making the frame fixes that line; later parts add their own offset to it and are scaled
 * afterwards, so they keep whole design places even when the frame itself does not. The first test
 * covers the arithmetic alone, and the others build panels on a layer and read back places,
 * pictures and drawing order.
 */
#include "ui/PanelPattern.h"

#include <gtest/gtest.h>

#include "core/GameError.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/UiFixture.h"

using game::PanelPattern;
using platform::Button;
using platform::Image;

namespace {

class PanelPatternTest : public game::test::UiFixture {
protected:
    game::BuildContext context() { return game::BuildContext(img, sysinfo, sparr); }
};

TEST(PanelReferenceLineTest, CutsTheFramesTopToWholeDesignPixelsTowardZero) {
    struct Case {
        double y, scale;
        int shift, line;
    };
    const double phone = 411 / 360.0;
    // The order of steps matters: 10 / 1.5 - 98 = -91.33 is cut to -91, while cutting before the
    // shift would give 6 - 98 = -92. The last two cases need a small tolerance, since a bare cut
    // of 122.99999999999999 would lose a whole pixel.
    const Case cases[] = {
        {195.5, 1.5, 0, 130},        // 130.33...
        {196.5, 1.5, 0, 131},
        {-3.75, 1.5, 0, -2},         // -2.5: toward zero, not down
        {195.5, 1.5, -98, 32},       // the shift is added before the cut
        {10, 1.5, -98, -91},         // -91.33...
        {123 * phone, phone, 0, 123},  // 122.99999999999999 in doubles: still the frame's pixel
        {31 * (393 / 360.0), 393 / 360.0, 0, 31},
    };
    for (const Case& c : cases) {
        Image frame;
        frame.setY(c.y);
        EXPECT_EQ(PanelPattern::referenceLine(frame, c.scale, c.shift), c.line) << c.y << " / " << c.scale;
    }
}

// A screen 961 pixels high at scale 1.5: the standard frame's top falls between
// two design pixels (130.33...), and everything stands on the whole line 130.
TEST_F(PanelPatternTest, PlacesEveryPartFromTheWholeReferenceLine) {
    useScreen(540, 961);
    layer("yesstage");
    const auto build = context();
    PanelPattern panel(build, "yesstage");
    // The backdrop needs no reference line, so it may come before the frame and lies beneath it.
    panel.backdrop();
    EXPECT_EQ(panel.frame("yesstagebg2"), 130);
    EXPECT_EQ(panel.line(), 130);
    panel.centred("yesstagebg3", "info377", 8);
    panel.footBar("yesstagebg4");
    panel.confirmButton("yesstageyes", 100);
    panel.cancelButton("yesstageclose", "right100");

    const auto& backdrop = img.at("yesstagebg");
    EXPECT_DOUBLE_EQ(backdrop.width(), 540);
    EXPECT_EQ(dynamic_cast<const Button*>(&backdrop), nullptr) << "the backdrop is no button";
    // The frame keeps its exact top of 195.5, while the parts count from 130 * 1.5 = 195. The part
    // at offset 8 therefore lands at 138 * 1.5 = 207.
    EXPECT_DOUBLE_EQ(img.at("yesstagebg2").y(), 195.5);
    EXPECT_DOUBLE_EQ(img.at("yesstagebg3").y(), 138 * 1.5);
    EXPECT_DOUBLE_EQ(img.at("yesstagebg3").x(), (540 - img.at("yesstagebg3").width()) / 2);
    EXPECT_EQ(img.as<Image>("yesstagebg4").texture(), texture("image006"));
    EXPECT_DOUBLE_EQ(img.at("yesstagebg4").y(), 427 * 1.5);

    const auto& yes = img.as<Button>("yesstageyes");
    EXPECT_DOUBLE_EQ(yes.x(), 150);
    EXPECT_DOUBLE_EQ(yes.y(), 440 * 1.5);
    EXPECT_EQ(yes.upTexture(), texture("button019"));
    EXPECT_EQ(yes.downTexture(), texture("button102"));
    EXPECT_EQ(img.as<Image>("yesstageyesbuttonmiddle").texture(), texture("button075"));
    const auto& close = img.as<Button>("yesstageclose");
    EXPECT_DOUBLE_EQ(close.x() + close.width(), 540 - 150);
    EXPECT_EQ(close.upTexture(), texture("button015"));
    EXPECT_EQ(img.as<Image>("yesstageclosebuttonmiddle").texture(), texture("button016"));

    // Later parts lie on top, in the order the panel made them.
    const auto& layer = sparr.at("yesstage");
    EXPECT_EQ(layer.getChildIndex(&img.at("yesstagebg")), 0);
    // Six parts take the indexes 0 to 5, so the buttons' middle pictures are not separate children
    // of the layer.
    EXPECT_EQ(layer.getChildIndex(&img.at("yesstageclose")), 5);
}

TEST_F(PanelPatternTest, HeadFramesAndShiftedLinesUseTheSameRule) {
    useScreen(540, 960);
    layer("shopstage");
    const auto build = context();
    PanelPattern head(build, "shopstage");
    // "image030" is 95 high: (640 - 95) / 2 - 189 = 83.5 design pixels.
    EXPECT_EQ(head.frame("shopstagebg1", "image030", "center-189"), 83);
    head.footBar("shopstagebg5", 396);
    EXPECT_DOUBLE_EQ(img.at("shopstagebg5").y(), (83 + 396) * 1.5);

    layer("upgradestage");
    PanelPattern shifted(build, "upgradestage");
    EXPECT_EQ(shifted.frame("upgradestagebg1", "image029", "center-40", -98), 130 - 98);
}

// Without a frame there is no line to count from. The refusal must come before the picture is
// made, so no entry is left under its key.
TEST_F(PanelPatternTest, PartsBeforeTheFrameAreRefused) {
    layer("aboutstage");
    const auto build = context();
    PanelPattern panel(build, "aboutstage");
    EXPECT_THROW(panel.line(), core::GameError);
    EXPECT_THROW(panel.footBar("aboutstagebg4"), core::GameError);
    EXPECT_FALSE(img.has("aboutstagebg4"));
}

}  // namespace
