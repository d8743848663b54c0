#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"

namespace platform {

// A picture of one texture, its top-left corner at its origin. Its size is the
// texture's size times its scale, so a new texture of another size changes it.
class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<const Texture> texture = nullptr) : texture_(std::move(texture)) {}

    // Compared by identity: the texture source gives one object per name.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture> texture) { change(texture_, std::move(texture)); }
    // Off means nearest-pixel scaling ("none").
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smooth) { change(smoothing_, smooth); }

    const char* kindName() const override { return "image"; }
    std::string textureName() const override { return texture_ ? texture_->name() : std::string(); }
    // Draws with `face` in place of the image's own texture (a button's pressed look).
    void drawWith(const DrawState& parent, const Texture* face) const;

protected:
    void drawContent(const DrawState& parent) const override;
    void addBounds(const Affine& toSpace, Rect& box, bool& any) const override;

private:
    std::shared_ptr<const Texture> texture_;
    bool smoothing_ = true;
};

}  // namespace platform
