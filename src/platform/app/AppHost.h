#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/app/AssetFolder.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/net/HttpTextLoader.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRasterizer.h"
#include "platform/scene/Scene.h"
#include "platform/sound/SoundSystem.h"
#include "platform/store/StoreRegistry.h"
#include "platform/texture/ImageLoader.h"
#include "platform/texture/TextureSource.h"

namespace platform {

// The runtime the game's document lives in, the same for the window and for
// headless runs: the native stage that holds the document, the scenes it creates,
// the device, sound, stores, text and pictures. The frame loop feeds it frames,
// touches, keys and activation, and has it draw.
//
// The document is a display object on the native stage; like any object there it
// hears "enterFrame", "activate", "deactivate" and "keyDown" through its listeners.
class AppHost {
public:
    struct Services {
        std::unique_ptr<Device> device;     // required
        std::unique_ptr<SoundSystem> sound;  // required
        std::shared_ptr<TextRasterizer> text;  // null: the built-in bitmap face
        std::shared_ptr<ImageLoader> images;   // null: placeholders only
        AssetFolder assets{UMBRAFOLD_SOURCE_ASSETS};
        std::string dataFolder;  // empty: the user's data folder
        std::shared_ptr<FileSystem> files;     // null: the real one, under the stores
        std::shared_ptr<HttpTextLoader> http;  // null: no server, every request fails
    };
    using DocumentFactory = std::function<std::shared_ptr<DisplayObject>(AppHost& host)>;

    explicit AppHost(Services services);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Makes the document and puts it on the native stage. A factory that throws is
    // reported and leaves the stage empty.
    void hostDocument(const DocumentFactory& factory);
    const std::shared_ptr<DisplayObject>& document() const { return document_; }

    // For the document.
    Stage& stage() { return *stage_; }
    Device& device() { return *services_.device; }
    SoundSystem& sound() { return *services_.sound; }
    StoreRegistry& stores() { return stores_; }
    HttpTextLoader& http() { return *services_.http; }
    const AssetFolder& assets() const { return services_.assets; }
    // The texture source of a language ("eng" or "chn"). One source a language lives
    // as long as the host, so every picture is painted once a run, not once a scene.
    std::shared_ptr<TextureSource> textureSource(const std::string& language);
    // A scene the host drives and draws while it lives: frames, touches, keys and
    // activation reach it once it is started; it is drawn until disposed.
    std::shared_ptr<Scene> createScene(Scene::RootFactory root, ViewPort viewPort);

    // For the frame loop.
    // The replies of the HTTP loader first, then the native stage, then the scenes that existed when the frame began
    // (a scene made during a frame gets its first frame with the next one), then
    // the sound's completions, then the reports of the stores' background writes.
    void frame(double seconds = Stage::kFrameSeconds);
    // Screen pixels; the native stage and every scene hear it, but for a touch that
    // began on a picture of the native stage (an advert over the game), which the
    // scenes never see.
    void touch(TouchPhase phase, double x, double y, int touchId = 0);
    // True when a listener prevented the key's default.
    bool key(int keyCode);
    // Losing and regaining the foreground; a repeat of the present state is dropped.
    void setActive(bool active);
    // One whole frame: the scenes in the order they were made, the native stage on top.
    void render(Renderer& renderer) const;
    // The same for a renderer that keeps showing the frame it was given last (a
    // window's), only when a display object changed since then or when `lost` says
    // the renderer no longer holds that frame: an idle screen costs no walk at all.
    void renderChanges(Renderer& renderer, bool lost);

private:
    std::vector<std::shared_ptr<Scene>> liveScenes() const;

    Services services_;
    StoreRegistry stores_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<DisplayObject> document_;
    mutable std::vector<std::weak_ptr<Scene>> scenes_;
    std::map<std::string, std::shared_ptr<TextureSource>> textureSources_;
    bool active_ = true;
    std::optional<std::uint64_t> renderedChanges_;  // the change count of the frame renderChanges walked last
    std::set<int> nativeTouches_;  // touches that began on the native stage's own pictures
};

}  // namespace platform
