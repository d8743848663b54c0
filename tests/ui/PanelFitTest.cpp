// The panels drawn with the game's own size table: what the frames, the lines and
// the pitches promise must still hold once every picture has its real size.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/AssetFolder.h"
#include "platform/texture/TextureSource.h"
#include "ui/PanelBuildFixture.h"
#include "services/SettingsPanelBuild.h"
#include "shop/ShopScreenBuild.h"
#include "screens/progress/SkillUpgradeBuild.h"
#include "services/SmallPanelsBuild.h"
#include "services/VersionPanelBuild.h"
#include "shop/TreasureBoxBuild.h"

namespace game::test {
namespace {

// A rectangle in design pixels. Overlap is strict and containment is not: boxes spanning 0 to 52
// and 52 to 104 share an edge without overlapping, and a box lies within itself.
struct Box {
    double left, top, right, bottom;
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool within(const Box& outer) const {
        return left >= outer.left && right <= outer.right && top >= outer.top && bottom <= outer.bottom;
    }
};

// Lets a failed check print the places in question as [left, top .. right, bottom].
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ", " << b.top << " .. " << b.right << ", " << b.bottom << "]";
}

class PanelFitTest : public PanelBuildFixture {
protected:
    // The table-backed source goes in after the base set-up, so it is the one in place when a test
    // builds its panel. Its messages collect in reports, which is why tests that expect none end
    // by checking that reports is empty.
    void SetUp() override {
        PanelBuildFixture::SetUp();
        sysinfo.textures = std::make_shared<platform::TextureSource>(
            platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS), "eng", nullptr, nullptr,
            [this](const std::string& message) { reports.push_back(message); });
    }
    // The layer has to exist under the panel's key before the build function puts parts on it, so
    // both steps are kept together here.
    template <class Build>
    void build(const std::string& key, Build make) {
        layer(key);
        make(context(), key);
    }
    Box box(const std::string& key) const {
        return {left(key), top(key), right(key), top(key) + img.at(key).height() / sysinfo.scale};
    }
    // A number widget's four glyphs at their widest.
    Box numberBox(const std::string& key) {
        // Glyph places are relative to the container, so the right edge is the container's x plus
        // the last glyph's x and width. With the last glyph at 51 and 18 wide at scale 1.5, the
        // row is (51 + 18) / 1.5 = 46 design pixels wide. The widget needs at least one glyph.
        const auto& glyphs = *img.glyphs(key);
        const double x = numberLeft(key), y = numberTop(key);
        return {x, y, x + (glyphs.back()->x() + glyphs.back()->width()) / sysinfo.scale,
                y + glyphs.back()->height() / sysinfo.scale};
    }
    // The default 540 by 960 screen divided by its scale of 1.5.
    static constexpr Box kScreen{0, 0, 360, 640};
};

TEST_F(PanelFitTest, TheShopGridKeepsEverySlotInItsCellAndInsideItsFrame) {
    build("shopstage", ShopScreenBuild::build);
    // The cells are measured from the frame's whole reference line, not from its exact top, which
    // may fall between two design pixels.
    const int f = line("shopstagebg1");
    const Box grid = box("shopstagebg4");
    for (int slot = 0; slot < ShopScreenBuild::kSlots; ++slot) {
        const std::string i = std::to_string(slot);
        // Six cells to a row, 52 wide and 70 high, filled from the left. Slot 7 is column 1 of row
        // 1, so its cell starts at x = 78 and y = f + 180. The cells only share edges, so parts
        // that keep to their own cell cannot cover a neighbour's.
        const double x0 = 26 + 52 * (slot % 6), y0 = f + 110 + 70 * (slot / 6);
        const Box cell{x0, y0, x0 + 52, y0 + 70};
        for (const std::string part : {"shopthing", "shopthingbg", "shopthingsell", "shopthingtypesell"}) {
            EXPECT_TRUE(box(part + i).within(cell)) << part + i << " " << box(part + i) << " in " << cell;
        }
        EXPECT_TRUE(box("shopthingbg" + i).within(grid)) << i;
    }
    EXPECT_TRUE(box("shopstagebg6").within(grid));
    EXPECT_LT(grid.bottom, box("shopstagebg5").bottom);
    const char* row[] = {"shopstageinfo", "shopstagebuy", "shopstageuse", "shopstageclose"};
    // Comparing each button with the one before it is enough for a row laid out in this order.
    for (int b = 1; b < 4; ++b) EXPECT_FALSE(box(row[b - 1]).overlaps(box(row[b]))) << row[b - 1] << " " << row[b];
    // The chosen good's details stay inside the head frame.
    const Box head = box("shopstagebg1");
    for (const char* key : {"shopthingtype", "shopthinginfo", "shopthingsellee"}) {
        EXPECT_TRUE(box(key).within(head)) << key << " " << box(key);
    }
    EXPECT_TRUE(numberBox("shopstagezunum").within(head));
    EXPECT_TRUE(reports.empty());
}

