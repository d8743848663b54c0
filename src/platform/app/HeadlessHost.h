#pragma once

#include <memory>
#include <string>

#include "platform/app/AppHost.h"
#include "platform/app/FrameCapture.h"
#include "platform/app/HostSettings.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/script/ScriptHost.h"
#include "platform/sound/SilentSoundSystem.h"

namespace platform {

// The game with no window and no sound: frames run only when the caller pumps
// them, each exactly 1/60 s, so runs and tests repeat exactly. The screen is the
// settings' size; the device language is the settings' (else the locale's).
class HeadlessHost {
public:
    struct Media {
        std::shared_ptr<TextRasterizer> text;   // null: the built-in bitmap face
        std::shared_ptr<ImageLoader> images;    // null: placeholders only
        std::unique_ptr<FrameCapture> capture;  // null: no screenshots
        std::shared_ptr<FileSystem> files;      // null: the real one, under the stores
    };

    explicit HeadlessHost(const HostSettings& settings, Media media = {});

    AppHost& app() { return app_; }
    // The services it made, with their test hooks.
    HeadlessDevice& device() { return static_cast<HeadlessDevice&>(app_.device()); }
    SilentSoundSystem& sound() { return static_cast<SilentSoundSystem&>(app_.sound()); }

    void frames(int count);
    // Renders the present frame into a PNG. Throws core::GameError when it cannot.
    void screenshot(const std::string& file);

    // The hooks a script needs, all but the names, which the game's tables give:
    // frames, touches, keys, activation, stores and screenshots.
    ScriptHost scriptHost();

private:
    static AppHost::Services services(const HostSettings& settings, Media& media);

    std::unique_ptr<FrameCapture> capture_;
    AppHost app_;
};

}  // namespace platform
