#include "services/SettingsPanelBuild.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "tables/SystemCore.h"
#include "core/Value.h"
#include "platform/store/StoreRegistry.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

using core::Value;

class SettingsPanelBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        stores = std::make_unique<platform::StoreRegistry>((folder / "data").string(), nullptr);
        store = &stores->open("Umbrafoldsysinfo");
    }
    void build(bool withStore = true) {
        if (withStore) {
            sysinfo.system = std::make_shared<SystemCore>();
            sysinfo.system->store = store;
        }
        layer("settingstage");
        SettingsPanelBuild::build(context(), "settingstage");
    }
    // The three pictures the switches choose: both overlays and the action face.
    std::string switches() const {
        return middleOf("sound") + " " + middleOf("effect") + " " + button("actioneffect").upTexture()->name();
    }
    // The screen's centre line in design pixels less half a button: where a button
    // "center" stands.
    double centredTop(const std::string& key) const {
        return (sysinfo.screenHeight - img.at(key).height()) / 2 / sysinfo.scale;
    }

    std::unique_ptr<platform::StoreRegistry> stores;
    platform::Store* store = nullptr;
};

TEST_F(SettingsPanelBuildTest, TheSwitchesShowWhatTheStoreHolds) {
    struct Case {
        const char* name;
        std::map<std::string, Value> stored;
        const char* pictures;
    };
    const Case cases[] = {
        {"first start", {}, "button084 button086 button096"},
        {"all off", {{"soundoff", false}, {"othersoundoff", false}, {"actioneffectoff", false}},
         "button084 button086 button096"},
        {"all set", {{"soundoff", true}, {"othersoundoff", true}, {"actioneffectoff", true}},
         "button083 button085 button097"},
        {"music only", {{"soundoff", true}}, "button083 button086 button096"},
        {"effects only", {{"othersoundoff", true}, {"soundoff", false}}, "button084 button085 button096"},
        {"action effects only", {{"actioneffectoff", true}}, "button084 button086 button097"},
        {"cleared to null", {{"soundoff", Value::null()}}, "button084 button086 button096"},
    };
    for (const Case& c : cases) {
        screen(540, 960);
        for (const char* key : {"soundoff", "othersoundoff", "actioneffectoff"}) store->data().members().erase(key);
        for (const auto& [key, value] : c.stored) store->data().set(key, value);
        build();
        EXPECT_EQ(switches(), c.pictures) << c.name;
    }
}

TEST_F(SettingsPanelBuildTest, WithoutAStoreTheSwitchesShowAFirstStart) {
    build(false);
    EXPECT_EQ(switches(), "button084 button086 button096");
}

TEST_F(SettingsPanelBuildTest, ThePanelStandsOnItsFrameAndTheOptionsOnTheScreen) {
    build();
    const int f = line("settingstagebg2");
    EXPECT_DOUBLE_EQ(top("settingstagebg2"), (640 - 300) / 2.0 - 35);
    EXPECT_DOUBLE_EQ(top("settingstagebg3"), f + 6);
    EXPECT_EQ(textureOf("settingstagebg3"), "info212");
    EXPECT_DOUBLE_EQ(top("settingstagebg5"), f + 300);
    EXPECT_DOUBLE_EQ(top("settingstageclose"), f + 313);
    EXPECT_DOUBLE_EQ(centreX("settingstageclose"), 180);
    EXPECT_EQ(middleOf("settingstageclose"), "button016");

    struct Option {
        const char* key;
        bool leftColumn;
        int shift;  // from the screen's centre line
    };
    const Option options[] = {{"sound", true, -120},       {"effect", false, -120}, {"actioneffect", true, -60},
                              {"book", false, -60},        {"language", false, -60}, {"settingkey", true, 0},
                              {"about", false, 0},         {"home", true, 60},       {"restart", false, 60}};
    for (const Option& o : options) {
        if (o.leftColumn) {
            EXPECT_DOUBLE_EQ(left(o.key), 95) << o.key;
        } else {
            EXPECT_DOUBLE_EQ(right(o.key), 360 - 95) << o.key;
        }
        EXPECT_DOUBLE_EQ(top(o.key), centredTop(o.key) + o.shift) << o.key;
        EXPECT_EQ(orderOf(o.key, "showsettingstage") >= 0, true) << o.key << " is not on the option layer";
    }
    // The options lie above the whole panel, made in their table's order.
    const auto& panel = sparr.at("settingstage");
    EXPECT_EQ(panel.getChildIndex(sparr.get("showsettingstage").get()), panel.numChildren() - 1);
    EXPECT_TRUE(sparr.at("showsettingstage").visible());
    EXPECT_DOUBLE_EQ(sparr.at("showsettingstage").y(), 0);
    EXPECT_LT(orderOf("book", "showsettingstage"), orderOf("language", "showsettingstage"));
    EXPECT_LT(orderOf("restart", "showsettingstage"), orderOf("home", "showsettingstage"));
}

}  // namespace
}  // namespace game::test
