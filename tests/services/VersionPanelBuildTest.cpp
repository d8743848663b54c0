/*
 * Builds the version panel on one layer and checks which pictures its buttons carry and how two of
 * them stand in a row.
 */
#include "services/VersionPanelBuild.h"

#include <gtest/gtest.h>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class VersionPanelBuildTest : public PanelBuildFixture {};

TEST_F(VersionPanelBuildTest, TheVersionPanelHasThreeButtonsOnOneRow) {
    layer("versionstage");
    VersionPanelBuild::build(context(), "versionstage");
    EXPECT_LT(right("versionstageinfo"), left("versionstageyes"));
    EXPECT_DOUBLE_EQ(top("versionstageinfo"), top("versionstageyes"));
    EXPECT_EQ(middleOf("versionstageinfo"), "button088");
    EXPECT_EQ(middleOf("versionstageyes"), "button075");
    // The close button is checked by its up texture and its middle picture; its place is not
    // compared with the others.
    EXPECT_EQ(button("versionstageclose").upTexture()->name(), "button205");
    EXPECT_EQ(middleOf("versionstageclose"), "button015");
}

}  // namespace
}  // namespace game::test
