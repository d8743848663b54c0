#pragma once

#include <memory>

#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace platform {

// A pressable picture. Its face is an Image, its first child, which callers may
// re-texture; more children (a middle picture) may go on top. The button is hit as
// one object. A touch that began on it and ends over it (the topmost object at the
// end point is the button) sends "triggered", bubbling, while it is enabled.
//
// Looks, drawn only and never written into the properties the game reads: while
// pressed the face shows the down texture; while disabled the button draws at half
// alpha.
class Button : public Container {
public:
    explicit Button(std::shared_ptr<const Texture> up = nullptr, std::shared_ptr<const Texture> down = nullptr);

    const std::shared_ptr<Image>& face() const { return face_; }
    const std::shared_ptr<const Texture>& upTexture() const { return face_->texture(); }
    void setUpTexture(std::shared_ptr<const Texture> up) { face_->setTexture(std::move(up)); }
    const std::shared_ptr<const Texture>& downTexture() const { return down_; }
    void setDownTexture(std::shared_ptr<const Texture> down) { change(down_, std::move(down)); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isPressed() const { return pressed_; }

    const char* kindName() const override { return "button"; }
    std::string textureName() const override { return face_->textureName(); }

    // A disabled button is drawn darker, not fainter: a see-through label would
    // let the face's own words show behind it.
    static constexpr double kDisabledShade = 0.5;

protected:
    void drawContent(const DrawState& parent) const override;
    bool redrawsChildByChild() const override { return false; }
    void handleTouch(const Touch& touch) override;

private:
    bool isUnder(Point global) const;

    std::shared_ptr<Image> face_;
    std::shared_ptr<const Texture> down_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace platform
