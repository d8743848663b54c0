/*
 * Owns the services, the native stage and the document, and passes each frame, touch, key and
 * activation to the stage first and to the live scenes after it. Scenes are held weakly, so
 * whoever asked for one decides how long it lives, and each dispatch works on a fresh list of
 * those still alive. Drawing runs the other way round, scenes first and the stage over them.
 */
#include "platform/app/AppHost.h"

#include "platform/display/ErrorReporter.h"
#include "platform/display/RenderTraversal.h"
#include "platform/display/TextField.h"
#include "platform/texture/BitmapTextRasterizer.h"

namespace platform {

namespace {

void reportError(const std::string& message) { ErrorReporter::report(message); }

}  // namespace

// The stores and the stage are built from `services_`, which therefore has to stay declared before
// them. The device is dereferenced here already and must not be null, while missing text and HTTP
// services are filled in by the body.
AppHost::AppHost(Services services)
    : services_(std::move(services)),
      stores_(services_.dataFolder.empty() ? StoreRegistry::defaultFolder() : services_.dataFolder, reportError,
              services_.files),
      stage_(std::make_shared<Stage>(services_.device->screenWidth(), services_.device->screenHeight())) {
    if (!services_.text) services_.text = std::make_shared<BitmapTextRasterizer>();
    if (!services_.http) services_.http = std::make_shared<HttpTextLoader>();
    TextField::installRasterizer(services_.text);
}

// The services and stores are members, destroyed only after this body, so they still exist while
// the document and the stage are disposed.
AppHost::~AppHost() {
    if (document_) document_->dispose();
    stage_->dispose();
    TextField::installRasterizer(nullptr);
}

void AppHost::hostDocument(const DocumentFactory& factory) {
    ErrorReporter::guard("error creating the document", [&] {
        document_ = factory(*this);
        if (document_) stage_->addChild(document_);
    });
}

std::shared_ptr<TextureSource> AppHost::textureSource(const std::string& language) {
    // The first request for a language inserts an empty slot, which is filled through this
    // reference.
    auto& source = textureSources_[language];
    if (!source) {
        source = std::make_shared<TextureSource>(services_.assets, language, services_.text, services_.images,
                                                 reportError);
    }
    return source;
}

std::shared_ptr<Scene> AppHost::createScene(Scene::RootFactory root, ViewPort viewPort) {
    auto scene = std::make_shared<Scene>(std::move(root), viewPort);
    scenes_.push_back(scene);
    return scene;
}

std::vector<std::shared_ptr<Scene>> AppHost::liveScenes() const {
    // Pruning here keeps the list from growing with dead scenes, which is why it is mutable. The
    // strong pointers returned keep each scene alive through the caller's loop, even if a listener
    // drops the last other reference.
    std::erase_if(scenes_, [](const std::weak_ptr<Scene>& scene) {
        auto alive = scene.lock();
        return !alive || alive->isDisposed();
    });
    std::vector<std::shared_ptr<Scene>> live;
    for (const auto& scene : scenes_) live.push_back(scene.lock());
    return live;
}

void AppHost::frame(double seconds) {
    services_.http->poll();
    // Taken after the poll and before the stage advances: a scene made by an HTTP reply runs in
    // this frame, one made by the document's frame listener waits for the next.
    const auto scenes = liveScenes();
    stage_->advanceFrame(seconds);
    for (const auto& scene : scenes) scene->advanceFrame(seconds);
    services_.sound->update();
    stores_.reportWrites();
}

void AppHost::touch(TouchPhase phase, double x, double y, int touchId) {
    if (phase == TouchPhase::Began && stage_->hitTestPoint({x, y}) != stage_.get()) nativeTouches_.insert(touchId);
    const bool native = nativeTouches_.contains(touchId);
    // Forgotten only after `native` was read, so the end of such a touch is still kept from the
    // scenes and the id can be used again.
    if (phase == TouchPhase::Ended) nativeTouches_.erase(touchId);
    stage_->dispatchTouch(phase, x, y, touchId);
    if (native) return;
    for (const auto& scene : liveScenes()) scene->dispatchTouch(phase, x, y, touchId);
}

bool AppHost::key(int keyCode) {
    bool prevented = stage_->dispatchKey(keyCode);
    // The call stands left of the `||`, so a scene hears the key even when an earlier listener
    // prevented it.
    for (const auto& scene : liveScenes()) prevented = scene->dispatchKey(keyCode) || prevented;
    return prevented;
}

void AppHost::setActive(bool active) {
    if (active == active_) return;
    // Stored before the dispatch, so a listener that sets the same state again is stopped by the
    // test above.
    active_ = active;
    stage_->dispatchActivation(active);
    for (const auto& scene : liveScenes()) scene->dispatchActivation(active);
}

void AppHost::render(Renderer& renderer) const {
    renderer.beginFrame(stage_->stageWidth(), stage_->stageHeight());
    for (const auto& scene : liveScenes()) scene->submitTo(renderer);
    submitDisplayTree(*stage_, renderer);
    renderer.endFrame();
}

void AppHost::renderChanges(Renderer& renderer, bool lost) {
    // Read before drawing, so a change made while rendering leaves the stored count behind and
    // brings another draw. Before the first draw the stored optional is empty and equals no count.
    const std::uint64_t changes = DisplayObject::changeCount();
    if (!lost && renderedChanges_ == changes) return;
    render(renderer);
    renderedChanges_ = changes;
}

}  // namespace platform
