#pragma once

#include <map>
#include <memory>

#include "platform/display/Container.h"
#include "platform/display/DrawList.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"

namespace platform {

// The root of a display tree, the size of the screen (or of a scene's view port),
// with the tree's frame clock and its touch handling. The frame loop drives it:
//
//   advanceFrame(dt)        once a frame: "enterFrame", then the juggler
//   dispatchTouch(...)      mouse or finger input, in stage pixels
//   dispatchKey(code)       "keyDown"
//   dispatchActivation(on)  "activate" / "deactivate"
//   render(stage, renderer) (RenderTraversal.h) draws it
//
// Frames, keys and activation go to every object connected to the stage, visible or
// not, in a fixed order: depth first, a parent before its children, children in
// their order. The list is taken when the dispatch starts: an object added meanwhile
// waits for the next one, and an object taken off the stage before its turn gets
// nothing. Objects off the stage get no frames.
class Stage : public Container {
public:
    // Headless runs step exactly this much a frame.
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    Stage(int width, int height) : width_(width), height_(height) {}

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void setSize(int width, int height);

    // The tree's shared tween clock.
    Juggler& juggler() { return juggler_; }
    // Frames run so far.
    std::uint64_t frameCount() const { return frames_; }

    // One frame: "enterFrame" to every connected object, then the juggler by `seconds`.
    void advanceFrame(double seconds = kFrameSeconds);
    // A touch at stage pixels. "began" and "hover" hit-test the point; "moved" and
    // "ended" go to the object hit at "began" (moves and ends without a "began", or
    // whose target is gone, are dropped). With multi-touch off, other fingers are ignored while one is down.
    void dispatchTouch(TouchPhase phase, double x, double y, int touchId = 0);
    // "keyDown" to every connected object; true when a listener prevented the default.
    bool dispatchKey(int keyCode);
    void dispatchActivation(bool active);

    void setMultiTouch(bool on) { multiTouch_ = on; }
    bool multiTouch() const { return multiTouch_; }

    // The topmost visible, touchable object at a stage point; the stage itself when
    // nothing else is there.
    DisplayObject* hitTestPoint(Point global);

    const char* kindName() const override { return "stage"; }

    // The quads of the tree as it is now, in drawing order, mapped to the screen by
    // `base`; only what changed since the last call is drawn again.
    const std::vector<Quad>& drawnQuads(const Affine& base = {}) const { return drawList_.update(*this, base); }

private:
    struct ActiveTouch {
        // Weak, so a finger held down keeps nothing alive (the target may be the stage).
        std::weak_ptr<DisplayObject> target;
        Point last;
    };
    void deliver(const Touch& touch);
    void broadcastToConnected(Event& event);

    int width_;
    int height_;
    Juggler juggler_;
    std::uint64_t frames_ = 0;
    std::map<int, ActiveTouch> touches_;
    bool multiTouch_ = false;
    mutable DrawList drawList_;
};

}  // namespace platform
