/*
 * Builds an AppHost from a fixed-size device, a silent sound system and whatever media the caller
 * supplies, then drives it by explicit calls. Frames advance by a constant step, and scripts reach
 * the same operations through a set of hooks.
 */
#include "platform/app/HeadlessHost.h"

#include <cstdlib>

#include "platform/device/DeviceLanguage.h"
#include "platform/display/ErrorReporter.h"

namespace platform {

// Moves the text, image and file services out of `media` and leaves `capture` alone, which the
// constructor takes for itself.
AppHost::Services HeadlessHost::services(const HostSettings& settings, Media& media) {
    auto report = [](const std::string& message) { ErrorReporter::report(message); };
    AppHost::Services services;
    services.device = std::make_unique<HeadlessDevice>(settings.width, settings.height,
                                                       DeviceLanguage::detect(settings.language, ::getenv));
    services.sound = std::make_unique<SilentSoundSystem>(report);
    services.text = std::move(media.text);
    services.images = std::move(media.images);
    services.assets = AssetFolder::locate(settings.assetsFolder, report);
    services.dataFolder = settings.dataFolder;
    services.files = std::move(media.files);
    services.http = std::make_shared<HttpTextLoader>(settings.server, settings.serverTimeoutSeconds);
    return services;
}

HeadlessHost::HeadlessHost(const HostSettings& settings, Media media)
    : capture_(std::move(media.capture)), app_(services(settings, media)) {}

void HeadlessHost::frames(int count) {
    for (int i = 0; i < count; ++i) app_.frame(Stage::kFrameSeconds);
}

void HeadlessHost::screenshot(const std::string& file) {
    // Without a capture there is nothing to draw into, so the request throws rather than passing
    // unnoticed.
    if (!capture_) throw core::GameError("screenshots need the SDL build");
    capture_->capture([this](Renderer& renderer) { app_.render(renderer); }, app_.stage().stageWidth(),
                      app_.stage().stageHeight(), file);
}

ScriptHost HeadlessHost::scriptHost() {
    ScriptHost host;
    // The hooks hold `this` and a plain pointer to the stores, so the ScriptHost must not be used
    // after this host is gone.
    host.frame = [this] { frames(1); };
    // No id is passed, so scripted touches all use id 0 and act as a single finger.
    host.touch = [this](TouchPhase phase, double x, double y) { app_.touch(phase, x, y); };
    host.key = [this](int code) { app_.key(code); };
    host.activation = [this](bool active) { app_.setActive(active); };
    host.stores = &app_.stores();
    host.screenshot = [this](const std::string& file) {
        screenshot(file);
        // A failed capture leaves by exception, so reaching this line means success.
        return true;
    };
    return host;
}

}  // namespace platform
