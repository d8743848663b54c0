/*
 * Keeps one list of quads between frames and redoes only what changed. The first update, another
 * base matrix or a raised redraw-all count builds it from nothing; otherwise patch follows the
 * marks down and redrawInPlace overwrites an object's old stretch. When a patch fails partway,
 * update rebuilds the whole list before returning it.
 */
#include "platform/display/DrawList.h"

#include <algorithm>

#include "platform/display/Container.h"

namespace platform {

const std::vector<Quad>& DrawList::update(const DisplayObject& root, const Affine& base) {
    DrawState top;
    top.quads = &quads_;
    top.matrix = base;
    const bool anew = !built_ || base != base_ || redrawAllCount_ != DisplayObject::redrawAllCount();
    if (anew || ((root.changed_ || root.changedInside_) && !patch(root, top))) rebuild(root, top);
    base_ = base;
    return quads_;
}

void DrawList::rebuild(const DisplayObject& root, const DrawState& top) {
    quads_.clear();
    root.draw(top);
    built_ = true;
    redrawAllCount_ = DisplayObject::redrawAllCount();
}

bool DrawList::patch(const DisplayObject& object, const DrawState& parent) {
    if (object.changed_ || !object.redrawsChildByChild()) return redrawInPlace(object, parent);
    object.changedInside_ = false;
    auto& changed = static_cast<const Container&>(object).changedChildren_;
    DrawState mine;
    // Hidden as it was when last drawn, or its own change would have been noted.
    if (object.composeDrawState(parent, mine)) {
        for (const DisplayObject* child : changed) {
            if ((child->changed_ || child->changedInside_) && !patch(*child, mine)) return false;
        }
    }
    changed.clear();
    return true;
}

bool DrawList::redrawInPlace(const DisplayObject& object, const DrawState& parent) {
    const std::uint32_t first = object.drawFirst_;
    const std::uint32_t count = object.drawCount_;
    redrawn_.clear();
    DrawState aside = parent;
    aside.quads = &redrawn_;
    // Makes draw note positions in the real list, not in the side list.
    aside.firstIndex = first;
    object.draw(aside);
    // A different count would shift the quads behind it and falsify the positions noted for later
    // objects.
    if (redrawn_.size() != count) return false;
    std::copy(redrawn_.begin(), redrawn_.end(), quads_.begin() + first);
    return true;
}

}  // namespace platform
