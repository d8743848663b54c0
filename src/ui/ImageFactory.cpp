/*
 * Builds pictures, buttons and pop-ups from the texture source in Sysinfo, places them on the
 * screen and adds them to a layer taken from SpArr. createImage also enters its result in Img,
 * where setPicture and showsPicture find it again by name; a pop-up stays out of that table and is
 * handed to Popup for its motion. Textures are fetched before the layer or the table changes, so
 * one that is refused leaves both as they were. The battle calls are passed on to the installed
 * BattleDoor.
 */
#include "ui/ImageFactory.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/GameError.h"
#include "platform/display/Button.h"
#include "platform/texture/TextureSource.h"
#include "ui/Popup.h"

namespace game {

namespace {

// The reference is good only while sysinfo.textures holds the source, so callers use it at once
// and keep none.
platform::TextureSource& textureSource(const Sysinfo& sysinfo) {
    if (!sysinfo.textures) throw core::GameError("no texture source to draw pictures from");
    return *sysinfo.textures;
}

// Checks a position against its axis before anything is made.
void checkAxis(const Position& position, bool across, std::string_view what) {
    // A position not given passes on either axis, because place skips it.
    const bool fits = !position.isGiven() || (across ? position.fitsX() : position.fitsY());
    if (!fits) {
        throw core::GameError(std::string(what) + ": " + (across ? "x" : "y") + " position " +
                              position.describe() + " means nothing on that axis");
    }
}

// Puts an object's top-left corner where the two positions say, measuring the screen
// forms on the object's drawn size. Positions not given leave the coordinate alone.
void place(platform::DisplayObject& object, const Position& x, const Position& y, const Sysinfo& sysinfo) {
    // The object must have its scale and its children by now, or the screen forms would be
    // measured on the wrong size.
    if (x.isGiven()) object.setX(x.toScreen(sysinfo.screenWidth, object.width(), sysinfo.scale));
    if (y.isGiven()) object.setY(y.toScreen(sysinfo.screenHeight, object.height(), sysinfo.scale));
}

// The digits of a whole value for a pop-up; fractions and magnitudes beyond exact
// whole doubles have no glyphs.
std::string wholeDigits(double magnitude) {
    // The bound is 2 to the power 53; it also keeps the cast below within the range of int64. So
    // 250 gives "250", while 12.5 throws.
    if (!std::isfinite(magnitude) || magnitude != std::trunc(magnitude) || magnitude > 9007199254740992.0) {
        throw core::GameError("a pop-up shows whole numbers only, not " + core::Value::numberToText(magnitude));
    }
    return std::to_string(static_cast<std::int64_t>(magnitude));
}

// The glyph step of the number widgets: a glyph's drawn width less 2 design pixels.
constexpr double kGlyphOverlap = 2;

}  // namespace

std::shared_ptr<platform::Image> ImageFactory::picture(Sysinfo& sysinfo, const std::string& texture, double sizeX,
                                                       double sizeY) const {
    auto image = std::make_shared<platform::Image>(textureSource(sysinfo).getTexture(texture));
    image->setScaleX(sysinfo.scale * sizeX);
    image->setScaleY(sysinfo.scale * sizeY);
    // A scale equal to noSmoothingScale already turns smoothing off. sizeX and sizeY do not enter
    // the test, so a backdrop stretched ten times follows the same rule as a small picture.
    image->setSmoothing(sysinfo.scale < sysinfo.noSmoothingScale);
    return image;
}

std::shared_ptr<platform::DisplayObject> ImageFactory::createImage(SpArr& sparr, Img& img, Sysinfo& sysinfo,
                                                                   const std::string& name,
                                                                   const std::string& texture,
                                                                   const std::string& layer, Position x, Position y,
                                                                   const std::string& pressed,
                                                                   const std::string& middle, double sizeX,
                                                                   double sizeY) {
    platform::Container& target = sparr.at(layer);
    checkAxis(x, true, "picture '" + name + "'");
    checkAxis(y, false, "picture '" + name + "'");
    if (pressed.empty() && !middle.empty()) {
        throw core::GameError("picture '" + name + "' has a middle picture but is no button");
    }

    std::shared_ptr<platform::DisplayObject> entry;
    std::shared_ptr<platform::Image> face;
    std::shared_ptr<platform::Image> over;
    // For a plain picture face and over stay null, and the table steps at the end go by that.
    if (pressed.empty()) {
        entry = picture(sysinfo, texture, sizeX, sizeY);
    } else {
        auto button = std::make_shared<platform::Button>(textureSource(sysinfo).getTexture(texture),
                                                         textureSource(sysinfo).getTexture(pressed));
        face = button->face();
        // The scale goes on the face and the button itself stays unscaled. The middle picture is a
        // child of the button with a scale of its own, so scaling the button too would count it
        // twice.
        face->setScaleX(sysinfo.scale * sizeX);
        face->setScaleY(sysinfo.scale * sizeY);
        face->setSmoothing(sysinfo.scale < sysinfo.noSmoothingScale);
        if (!middle.empty()) {
            over = picture(sysinfo, middle, sizeX, sizeY);
            // Half the difference in drawn size centres it: a face 100 wide and a middle picture
            // 40 wide give x = 30. A middle picture larger than the face gets a negative offset
            // and sticks out equally on both sides.
            over->setX((face->width() - over->width()) / 2);
            over->setY((face->height() - over->height()) / 2);
            button->addChild(over);
        }
        entry = button;
    }
    place(*entry, x, y, sysinfo);
    target.addChild(entry);

    // The face and middle entries always belong to the present Img[name].
    img.erase(name + "buttonup");
    // Both names are cleared even when a plain picture replaces a button; otherwise they would
    // still lead to the parts of the old button.
    img.erase(name + "buttonmiddle");
    img.set(name, entry);
    if (face) img.set(name + "buttonup", face);
    if (over) img.set(name + "buttonmiddle", over);
    return entry;
}

std::shared_ptr<platform::Container> ImageFactory::showPopup(SpArr& sparr, Sysinfo& sysinfo,
                                                            const std::string& texture, Position x, Position y,
                                                            const PopupMotion& motion, const std::string& layer,
                                                            int marker) {
    // kWithDigits is refused here too, since this overload has no number to draw.
    if (marker != 0 && marker != kFlash) {
        throw core::GameError("pop-up '" + texture + "': marker " + std::to_string(marker) +
                              " without a value means nothing");
    }
    // The null value means no digits, so the colour letter 'w' goes unread.
    return popUp(sparr, sysinfo, texture, x, y, motion, layer, marker, nullptr, 'w');
}

void ImageFactory::showPopup(SpArr& sparr, Sysinfo& sysinfo, const std::string& texture, Position x, Position y,
                             const PopupMotion& motion, const std::string& layer, int marker, double value,
                             Img& /*img*/, char digits) {
    if (marker != kWithDigits) {
        throw core::GameError("pop-up '" + texture + "': a value goes with the marker -1, not " +
                              std::to_string(marker));
    }
    // The address of a parameter is enough, as popUp reads the value before it returns and does
    // not keep the pointer.
    popUp(sparr, sysinfo, texture, x, y, motion, layer, marker, &value, digits);
}

// Gathers the picture and its digits in one container, so that place, the blend mode and the
// motion act on the pop-up as a whole.
std::shared_ptr<platform::Container> ImageFactory::popUp(SpArr& sparr, Sysinfo& sysinfo, const std::string& texture,
                                                        Position x, Position y, const PopupMotion& motion,
                                                        const std::string& layer, int marker, const double* value,
                                                        char digits) {
    platform::Container& target = sparr.at(layer);
    checkAxis(x, true, "pop-up '" + texture + "'");
    checkAxis(y, false, "pop-up '" + texture + "'");

    auto body = std::make_shared<platform::Container>();
    auto head = picture(sysinfo, texture, 1, 1);
    body->addChild(head);
    // The pointer is tested and not the number, so a value of 0 still shows its digit.
    if (value) {
        // Red alone marks a negative value, as no minus sign is drawn: -35 becomes "num3r" and
        // "num5r" whatever letter the caller passed.
        const std::string colour(1, *value < 0 ? 'r' : digits);
        // left is where the next glyph starts, before the cut to a whole pixel. At scale 1.25 a
        // head 41 wide gives 38.5, so the first glyph stands at 38; if that is 20 wide, the next
        // starts from 55.5 and stands at 55.
        double left = head->width() - kGlyphOverlap * sysinfo.scale;
        for (char digit : wholeDigits(std::fabs(*value))) {
            auto glyph = picture(sysinfo, std::string("num") + digit + colour, 1, 1);
            glyph->setX(std::trunc(left));
            glyph->setY(std::trunc((head->height() - glyph->height()) / 2));
            left = glyph->x() + glyph->width() - kGlyphOverlap * sysinfo.scale;
            body->addChild(glyph);
        }
    }
    if (marker == kFlash) body->setBlendMode(platform::BlendMode::Add);
    // Placed only after the last digit is in, so a centred pop-up is centred together with its
    // number.
    place(*body, x, y, sysinfo);
    target.addChild(body);
    // The distances in motion are design pixels, hence the scale passed along.
    Popup::start(body, motion, sysinfo.scale);
    return body;
}

// Only the texture is exchanged; scale, place and smoothing are not set again here. A button has
// to be named by its "buttonup" entry, because Img[name] is then the button and not an image.
void ImageFactory::setPicture(Img& img, Sysinfo& sysinfo, const std::string& name,
                              const std::string& texture) const {
    auto& picture = img.as<platform::Image>(name);
    picture.setTexture(textureSource(sysinfo).getTexture(texture));
}

void ImageFactory::setPicture(Img& img, Sysinfo& sysinfo, const std::string& name, const std::string& texture,
                              const std::string& variant) const {
    img.as<platform::Image>(name).setTexture(textureSource(sysinfo).getTexture(texture, variant));
}

bool ImageFactory::showsPicture(const Img& img, Sysinfo& sysinfo, const std::string& name,
                                const std::string& texture) const {
    // Compares texture handles, not pixels, and looks the name up without a variant.
    return img.as<platform::Image>(name).texture() == textureSource(sysinfo).getTexture(texture);
}

void ImageFactory::clearLayer(SpArr& sparr, const std::string& layer) {
    // The end index -1 stands for the last child, so the range covers the whole layer.
    sparr.at(layer).removeChildren(0, -1, true);
}

void ImageFactory::startBattle(SpArr& sparr, Img& img, Sysinfo& sysinfo, int levelCode, int tier, int boss,
                               bool restart) {
    door().start(sparr, img, sysinfo, levelCode, tier, boss, restart);
}

void ImageFactory::resumeBattle(SpArr& sparr, Img& img, Sysinfo& sysinfo) { door().resume(sparr, img, sysinfo); }

void ImageFactory::leaveBattle(SpArr& sparr, Img& img, Sysinfo& sysinfo) { door().leave(sparr, img, sysinfo); }

// battleDoor is a public member set after construction, so it is checked on each battle call, and
// one made too early throws instead of following a null pointer.
BattleDoor& ImageFactory::door() const {
    if (!battleDoor) throw core::GameError("the image factory has no way into the battle");
    return *battleDoor;
}

}  // namespace game
