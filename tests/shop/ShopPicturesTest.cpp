#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shop/ShopFixture.h"
#include "shop/TreasureBox.h"
#if UMBRAFOLD_HAS_SDL
#include "platform/display/ErrorReporter.h"
#include "platform/sdl/SdlMedia.h"
#endif

namespace game::test {
namespace {

// The shop as it opens and with a selection, and the treasure box, as a player meets
// them, in both languages. With UMBRAFOLD_SCREENS_DIR naming a folder
// (docs/screens/take.sh does), each step is also rendered there as a PNG.
class ShopPicturesTest : public ShopFixture {
protected:
    void start(const char* deviceLanguage, const char* suffix) {
        settings.language = deviceLanguage;
        suffix_ = suffix;
        const char* folder = std::getenv("UMBRAFOLD_SCREENS_DIR");
#if UMBRAFOLD_HAS_SDL
        if (folder) {
            folder_ = folder;
            media = platform::SdlMedia::headless(settings, platform::ErrorReporter::report);
        }
#endif
        core::Value playdata = markedPlayerData();
        for (int floor = 0; floor < L::levels; ++floor) playdata[L::storyStates].set(floor, 1);
        playdata[L::scalars].set(L::firstCurrency, BigInt().TakeButton(120));
        playdata[L::scalars].set(L::secondCurrency, BigInt().TakeButton(95));
        seed(kMain, "playdata", playdata);
        boot();
    }
    void picture(const std::string& name) {
        if (!folder_.empty()) host().screenshot(folder_ + "/" + name + "-" + suffix_ + ".png");
    }

    void walkThrough() {
        openShop();  // as the floor screens open it
        EXPECT_TRUE(visible("shopstagechoose"));
        picture("shop");
        tap("shopthing12");
        EXPECT_TRUE(shows("shopthingname", "image163n"));
        EXPECT_TRUE(visible("shopstagechoose"));
        picture("shop-selection");

        tap("shopstagebuy");
        settle();
        EXPECT_TRUE(shop().isOpen());
        picture("box-closed");
        tap("Boxbox");
        frames(40);  // the sparkle has faded
        EXPECT_TRUE(shows("Boxgettype", "mob024"));
        picture("box-unit");
        tap("boxstageclose");
        settle();

        setKey("OOo", 0);  // an advert watched to its end
        frames(1);
        settle();
        tap("Boxbox");
        frames(40);  // the sparkle has faded
        EXPECT_TRUE(shows("Boxboxname", "info396"));
        EXPECT_TRUE(sparr().at("Boxgetzuan").visible());
        picture("box-gift");
    }

    std::string folder_;
    std::string suffix_;
};

TEST_F(ShopPicturesTest, InEnglish) {
    start("en-US", "eng");
    walkThrough();
}

TEST_F(ShopPicturesTest, InChinese) {
    start("zh-CN", "chn");
    EXPECT_TRUE(key("chn").strictEquals(core::Value("chn")));
    walkThrough();
}

}  // namespace
}  // namespace game::test
