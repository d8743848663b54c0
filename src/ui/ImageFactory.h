#pragma once

#include <memory>
#include <string>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "platform/display/Image.h"
#include "ui/BattleDoor.h"
#include "ui/Position.h"

namespace platform {
class Store;
}

namespace game {

// How a pop-up lives, the seven numbers of showPopup in their order. Counts are
// frames of the game's 60 a second; distances are design pixels.
//
//   shownFrames  frames it stays at its start alpha once it has appeared
//   fadeFrames   frames over which it then fades to nothing; it is gone
//                shownFrames + fadeFrames frames after it appeared
//   delayFrames  frames it waits, hidden but already in place, before it appears
//   driftX       moves right by this much every frame after it appeared
//   growth       added to its size factor (1 at the start) every frame, about its centre
//   driftY       moves down by this much every frame (negative: it rises)
//   startAlpha   its alpha when it appears
//
// So a hint {30, 120, 0, 0, 0, -0.5, 1} rises for two and a half seconds, fading over
// the last two, and hints chained 180 frames apart follow one another; a floating
// text {60, 0, 10, 0, 0, -0.5, 1} waits 10 frames, rises for 60 and vanishes; a heal
// {60, 0, 0, 0, 0.05, 0, 1} swells to nearly four times its size; flip-book frames
// {4, 0, d, 0, 0, 0, 1} started 3 frames apart play in order.
struct PopupMotion {
    double shownFrames = 0;
    double fadeFrames = 0;
    double delayFrames = 0;
    double driftX = 0;
    double growth = 0;
    double driftY = 0;
    double startAlpha = 1;
};

// Makes the named pictures and buttons of every screen, and the passing pop-ups
// (Sysinfo::images).
class ImageFactory {
public:
    // The marker before a pop-up's value: the value follows the picture as digits.
    static constexpr int kWithDigits = -1;
    // The marker of a flip-book frame: drawn with additive blending, so that two
    // frames overlapping for a moment flash rather than one hiding the other.
    static constexpr int kFlash = 99;

    // Adds a picture of `texture`, drawn at Sysinfo::scale, on top of the layer
    // SpArr[layer] and stores it as Img[name], replacing an older entry (the older
    // picture stays where it is, out of reach of the name). Returns the new entry.
    //
    // x and y place its top-left corner (Position.h): numbers are design pixels;
    // "center"/"centerN" and "rightN" for x, "center"/"centerN" and "bottomN" for y
    // measure against the screen. Not given: 0, for the caller to place.
    //
    // A non-empty `pressed` texture makes a button: it sends "triggered" and has
    // `enabled`; its face is also Img[name + "buttonup"] and the `middle` picture,
    // centred over the face and always shown, Img[name + "buttonmiddle"]. A middle
    // picture without a pressed texture is refused.
    //
    // `sizeX` and `sizeY` multiply the scale across and down: the full-screen
    // backdrops pass 10, 10; the boss mark passes 1 and its flag (0 when it is not
    // set, which draws nothing).
    //
    // Refused with core::GameError, before anything is made: a layer that does not
    // exist, a texture the source refuses, a position that means nothing on its axis.
    std::shared_ptr<platform::DisplayObject> createImage(SpArr& sparr, Img& img, Sysinfo& sysinfo,
                                                         const std::string& name, const std::string& texture,
                                                         const std::string& layer, Position x = {}, Position y = {},
                                                         const std::string& pressed = "",
                                                         const std::string& middle = "", double sizeX = 1,
                                                         double sizeY = 1);

    // Shows `texture` at (x, y) on SpArr[layer], on top of what is there, and takes
    // it away (removed and disposed) when its life (PopupMotion) is over. x and y
    // are design pixels or the screen forms of createImage, measured on the whole
    // pop-up. The caller keeps no handle. `marker` kFlash makes a flip-book frame;
    // 0 is a plain pop-up. The pop-up is returned for a caller that ends it early.
    std::shared_ptr<platform::Container> showPopup(SpArr& sparr, Sysinfo& sysinfo, const std::string& texture,
                                                   Position x, Position y, const PopupMotion& motion,
                                                   const std::string& layer, int marker = 0);
    // The same with `value` following the picture as white digits (red when it is
    // negative, like every number the game shows), or in the glyphs' colour letter
    // `digits` ('g' green). `marker` must be kWithDigits and the value whole. The
    // digits belong to the pop-up, so `img` names none of them.
    void showPopup(SpArr& sparr, Sysinfo& sysinfo, const std::string& texture, Position x, Position y,
                   const PopupMotion& motion, const std::string& layer, int marker, double value, Img& img,
                   char digits = 'w');

    // Gives the picture Img[name] (an image, or a button's face "...buttonup") the
    // texture `texture` of the texture source, which refuses names it does not know.
    void setPicture(Img& img, Sysinfo& sysinfo, const std::string& name, const std::string& texture) const;
    // The same with the texture as the source shows it as `variant` (TextureSource).
    void setPicture(Img& img, Sysinfo& sysinfo, const std::string& name, const std::string& texture,
                    const std::string& variant) const;
    // Whether Img[name] shows the very texture that the source hands out for `texture`.
    bool showsPicture(const Img& img, Sysinfo& sysinfo, const std::string& name, const std::string& texture) const;

    // Removes and disposes every child of the layer; the layer itself stays.
    void clearLayer(SpArr& sparr, const std::string& layer);

    // Starts the battle of that level code on that tier (0..2) with that boss (0..5):
    // builds the run state (slot 20), begins a new battle in the battle flow, builds
    // the board, shows the battle instead of the menu and plays the battle's music. A
    // restart also drops the saved battle it replaces. A level, tier or boss that does
    // not exist, or a boss the player does not own, is reported and starts nothing.
    void startBattle(SpArr& sparr, Img& img, Sysinfo& sysinfo, int levelCode, int tier, int boss,
                     bool restart = false);
    // Continues the saved battle where it was saved, as the start of a battle would
    // have built it. Does nothing (and disables the renew button) when no saved battle
    // passes the check.
    void resumeBattle(SpArr& sparr, Img& img, Sysinfo& sysinfo);
    // Back to the menu and its music; the battle's deferred steps stop.
    void leaveBattle(SpArr& sparr, Img& img, Sysinfo& sysinfo);

    // The backup persisted store, opened and read by the root object.
    platform::Store* backupStore = nullptr;
    // The three battle calls above go through it; start-up installs it.
    std::shared_ptr<BattleDoor> battleDoor;

private:
    std::shared_ptr<platform::Image> picture(Sysinfo& sysinfo, const std::string& texture, double sizeX,
                                             double sizeY) const;
    std::shared_ptr<platform::Container> popUp(SpArr& sparr, Sysinfo& sysinfo, const std::string& texture,
                                               Position x, Position y, const PopupMotion& motion,
                                               const std::string& layer, int marker, const double* value, char digits);
    BattleDoor& door() const;
};

}  // namespace game
