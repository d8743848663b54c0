#pragma once

#include <string>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "core/Value.h"
#include "ui/Position.h"

namespace game {

// Every number the game shows, drawn from glyph pictures (Sysinfo::numbers). A widget
// is two entries under one key: its container in SpArr (show or hide the whole
// number through it) and its glyph pictures in Img, index 0 at the left.
//
// Glyph pictures are "num" + character + colour letter ("num7w", "numdr"); with an
// empty colour letter just "num" + character. Every set has the digits, "d" (the
// decimal point) and the size letters k m g t p e z y; the white set "w" also has
// "-". The sets are "w" (white, the default), "r" (red), "g" (green) and "y"
// (yellow).
class NumberWidgets {
public:
    // `digits` for four glyphs that shorten large numbers with a size letter
    // (1234 shows "1.2k", 12345678 "12m", anything of 28 digits or more "999y").
    static constexpr int kFourGlyphs = 0;
    // Fixed counts run from 1 to this; a longer number shows that many nines.
    static constexpr int kMaxDigits = 9;
    // The height of a glyph row in design pixels, for placing a row on the screen.
    static constexpr double kRowHeight = 23;
    // A glyph after the decimal point moves this many design pixels left, so "1.2"
    // does not read as three evenly spaced glyphs.
    static constexpr double kPointPull = 2;

    // Builds the widget `key` as the topmost child of the layer SpArr[host], every
    // glyph showing "0". posX is design pixels from the host's left edge; posY is
    // design pixels or a screen form measured on the glyph row: "center",
    // "centerN", "top", "bottom" or "bottomN" (any other text puts the row at the
    // top). `overlap` is design pixels by which neighbouring glyphs overlap.
    //
    // Whatever the two tables held under `key` is overwritten, not removed: a caller
    // that builds again under a used key takes the old widget off the screen first.
    // Refused with core::GameError before anything is made: a host layer that does
    // not exist, a count outside 0..9, a colour with no glyph set.
    void makeNumber(SpArr& sparr, Sysinfo& sysinfo, Img& img, const std::string& key, const std::string& host,
                    double posX = 0, const Position& posY = 0, int digits = kFourGlyphs, double overlap = 0,
                    const std::string& colour = "w");

    // Shows `value` in the widget `key`: a whole number, an encoded number or a short
    // text of glyph characters (the game writes "--" where a value does not apply).
    // A negative number shows its magnitude in red whatever `colour` says. The
    // shown glyphs are centred in the widget's full width and leading zeros are
    // hidden; `packed` instead runs the glyphs from the left edge and leaves their
    // visibility alone. Pass the `digits` and `overlap` the widget was made with.
    //
    // Refused with core::GameError, leaving the widget as it was: a key without a
    // widget, more glyphs than the widget has, a fraction, a character without a
    // glyph in the set, or any other kind of value.
    void writeNumber(const core::Value& value, Img& img, Sysinfo& sysinfo, const std::string& key,
                     int digits = kFourGlyphs, double overlap = 0, const std::string& colour = "w",
                     bool packed = false);

    // Disposes the glyphs of `key`, takes its container out of SpArr[owner] and
    // clears both entries. With an owner that is not the widget's layer the emptied
    // container stays where it is. Nothing happens when Img holds no widget under
    // the key; an owner layer that does not exist is refused before anything changes.
    void removeNumber(SpArr& sparr, Sysinfo& sysinfo, Img& img, const std::string& key, const std::string& owner);
};

}  // namespace game
