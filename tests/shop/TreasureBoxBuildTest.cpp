/*
 * Builds the panel alone on a bare layer, with no game booted, and checks its starting pictures
 * and stacking order.
 */
#include "shop/TreasureBoxBuild.h"

#include <gtest/gtest.h>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class TreasureBoxBuildTest : public PanelBuildFixture {};

TEST_F(TreasureBoxBuildTest, TheTreasureBoxOpensIntoWhatItGave) {
    // The build attaches to a layer it looks up by name, so that layer is made first.
    layer("boxstage");
    TreasureBoxBuild::build(context(), "boxstage");
    EXPECT_EQ(button("Boxbox").downTexture()->name(), "image063");
    EXPECT_EQ(textureOf("Boxget2"), "image169n");
    EXPECT_EQ(img.glyphs("Boxgetzuan")->size(), 4u);
    // The caption line lies under the pictures that replace the box.
    EXPECT_LT(orderOf("Boxbox", "boxstage"), orderOf("Boxgettype", "boxstage"));
    EXPECT_EQ(orderOf("boxstagebg", "boxstage"), 0);
    EXPECT_EQ(middleOf("boxstageclose"), "button075");
}

}  // namespace
}  // namespace game::test
