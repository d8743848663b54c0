#pragma once

#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/texture/TextureSource.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"

namespace game::test {

// A screen as the root of the scene sets it up: a stage of the screen's size with the
// root layer "stage" on it, the registry's size and scale, a real texture source of
// placeholders with the sizes below, and the image factory.
class UiFixture : public ::testing::Test {
protected:
    // Placeholder sizes in design pixels.
    static constexpr const char* kSizes =
        "*          48  48\n"
        "image005   36  64\n"
        "image029  340 300\n"
        "image030  340  95\n"
        "image006  340  20\n"
        "button*    60  40\n"
        "button075  40  20\n"
        "num*       12  20\n";

    void SetUp() override {
        std::filesystem::create_directories(folder / "text");
        std::ofstream(folder / "sizes") << kSizes;
        std::ofstream(folder / "text" / "eng") << "";
        std::ofstream(folder / "looks") << "";
        useScreen(360, 640);
    }

    // A fresh screen and tables, the scale being the width over 360.
    void useScreen(int width, int height) {
        sparr = SpArr();
        img = Img();
        sysinfo = Sysinfo();
        sysinfo.scale = width / 360.0;
        sysinfo.screenWidth = width;
        sysinfo.screenHeight = height;
        sysinfo.textures = std::make_shared<platform::TextureSource>(
            platform::AssetFolder(folder), "eng", nullptr, nullptr,
            [this](const std::string& message) { reports.push_back(message); });
        sysinfo.images = std::make_shared<ImageFactory>();
        sysinfo.numbers = std::make_shared<NumberWidgets>();
        stage = std::make_shared<platform::Stage>(width, height);
        auto root = std::make_shared<platform::Container>();
        stage->addChild(root);
        sparr.set("stage", root);
    }

    // A layer on "stage", as the scene build makes them.
    platform::Container& layer(const std::string& key) {
        auto made = std::make_shared<platform::Container>();
        sparr.at("stage").addChild(made);
        sparr.set(key, made);
        return *made;
    }

    std::shared_ptr<const platform::Texture> texture(const std::string& name) {
        return sysinfo.textures->getTexture(name);
    }
    ImageFactory& images() { return *sysinfo.images; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) stage->advanceFrame();
    }

    TempFolder temp;
    std::filesystem::path folder = temp.path();
    std::vector<std::string> reports;
    Sysinfo sysinfo;
    SpArr sparr;
    Img img;
    std::shared_ptr<platform::Stage> stage;
};

}  // namespace game::test
