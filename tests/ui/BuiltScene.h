/*
 * Builds the full scene in memory for the UI tests, which then advance frames and read a layer
 * back as text. Building happens in the constructor: the store is seeded first, then the services
 * are set and wired, then the scene is built under a root container. A build that fails is kept as
 * text.
 */
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "boot/ServiceWiring.h"
#include "core/GameError.h"
#include "platform/app/AssetFolder.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/script/DisplayDump.h"
#include "platform/store/StoreRegistry.h"
#include "platform/texture/TextureSource.h"
#include "support/FirstStartDefaults.h"
#include "support/TempFolder.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "tables/SystemCore.h"
#include "ui/ImageFactory.h"
#include "ui/NumberWidgets.h"
#include "ui/SceneBuilder.h"
#include "ui/SceneNames.h"

namespace game::test {

// The whole scene as the game's root builds it on a window (the default 540 x 960,
// scale 1.5, unless told): the game's own size and text tables, a first start's
// store, the services the build uses. What the texture source reports is kept.
class BuiltScene {
public:
    explicit BuiltScene(const std::string& language, int width = 540, int height = 960)
        : stores_(temp_.str(), [this](const std::string& m) { reports.push_back(m); }) {
        platform::Store& store = stores_.open("Umbrafoldsysinfo");
        FirstStartDefaults::seed(store);

        // The design is 360 wide, so the default width of 540 gives 1.5; the height has no part in
        // it.
        sysinfo.scale = width / 360.0;
        sysinfo.screenWidth = width;
        sysinfo.screenHeight = height;
        sysinfo.system = std::make_shared<SystemCore>();
        sysinfo.system->store = &store;
        sysinfo.sceneBuilder = std::make_shared<SceneBuilder>();
        sysinfo.numbers = std::make_shared<NumberWidgets>();
        sysinfo.textures = std::make_shared<platform::TextureSource>(
            platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS), language, nullptr, nullptr,
            [this](const std::string& message) { reports.push_back(message); });
        sysinfo.images = std::make_shared<ImageFactory>();
        ServiceWiring::install(sysinfo);
        ServiceWiring::registerLayouts(*sysinfo.sceneBuilder);

        stage_ = std::make_shared<platform::Stage>(width, height);
        auto root = std::make_shared<platform::Container>();
        stage_->addChild(root);
        sparr.set("stage", root);
        // A GameError ends up in `failure` instead of leaving the constructor, so a test still has
        // the object and can see how far the build came. Other exceptions pass through.
        try {
            sysinfo.sceneBuilder->buildScene(img, sysinfo, sparr);
        } catch (const core::GameError& error) {
            failure = error.what();
        }
    }

    int buildStage() const { return sysinfo.sceneBuilder->buildStage; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) stage_->advanceFrame();
    }
    std::string dump(const std::string& layer) const {
        std::ostringstream out;
        platform::DisplayDump::write(out, sparr.at(layer), SceneNames(sparr, img));
        return out.str();
    }

    // Declared ahead of the stores and services, whose callbacks push into it, so it exists before
    // them and outlives them.
    std::vector<std::string> reports;
    std::string failure;
    Sysinfo sysinfo;
    SpArr sparr;
    Img img;

private:
    // Must stay before the stores, which are opened in this folder and have to be gone before it
    // is.
    TempFolder temp_;
    platform::StoreRegistry stores_;
    std::shared_ptr<platform::Stage> stage_;
};

}  // namespace game::test
