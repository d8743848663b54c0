#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ViewPort.h"
#include "platform/tween/Juggler.h"

namespace platform {

// The game's drawing scene: its own stage, the size of its view port, with its own
// juggler, and one root object made by the game's factory on the first start.
// The frame loop sends it frames, touches and keys only while it runs (started and
// not disposed). Disposing tears down every listener of its tree, every tween and
// delayed call of its juggler and the root itself, so nothing of an old scene runs
// after a restart. Listen for event::RootCreated to hear of the root.
class Scene : public EventDispatcher {
public:
    using RootFactory = std::function<std::shared_ptr<DisplayObject>(Scene&)>;

    Scene(RootFactory factory, ViewPort viewPort);
    ~Scene() override;

    // The first start makes the root (a failing factory is reported; the scene then
    // runs empty) and adds it to the stage.
    void start();
    void stop();
    void dispose();
    bool isRunning() const { return started_ && !disposed_; }
    bool isDisposed() const { return disposed_; }

    Stage& stage() { return *stage_; }
    const Stage& stage() const { return *stage_; }
    Juggler& juggler() { return stage_->juggler(); }
    const std::shared_ptr<DisplayObject>& root() const { return root_; }
    const ViewPort& viewPort() const { return viewPort_; }

    // Frame-loop entry points; nothing happens unless the scene runs.
    void advanceFrame(double seconds = Stage::kFrameSeconds);
    // A touch at screen pixels (the view port's offset is taken off).
    void dispatchTouch(TouchPhase phase, double screenX, double screenY, int touchId = 0);
    bool dispatchKey(int keyCode);
    void dispatchActivation(bool active);
    // Submits the scene's quads, placed at the view port, into a frame already begun.
    void submitTo(Renderer& renderer) const;

    // The framework-wide multi-touch switch; scenes apply it to their stages.
    static void setMultiTouchEnabled(bool on);
    static bool multiTouchEnabled();

private:
    RootFactory factory_;
    ViewPort viewPort_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<DisplayObject> root_;
    bool started_ = false;
    bool rootMade_ = false;
    bool disposed_ = false;
};

}  // namespace platform
