/*
 * Gives display objects their placement, measuring, event delivery and change marks. A matrix maps
 * an object into its parent, and chaining these up the parent pointers reaches global space, on
 * which bounds and point conversion rest. Bubbling events climb that same chain, while broadcasts
 * go down a list of the subtree taken beforehand. Changes to what is drawn raise a shared counter
 * and leave marks up towards the root; draw later clears an object's marks and records where its
 * quads lie, which lets DrawList replace them alone.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace platform {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setAlpha(double a) { change(alpha_, std::clamp(a, 0.0, 1.0)); }

// Without a parent the box is measured in global space, which still includes this object's own
// scale and rotation.
double DisplayObject::width() const { return bounds(parent_).width; }
double DisplayObject::height() const { return bounds(parent_).height; }

// The content size is found from the present one with the scale taken out; a zero
// scale is first put back to 1 so there is something to measure. A flip stays.
void DisplayObject::setWidth(double width) {
    if (std::abs(scaleX_) < 1e-12) setScaleX(1);
    double natural = this->width() / std::abs(scaleX_);
    // An unrotated object 200 wide at scale -2 has a natural width of 100, so asking for 50 gives
    // -0.5. Empty content has nothing to scale and keeps its scale.
    if (natural > 0) setScaleX(std::copysign(width / natural, scaleX_));
}

void DisplayObject::setHeight(double height) {
    if (std::abs(scaleY_) < 1e-12) setScaleY(1);
    double natural = this->height() / std::abs(scaleY_);
    if (natural > 0) setScaleY(std::copysign(height / natural, scaleY_));
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

bool DisplayObject::isSelfOrAncestorOf(const DisplayObject& other) const {
    for (const DisplayObject* o = &other; o; o = o->parent_) {
        if (o == this) return true;
    }
    return false;
}

bool DisplayObject::isShowing() const {
    const DisplayObject* o = this;
    for (; o->parent_; o = o->parent_) {
        if (!o->visible_) return false;
    }
    return o->visible_ && dynamic_cast<const Stage*>(o) != nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    // The parent may hold the last handle, so this object must not be touched after the call.
    if (parent_) parent_->removeChild(this, dispose);
    else if (dispose) this->dispose();
}

Affine DisplayObject::transformationMatrix() const {
    if (rotation_ == 0) {
        // The offset puts the pivot at x, y: with x 100, pivot 10 and scale 2 it is 80, and the
        // pivot lands on 10 * 2 + 80 = 100.
        return {scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_};
    }
    // Drawn every frame, turned far less often.
    if (rotation_ != turnedBy_) {
        turnedBy_ = rotation_;
        cos_ = std::cos(rotation_);
        sin_ = std::sin(rotation_);
    }
    Affine m{scaleX_ * cos_, scaleX_ * sin_, -scaleY_ * sin_, scaleY_ * cos_, 0, 0};
    m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
    m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    return m;
}

static Affine globalMatrix(const DisplayObject* o) {
    Affine m;
    // The parent's matrix goes on the left because it applies after the child's.
    for (; o; o = o->parent()) m = o->transformationMatrix() * m;
    return m;
}

Affine DisplayObject::transformationTo(const DisplayObject* space) const {
    if (space == parent_) return space ? transformationMatrix() : globalMatrix(this);
    if (space == this) return {};
    Affine toGlobal = globalMatrix(this);
    if (!space) return toGlobal;
    auto fromGlobal = globalMatrix(space).inverted();
    // A space squashed to nothing has no coordinates; everything lands on its origin.
    return fromGlobal ? *fromGlobal * toGlobal : Affine{0, 0, 0, 0, 0, 0};
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Affine toSpace = transformationTo(space);
    Rect box;
    bool any = false;
    addBounds(toSpace, box, any);
    // Empty content still has a place: a box of no size at the mapped origin.
    if (!any) {
        Point origin = toSpace.apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    return box;
}

Point DisplayObject::localToGlobal(Point local) const { return globalMatrix(this).apply(local); }

Point DisplayObject::globalToLocal(Point global) const {
    auto inverse = globalMatrix(this).inverted();
    return inverse ? inverse->apply(global) : Point{};
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return bounds(this).contains(local) ? this : nullptr;
}

void DisplayObject::dispatchEvent(Event& event) {
    if (!event.bubbles()) {
        // Held, in case a listener lets go of the last handle to this object.
        std::shared_ptr<DisplayObject> self = weak_from_this().lock();
        EventDispatcher::dispatchEvent(event);
        return;
    }
    // The chain is fixed when the event starts, and held, so listeners may move or
    // drop objects of it while it runs.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    // shared_from_this throws for an object no shared_ptr owns, so each one on the way up must be
    // held by one.
    for (DisplayObject* o = this; o; o = o->parent_) chain.push_back(o->shared_from_this());
    beginDispatch(event, this);
    ListenerId limit = listenerLimit();
    for (const auto& o : chain) {
        o->invokeListeners(event, limit);
        if (event.isPropagationStopped()) break;
    }
}

void DisplayObject::broadcastEvent(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> objects;
    collectSubtree(objects);
    ListenerId limit = listenerLimit();
    for (const auto& o : objects) {
        // Begun anew for each object, so that each is handed over as the event's own target.
        beginDispatch(event, o.get());
        o->invokeListeners(event, limit);
    }
}

void DisplayObject::collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(shared_from_this());
}

void DisplayObject::collectListening(std::vector<DisplayObject*>& out, std::string_view type) {
    if (hasEventListener(type)) out.push_back(this);
}

// A plain object keeps no list of its own, so forgetting starts at its parent.
void DisplayObject::listenersChanged() { Container::forgetListening(parent_); }

void DisplayObject::dispose() {
    removeEventListeners();
    disposed_ = true;
}

void DisplayObject::noteChange() {
    ++changeCount_;
    // Read before the mark is set: an object already marked has nothing new to tell its ancestors.
    // The first setX on a drawn image lists it in its layer and the layer in the stage; a second
    // one before the next draw only raises the count. A new object starts marked, and adding it
    // marks the parent instead.
    bool newlyMarked = !changed_ && !changedInside_;
    changed_ = true;
    for (DisplayObject* o = this; newlyMarked && o->parent_; o = o->parent_) {
        DisplayObject* up = o->parent_;
        o->parent_->changedChildren_.push_back(o);
        newlyMarked = !up->changed_ && !up->changedInside_;
        up->changedInside_ = true;
    }
}

void DisplayObject::draw(const DrawState& parent) const {
    // The list may be a side list whose quads belong further on: with firstIndex 40 and three
    // quads in it, this object starts at 43.
    drawFirst_ = static_cast<std::uint32_t>(parent.firstIndex + parent.quads->size());
    drawContent(parent);
    drawCount_ = static_cast<std::uint32_t>(parent.firstIndex + parent.quads->size()) - drawFirst_;
    changed_ = changedInside_ = false;
}

bool DisplayObject::composeDrawState(const DrawState& parent, DrawState& mine) const {
    if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0) return false;
    mine.quads = parent.quads;
    mine.firstIndex = parent.firstIndex;
    mine.alpha = parent.alpha * alpha_;
    if (mine.alpha <= 0) return false;
    mine.shade = parent.shade;
    mine.matrix = parent.matrix * transformationMatrix();
    // Add is handed down and cannot be undone by a child set to Normal.
    mine.blend = blend_ == BlendMode::Add ? BlendMode::Add : parent.blend;
    return true;
}

}  // namespace platform
