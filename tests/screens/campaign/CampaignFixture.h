#pragma once

#include <string>

#include "boot/BootFixture.h"
#include "data/PlayerDataLayout.h"
#include "platform/app/KeyCodes.h"
#include "platform/display/Button.h"
#include "platform/display/TouchEvent.h"
#include "screens/campaign/CampaignScreens.h"
#include "screens/progress/MenuFlow.h"
#include "ui/ImageFactory.h"
#include "tables/ScreenSlide.h"

namespace game::test {

// The game booted to its title on a player data of the test's making, driven by
// touches at the pictures' places as a person drives it.
class CampaignFixture : public BootFixture {
protected:
    using L = PlayerDataLayout;
    static constexpr int kSlideFrames = static_cast<int>(ScreenSlide::kSeconds * 60) + 2;

    // A new game: floor 0 open, boss 0 owned, nothing won.
    core::Value newGame() const {
        core::Value playdata = markedPlayerData();
        playdata[L::storyStates].set(3, -1);
        return playdata;
    }
    void boot() { boot(newGame()); }
    void boot(const core::Value& playdata) {
        seed(kMain, "playdata", playdata);
        start();
        runToReady();
        // The loading screen fades out over the title; the title takes taps once it is gone.
        for (int i = 0; i < kSlideFrames && spArr().at(SystemCore::kLoadingLayer).isShowing(); ++i) frames(1);
    }

    Img& img() { return root()->img; }
    SpArr& spArr() { return root()->sparr; }
    Sysinfo& sysinfo() { return root()->sysinfo; }
    CampaignScreens& campaign() { return *sysinfo().menuFlow->campaign; }
    core::Value playerData() { return sysinfo().playerData; }

    void touchAt(platform::Point at) {
        host().app().touch(platform::TouchPhase::Began, at.x, at.y);
        host().app().touch(platform::TouchPhase::Ended, at.x, at.y);
    }
    void tap(const std::string& key) { touchAt(img().at(key).bounds(nullptr).centre()); }
    // A tap, then the frames a screen takes to slide in or out.
    void tapAndSettle(const std::string& key) {
        tap(key);
        frames(kSlideFrames);
    }
    void backKey() { host().app().key(platform::KeyCodes::Back); }

    bool shows(const std::string& key, const std::string& texture) {
        return sysinfo().images->showsPicture(img(), sysinfo(), key, texture);
    }
    std::string picture(const std::string& key) { return img().at(key).textureName(); }
    bool visible(const std::string& key) { return img().at(key).isShowing(); }
    bool layerShows(const std::string& layer) { return spArr().at(layer).isShowing(); }
    bool enabled(const std::string& key) { return img().as<platform::Button>(key).enabled(); }
    // The characters a number widget shows, left to right ("21", "--").
    std::string number(const std::string& key) { return glyphs(key, 3, 1); }
    // The colour letter of each shown glyph ("ww", "gg").
    std::string colours(const std::string& key) { return glyphs(key, 4, 1); }
    int sounds(const std::string& path) {
        int n = 0;
        for (const auto& call : host().sound().calls()) n += call.path == path;
        return n;
    }
    // How many pictures of that texture the layer holds anywhere inside it.
    int picturesOn(const std::string& layer, const std::string& texture) {
        return countPictures(spArr().at(layer), texture);
    }

    // The story floor list opened from the title, then the difficulty screen of tile `tile`.
    void openStoryFloor(int tile) {
        tapAndSettle("start");
        tapAndSettle("floorbg" + std::to_string(tile));
    }

private:
    // Glyph pictures are "num" + character + colour letter.
    std::string glyphs(const std::string& key, std::size_t at, std::size_t count) {
        std::string shown;
        for (const auto& glyph : *img().glyphs(key)) {
            if (glyph->visible()) shown += glyph->textureName().substr(at, count);
        }
        return shown;
    }
    static int countPictures(const platform::DisplayObject& object, const std::string& texture) {
        int n = object.textureName() == texture ? 1 : 0;
        if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
            for (const auto& child : container->children()) n += countPictures(*child, texture);
        }
        return n;
    }
};

}  // namespace game::test
