/*
 * Draws a small scene through a host without a window, saves it as a picture and loads the file
 * again to check its size and that something was drawn. Problems reported on the way are collected
 * and must be none. A path that cannot be written has to throw.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "platform/app/HeadlessHost.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlMedia.h"

namespace fs = std::filesystem;
using platform::Container;
using platform::HeadlessHost;
using platform::HostSettings;
using platform::Image;
using platform::Scene;

TEST(HeadlessScreenshotTest, ASmallDisplayTreeIsWrittenAtTheScreenSizeAndShows) {
    HostSettings settings;
    settings.width = 180;
    settings.height = 320;
    const TempFolder folder;
    settings.dataFolder = (folder / "data").string();
    const fs::path file = folder / "shot.png";
    std::vector<std::string> reports;
    auto sink = [&](const std::string& m) { reports.push_back(m); };
    HeadlessHost host(settings, platform::SdlMedia::headless(settings, sink));

    auto textures = host.app().textureSource("eng");
    auto scene = host.app().createScene(
        [&](Scene&) {
            auto root = std::make_shared<Container>();
            auto frame = std::make_shared<Image>(textures->getTexture("image029"));
            frame->setScale(0.5);
            root->addChild(frame);
            auto tile = std::make_shared<Image>(textures->getTexture("map200"));
            tile->setX(100);
            tile->setY(200);
            tile->setRotation(0.5);
            root->addChild(tile);
            root->addChild(std::make_shared<platform::TextField>(180, 30, "Umbrafold"));
            return root;
        },
        platform::ViewPort{0, 0, 180, 320});
    scene->start();
    host.frames(1);
    host.screenshot(file.string());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(reports.empty()) << reports.front();

    std::string error;
    auto shot = platform::SdlImageLoader().load(file, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 180);
    EXPECT_EQ(shot->height, 320);
    int lit = 0;
    for (std::size_t i = 0; i < shot->rgba.size(); i += 4) {
        // A pixel counts once if its red, green and blue add up to more than zero. Alpha is left
        // out, so opaque black stays unlit.
        lit += shot->rgba[i] + shot->rgba[i + 1] + shot->rgba[i + 2] > 0;
    }
    // The half-size frame alone covers 170 x 150 pixels.
    EXPECT_GT(lit, 170 * 150);
    EXPECT_THROW(host.screenshot("/nonexistent-folder/shot.png"), core::GameError);
}
