#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "boot/GameDocument.h"
#include "boot/GameRoot.h"
#include "platform/app/HeadlessHost.h"
#include "platform/display/Stage.h"

namespace game::test {

// The whole game booted headless to its ready stage on a data folder of its own, which
// goes with it. For benchmarks that time the game's own path without a test fixture,
// and for tests that need the game's own fonts (`media`) on a window of their own
// (`given`: its size and language).
struct BootedGame {
    static constexpr int kMostBootFrames = 600;

    explicit BootedGame(std::filesystem::path dataFolder, platform::HostSettings given = {},
                        platform::HeadlessHost::Media media = {})
        : folder(std::move(dataFolder)), settings(std::move(given)) {
        std::filesystem::remove_all(folder);
        settings.dataFolder = folder.string();
        host = std::make_unique<platform::HeadlessHost>(settings, std::move(media));
        host->app().hostDocument([this](platform::AppHost& runtime) {
            document = std::make_shared<GameDocument>(runtime, 0);
            return document;
        });
        for (int frame = 0; frame < kMostBootFrames && !ready(); ++frame) host->frames(1);
    }
    ~BootedGame() {
        document.reset();
        host.reset();
        std::filesystem::remove_all(folder);
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    bool ready() const { return document->root() && document->root()->bootStage() == GameRoot::BootStage::Running; }
    GameRoot& root() const { return *document->root(); }
    platform::Juggler& clock() const { return root().sparr.at("stage").stage()->juggler(); }

    const std::filesystem::path folder;
    platform::HostSettings settings;
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<GameDocument> document;
};

}  // namespace game::test
