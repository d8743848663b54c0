#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Affine.h"
#include "platform/display/DrawState.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"
#include "platform/render/Renderer.h"

namespace platform {

class Container;
class DrawList;
class Stage;
struct Touch;

// Something on the display list. Objects are made with std::make_shared and held by
// std::shared_ptr: the game's tables keep handles, so an object taken off its parent
// stays valid.
//
// Position and size are in the parent's pixels; x, y place the pivot point;
// rotation is in radians, clockwise on the screen. `visible` is the object's own
// flag: it is drawn and hit only while it and all its ancestors are visible.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { change(x_, x); }
    void setY(double y) { change(y_, y); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double s) { change(scaleX_, s); }
    void setScaleY(double s) { change(scaleY_, s); }
    void setScale(double s) {
        change(scaleX_, s);
        change(scaleY_, s);
    }
    double rotation() const { return rotation_; }
    void setRotation(double radians) { change(rotation_, radians); }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double p) { change(pivotX_, p); }
    void setPivotY(double p) { change(pivotY_, p); }
    double alpha() const { return alpha_; }
    void setAlpha(double a);  // kept within 0..1
    bool visible() const { return visible_; }
    void setVisible(bool v) { change(visible_, v); }
    // An untouchable object (and everything in it) is passed over by touches.
    bool touchable() const { return touchable_; }
    void setTouchable(bool t) { touchable_ = t; }
    // "Add" on a container applies to everything inside it.
    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode mode) { change(blend_, mode); }

    // The size of the object's bounds in its parent: content size times scale (and
    // the box around a rotated object). Setting one changes the scale to match.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);

    Container* parent() const { return parent_; }
    // The stage this object is connected to, or null.
    Stage* stage() const;
    bool isSelfOrAncestorOf(const DisplayObject& other) const;
    // Visible along the whole way up to a stage.
    bool isShowing() const;
    void removeFromParent(bool dispose = false);

    // The map from this object's space into its parent's.
    Affine transformationMatrix() const;
    // The map from this object's space into `space` (the global one when null).
    Affine transformationTo(const DisplayObject* space) const;
    // The box around this object's content in the coordinates of `space`.
    Rect bounds(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The topmost visible, touchable object at a point of this object's space
    // (this or something inside it), or null.
    virtual DisplayObject* hitTest(Point local);

    // Bubbling events go on from the target through every ancestor.
    void dispatchEvent(Event& event) override;
    // Sends the event to this object and to everything inside it (no bubbling).
    void broadcastEvent(Event& event);

    // Drops every listener here and below and marks the objects as disposed; used
    // when a layer or a whole scene is thrown away. The object stays valid.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // "container", "image", "button", "text" or "stage", as the tree dump writes it.
    virtual const char* kindName() const = 0;
    // The name of the texture the object shows, if any.
    virtual std::string textureName() const { return {}; }

    // Adds this object's quads to the state's list with the state its parent hands
    // down, and notes where they lie there.
    void draw(const DrawState& parent) const;

    // Rises with every change to any display object that may change what a frame
    // shows: a frame drawn at the same count looks the same as the last one.
    static std::uint64_t changeCount() { return changeCount_; }
    // Rises when something every object draws with changes (the text rasterizer):
    // every draw list is then made anew.
    static std::uint64_t redrawAllCount() { return redrawAllCount_; }

protected:
    DisplayObject() = default;

    // Adds the content bounds, mapped by `toSpace`, to `box`; `any` tells whether
    // `box` holds anything yet.
    virtual void addBounds(const Affine& toSpace, Rect& box, bool& any) const = 0;
    // The state for this object's own content, or false when nothing of it shows.
    bool composeDrawState(const DrawState& parent, DrawState& mine) const;
    // Submits this object's quads (and those of everything inside it).
    virtual void drawContent(const DrawState& parent) const = 0;
    // Whether a change inside this object may be drawn again child by child; an
    // object that draws its children its own way (a pressed button's face) is drawn
    // again whole.
    virtual bool redrawsChildByChild() const { return false; }

    // The stage's own handling of a touch, before listeners hear of it (buttons).
    virtual void handleTouch(const Touch&) {}

    // The objects of this subtree, parents before children.
    virtual void collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out);
    // Those of them with listeners of `type`.
    virtual void collectListening(std::vector<DisplayObject*>& out, std::string_view type);
    void listenersChanged() override;

    template <typename T>
    void change(T& field, T value) {
        if (field == value) return;
        field = value;
        noteChange();
    }
    // This object looks different: its quads are made again in the next frame.
    void noteChange();
    static void noteChangeEverywhere() {
        ++changeCount_;
        ++redrawAllCount_;
    }

private:
    static inline std::uint64_t changeCount_ = 0;
    static inline std::uint64_t redrawAllCount_ = 0;

    friend class Container;
    friend class DrawList;
    friend class Stage;

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, pivotX_ = 0, pivotY_ = 0, alpha_ = 1;
    mutable double turnedBy_ = 0, cos_ = 1, sin_ = 0;  // the rotation's, found once for each rotation
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    BlendMode blend_ = BlendMode::Normal;
    Container* parent_ = nullptr;
    // Where this object's quads lay in its stage's draw list when last drawn, and
    // whether it (or something inside it) changed since. A newly marked object is
    // marked in its parent (and listed among the parent's changed children), and so
    // on up to an ancestor already marked. Marks left inside a hidden object stay
    // until it is shown, which is a change of its own that draws it all again.
    mutable std::uint32_t drawFirst_ = 0;
    mutable std::uint32_t drawCount_ = 0;
    mutable bool changed_ = true;
    mutable bool changedInside_ = false;
};

}  // namespace platform
