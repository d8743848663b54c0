/*
 * Draws one texture as a quad under the state composed from the parent's, and gives the texture's
 * mapped size as its bounds.
 */
#include "platform/display/Image.h"

namespace platform {

void Image::drawContent(const DrawState& parent) const { drawWith(parent, texture_.get()); }

void Image::drawWith(const DrawState& parent, const Texture* face) const {
    DrawState mine;
    if (!face || face->width() <= 0 || face->height() <= 0 || !composeDrawState(parent, mine)) return;
    mine.submit(*face, smoothing_);
}

void Image::addBounds(const Affine& toSpace, Rect& box, bool& any) const {
    if (!texture_) return;
    Rect mine = toSpace.mapBox({0, 0, double(texture_->width()), double(texture_->height())});
    // The first box replaces `box`, since uniting with a default Rect would pull in the origin.
    box = any ? box.united(mine) : mine;
    any = true;
}

}  // namespace platform
