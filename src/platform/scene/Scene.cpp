/*
 * Runs one stage from its first start to its disposal, gated by started_ and disposed_. Frames,
 * touches, keys and activation reach the stage only while the scene runs, but a stopped scene is
 * still drawn until it is disposed. start can undo stop, while dispose is final.
 */
#include "platform/scene/Scene.h"

#include <cmath>

#include "platform/display/ErrorReporter.h"
#include "platform/display/RenderTraversal.h"

namespace platform {

namespace {
bool& multiTouchSwitch() {
    static bool on = false;
    return on;
}
}  // namespace

void Scene::setMultiTouchEnabled(bool on) { multiTouchSwitch() = on; }
bool Scene::multiTouchEnabled() { return multiTouchSwitch(); }

Scene::Scene(RootFactory factory, ViewPort viewPort)
    : factory_(std::move(factory)),
      viewPort_(viewPort),
      stage_(std::make_shared<Stage>(static_cast<int>(std::lround(viewPort.width)),
                                     static_cast<int>(std::lround(viewPort.height)))) {}

Scene::~Scene() { dispose(); }

void Scene::start() {
    if (disposed_) return;
    started_ = true;
    if (rootMade_) return;
    // Set before the factory runs, so a failed factory is not tried again by a later start, and a
    // start made from inside it returns above.
    rootMade_ = true;
    ErrorReporter::guard("error creating the scene's root", [&] {
        if (factory_) root_ = factory_(*this);
    });
    if (!root_) return;
    ErrorReporter::guard("error adding the scene's root", [&] { stage_->addChild(root_); });
    dispatchEventWith(event::RootCreated);
}

void Scene::stop() { started_ = false; }

void Scene::dispose() {
    if (disposed_) return;
    // Set first, so a dispose call made during the teardown returns at once.
    disposed_ = true;
    started_ = false;
    stage_->juggler().purge();
    stage_->dispose();
    stage_->removeChildren();
    root_.reset();
    factory_ = nullptr;
    removeEventListeners();
}

void Scene::advanceFrame(double seconds) {
    if (isRunning()) stage_->advanceFrame(seconds);
}

void Scene::dispatchTouch(TouchPhase phase, double screenX, double screenY, int touchId) {
    if (!isRunning()) return;
    stage_->setMultiTouch(multiTouchEnabled());
    // With the view port at x 100, a touch at screen x 130 reaches the stage at 30.
    stage_->dispatchTouch(phase, screenX - viewPort_.x, screenY - viewPort_.y, touchId);
}

bool Scene::dispatchKey(int keyCode) { return isRunning() && stage_->dispatchKey(keyCode); }

void Scene::dispatchActivation(bool active) {
    if (isRunning()) stage_->dispatchActivation(active);
}

void Scene::submitTo(Renderer& renderer) const {
    if (!disposed_) submitDisplayTree(*stage_, renderer, Affine::translation(viewPort_.x, viewPort_.y));
}

}  // namespace platform
