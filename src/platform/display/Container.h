#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that holds others. Children draw in their order, later ones on
// top, and the topmost is hit first.
class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;

    // Adding a child that has a parent moves it. Adding an object to itself or into
    // its own subtree, or a stage anywhere, throws core::GameError, as do indices
    // out of range.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Null when `child` is not a child of this container.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Children from `begin` up to and including `end` (-1: the last one).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // Null for an index out of range.
    std::shared_ptr<DisplayObject> childAt(int index) const;
    std::shared_ptr<DisplayObject> childByName(const std::string& name) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    // The object itself or anything inside it.
    bool contains(const DisplayObject* object) const { return object && isSelfOrAncestorOf(*object); }

    // A static layer marked as one batch. Drawing is the same either way; changing
    // the children of a flattened container is reported, since whoever changes them
    // is meant to unflatten first.
    void flatten() { flattened_ = true; }
    void unflatten() { flattened_ = false; }
    bool isFlattened() const { return flattened_; }

    // A touch group is hit as one: touches inside it target the container itself.
    bool touchGroup() const { return touchGroup_; }
    void setTouchGroup(bool group) { touchGroup_ = group; }

    DisplayObject* hitTest(Point local) override;
    void dispose() override;
    const char* kindName() const override { return "container"; }

protected:
    void drawContent(const DrawState& parent) const override;
    bool redrawsChildByChild() const override { return true; }
    void addBounds(const Affine& toSpace, Rect& box, bool& any) const override;
    void collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) override;
    void collectListening(std::vector<DisplayObject*>& out, std::string_view type) override;
    void listenersChanged() override { forgetListening(this); }
    // Draws the children with the state of this container's own content.
    void drawChildren(const DrawState& mine) const;
    // Drawn whole: no child is left to draw again on its own.
    void forgetChangedChildren() const { changedChildren_.clear(); }
    // Puts a part in place while the container is being built, before anyone can
    // listen to it (no events, and no shared_from_this during construction).
    void adoptChild(std::shared_ptr<DisplayObject> child);

private:
    friend class DisplayObject;
    friend class DrawList;

    // The objects of a subtree with listeners of one type, found once and kept until
    // an object or a listener comes or goes inside it: frames go to a few listeners
    // among thousands of pictures. A container that knows nothing has no ancestor
    // that knows anything, so forgetting stops at the first one that knows nothing.
    struct Listening {
        std::string type;
        std::vector<DisplayObject*> objects;
    };
    static void forgetListening(Container* from);
    void childrenChanged(const DisplayObject& child);
    void checkNotFlattened(const char* change) const;
    void announceAdded(const std::shared_ptr<DisplayObject>& child);

    // The children marked changed since this container was last drawn: while none
    // left it (which is a change of its own), only they are drawn again.
    mutable std::vector<const DisplayObject*> changedChildren_;
    std::vector<Listening> listening_;
    bool knowsListening_ = false;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool flattened_ = false;
    bool touchGroup_ = false;
};

}  // namespace platform