TEST_F(PanelFitTest, TheSettingsOptionsStandApartInsideTheFrame) {
    build("settingstage", SettingsPanelBuild::build);
    const Box frame = box("settingstagebg2");
    // Options as they stand in pairs, side by side. Each pair is checked across, and the distance
    // between rows is checked on the left column.
    const char* grid[][2] = {{"sound", "effect"}, {"actioneffect", "language"}, {"settingkey", "about"},
                             {"home", "restart"}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_FALSE(box(grid[r][0]).overlaps(box(grid[r][1]))) << grid[r][0];
        for (const char* key : grid[r]) EXPECT_TRUE(box(key).within(frame)) << key << " " << box(key);
        // The first row has none above it to compare with.
        if (r > 0) {
            EXPECT_FALSE(box(grid[r - 1][0]).overlaps(box(grid[r][0]))) << grid[r][0];
        }
    }
    EXPECT_FALSE(box("settingstagebg3").overlaps(box("sound")));
}

// Each skill row keeps to its 58 pixels, the raise button clear of the texts, and the
// values' right column on the screen.
TEST_F(PanelFitTest, TheSkillRowsKeepToTheirPitchAboveTheFootBar) {
    build("upgrade2stage", SkillUpgradeBuild::buildSkillUpgrade);
    const int f = line("upgrade2stagebg1");
    for (int track = 0; track < 4; ++track) {
        const std::string i = std::to_string(track);
        // Track 2 runs from f + 216 to f + 274, and the last row ends at f + 100 + 4 * 58 = f +
        // 332. The sides leave 10 design pixels free at both screen edges.
        const double top = f + 100 + 58 * track;
        const Box row{10, top, 350, top + 58};
        for (const std::string part : {"upskillname", "upskillinfo", "upskillinfoup", "upskill"}) {
            EXPECT_TRUE(box(part + i).within(row)) << part + i << " " << box(part + i);
        }
        for (const std::string part : {"upskillinfonum", "upskillcost", "upskilllv", "upskilltotlv"}) {
            EXPECT_TRUE(numberBox(part + i).within(row)) << part + i << " " << numberBox(part + i);
        }
        // Lying within the row is not enough, since the texts, the button and the level number
        // share it; they must also keep clear of one another.
        for (const std::string text : {"upskillname", "upskillinfo", "upskillinfoup"}) {
            EXPECT_FALSE(box(text + i).overlaps(box("upskill" + i))) << text + i;
            EXPECT_FALSE(box(text + i).overlaps(numberBox("upskilllv" + i))) << text + i;
        }
        EXPECT_FALSE(numberBox("upskillcost" + i).overlaps(box("upskill" + i)));
    }
    // A limit of its own, 2 pixels below the end of the last row, so a change of pitch or row
    // start cannot quietly push the last button further down.
    EXPECT_LE(box("upskill3").bottom, f + 334);
    for (int icon = 1; icon <= 5; ++icon) {
        // Each label stands left of its own value.
        const std::string key = "upgrade2stageicon" + std::to_string(icon);
        EXPECT_FALSE(box(key).overlaps(numberBox("upgrade2stagenum" + std::to_string(icon)))) << key;
    }
    EXPECT_TRUE(numberBox("upgrade2stagenum5").within(kScreen));
    EXPECT_FALSE(box("upgrade2stagename").overlaps(box("upgrade2stageicon3")));
    EXPECT_FALSE(box("upgrade2stagetype").overlaps(box("upgrade2stageicon1")));
}

TEST_F(PanelFitTest, RowsOfButtonsAndPlacesNeverTouch) {
    build("versionstage", VersionPanelBuild::build);
    EXPECT_FALSE(box("versionstageinfo").overlaps(box("versionstageyes")));
    EXPECT_FALSE(box("versionstageyes").overlaps(box("versionstageclose")));
    EXPECT_TRUE(box("versiontext").within(box("versionstagebg5")));

    build("keystage", SmallPanelsBuild::buildGiftCode);
    // Eight places in two rows of four, though the loop stops at 6: place 7 is reached as the
    // neighbour of 6 and of 3. Place 3 ends its row, so it has no right neighbour to test, and
    // places from 4 on have nothing below them.
    for (int place = 0; place < 7; ++place) {
        const std::string key = "keything" + std::to_string(place);
        if (place % 4 != 3) {
            EXPECT_FALSE(box(key).overlaps(box("keything" + std::to_string(place + 1)))) << key;
        }
        if (place < 4) {
            EXPECT_FALSE(box(key).overlaps(box("keything" + std::to_string(place + 4)))) << key;
        }
    }
    EXPECT_FALSE(box("keyyes").overlaps(box("keyclose")));

    build("resetstage", SkillUpgradeBuild::buildReset);
    EXPECT_TRUE(box("resetstagebg5").within(box("resetstagebg4")));
    build("yesstage", SmallPanelsBuild::buildYesNo);
    EXPECT_TRUE(box("yesstagebg5").within(box("yesstagebg4")));

    // Every panel in this test has its own layer and key, so earlier ones can stay built while the
    // next is measured.
    build("boxstage", TreasureBoxBuild::build);
    EXPECT_FALSE(box("Boxboxname").overlaps(box("Boxbox")));
    EXPECT_TRUE(box("Boxbox").within(box("boxstagebg5")));
    EXPECT_LT(box("boxstagebg5").bottom, box("boxstagebg7").top);

    build("bookstage", SmallPanelsBuild::buildBook);
    // Touching edges are allowed here, unlike the strict comparison for the box panel above.
    EXPECT_LE(box("bookstageinfo").bottom, box("bookstageleft").top);
    EXPECT_LE(box("bookstageleft").bottom, box("bookstagebg4").top);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace game::test
