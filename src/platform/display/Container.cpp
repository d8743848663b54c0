/*
 * Keeps an ordered list of shared children in step with the raw parent pointer each child holds.
 * Adding detaches the child from its old parent, links it here, marks the change and then
 * announces it; removing announces first, while the child is still linked, and unlinks afterwards.
 * Listeners run inside both, so the tree is looked at afresh after them. Drawing and bounds walk
 * the list forwards, hit tests backwards. Objects that listen are remembered per event type until
 * a child or listener change drops those lists.
 */
#include "platform/display/Container.h"

#include <algorithm>

#include "core/GameError.h"
#include "platform/display/ErrorReporter.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

std::string describe(const DisplayObject& o) { return o.name().empty() ? std::string(o.kindName()) : o.name(); }

// `size` is the highest index allowed, not a count: callers pass numChildren() for an insertion
// and numChildren() - 1 for an existing place. An empty container gives -1 there, so even index 0
// throws.
void checkIndex(int index, int size, const char* operation) {
    if (index < 0 || index > size) {
        throw core::GameError(std::string(operation) + ": index " + std::to_string(index) + " out of range 0.." +
                              std::to_string(size));
    }
}

}  // namespace

Container::~Container() {
    // Handles elsewhere can keep a child alive longer than this container, and its raw parent_
    // would then dangle.
    for (auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> Container::addChild(std::shared_ptr<DisplayObject> child) {
    // A child added again moves to the top.
    int top = numChildren() - (child && child->parent_ == this ? 1 : 0);
    // With three children, a new one goes in at 3, while one already here gets 2, the last place
    // once it has been taken out.
    return addChildAt(std::move(child), top);
}

std::shared_ptr<DisplayObject> Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw core::GameError("addChild: no object");
    if (dynamic_cast<Stage*>(child.get())) throw core::GameError("addChild: a stage cannot be a child");
    if (child->isSelfOrAncestorOf(*this)) {
        throw core::GameError("addChild: " + describe(*child) + " cannot go inside itself");
    }
    if (child->parent_ == this) {
        checkIndex(index, numChildren() - 1, "addChildAt");
        setChildIndex(child.get(), index);
        return child;
    }
    // The checks that throw here come before the old parent is touched, so a refused child stays
    // where it was.
    checkIndex(index, numChildren(), "addChildAt");
    checkNotFlattened("added to");
    if (child->parent_) child->parent_->removeChild(child.get());
    // The old parent's listeners may have changed this container meanwhile.
    children_.insert(children_.begin() + std::min(index, numChildren()), child);
    child->parent_ = this;
    childrenChanged(*child);
    announceAdded(child);
    return child;
}

void Container::adoptChild(std::shared_ptr<DisplayObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    childrenChanged(*children_.back());
}

// A picture without listeners, the child that comes and goes most (a particle, a
// pip), changes no list of the objects that hear an event.
void Container::childrenChanged(const DisplayObject& child) {
    if (child.hasAnyListener() || dynamic_cast<const Container*>(&child)) forgetListening(this);
    noteChange();
}

void Container::forgetListening(Container* from) {
    // collectListening marks a container before asking those inside it, so a container that knows
    // has only knowing containers below it, and the climb can end early.
    for (Container* c = from; c && c->knowsListening_; c = c->parent_) {
        c->knowsListening_ = false;
        c->listening_.clear();
    }
}

void Container::announceAdded(const std::shared_ptr<DisplayObject>& child) {
    Event added(event::Added, true);
    child->dispatchEvent(added);
    // An Added listener may have moved the child on, and then there is nothing more to announce
    // from here.
    if (child->parent_ == this && stage()) {
        Event addedToStage(event::AddedToStage);
        child->broadcastEvent(addedToStage);
    }
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index, bool dispose) {
    checkIndex(index, numChildren() - 1, "removeChildAt");
    checkNotFlattened("removed from");
    std::shared_ptr<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    Event removed(event::Removed, true);
    child->dispatchEvent(removed);
    if (stage()) {
        Event removedFromStage(event::RemovedFromStage);
        child->broadcastEvent(removedFromStage);
    }
    // Listeners may have moved things about; take the child out wherever it is now.
    auto at = std::find(children_.begin(), children_.end(), child);
    // A listener that already removed the child may have given it a new parent, so parent_ is
    // cleared only when the child is still found here.
    if (at != children_.end()) {
        children_.erase(at);
        child->parent_ = nullptr;
        childrenChanged(*child);
    }
    // Disposing drops the child's listeners, which childrenChanged must still see to know that the
    // kept lists are stale.
    if (dispose) child->dispose();
    return child;
}

void Container::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Each removal slides the rest down, so the same index serves throughout: 1 to 3 of five
    // children removes index 1 three times. The range is tested again each round because listeners
    // may shrink the list.
    for (int count = end - begin + 1; count > 0 && begin >= 0 && begin < numChildren(); --count) {
        removeChildAt(begin, dispose);
    }
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) throw core::GameError("setChildIndex: " + (child ? describe(*child) : "null") + " is no child here");
    checkIndex(index, numChildren() - 1, "setChildIndex");
    if (from == index) return;
    checkNotFlattened("reordered in");
    auto moving = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    // `index` is the place in the finished list: moving A to 2 in A, B, C first leaves B, C and
    // then gives B, C, A.
    children_.insert(children_.begin() + index, std::move(moving));
    childrenChanged(*children_[static_cast<std::size_t>(index)]);
}

std::shared_ptr<DisplayObject> Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> Container::childByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

void Container::checkNotFlattened(const char* change) const {
    if (flattened_) ErrorReporter::report("a child was " + std::string(change) + " the flattened " + describe(*this));
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible() || !child.touchable()) continue;
        auto toChild = child.transformationMatrix().inverted();
        // A child squashed to nothing has no inverse and cannot be hit.
        if (!toChild) continue;
        if (DisplayObject* hit = child.hitTest(toChild->apply(local))) return touchGroup_ ? this : hit;
    }
    return nullptr;
}

void Container::dispose() {
    for (const auto& child : children_) child->dispose();
    DisplayObject::dispose();
}

void Container::addBounds(const Affine& toSpace, Rect& box, bool& any) const {
    for (const auto& child : children_) child->addBounds(toSpace * child->transformationMatrix(), box, any);
}

void Container::collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) {
    DisplayObject::collectSubtree(out);
    for (const auto& child : children_) child->collectSubtree(out);
}

void Container::collectListening(std::vector<DisplayObject*>& out, std::string_view type) {
    if (!knowsListening_) {
        listening_.clear();
        knowsListening_ = true;
    }
    auto known = std::find_if(listening_.begin(), listening_.end(), [&](const Listening& l) { return l.type == type; });
    // A type nobody listens to is kept too, with an empty list, so asking again does not walk the
    // subtree.
    if (known == listening_.end()) {
        Listening found{std::string(type), {}};
        DisplayObject::collectListening(found.objects, type);
        for (const auto& child : children_) child->collectListening(found.objects, type);
        known = listening_.insert(listening_.end(), std::move(found));
    }
    out.insert(out.end(), known->objects.begin(), known->objects.end());
}

void Container::drawContent(const DrawState& parent) const {
    // Cleared even when nothing shows, since draw resets this container's own marks either way.
    forgetChangedChildren();
    DrawState mine;
    if (composeDrawState(parent, mine)) drawChildren(mine);
}

void Container::drawChildren(const DrawState& mine) const {
    for (const auto& child : children_) child->draw(mine);
}

}  // namespace platform
