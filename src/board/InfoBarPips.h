#pragma once

#include <string>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The three pip rows of a unit's info bar kept in step with its record: HP left or
// lost, shield points then spare moves, actions left or spent. Each redraw changes
// textures (and, in the shield row, visibility) of the pips placement made, under an
// unflatten of the bar. A unit that is gone (its entry -1 or a hole, or no battle)
// leaves the redraw without a word; any other error is reported.
class InfoBarPips {
public:
    InfoBarPips(SpArr& sparr, Sysinfo& sysinfo, Img& img) : sparr_(sparr), sysinfo_(sysinfo), img_(img) {}

    // A value of -1 takes the record's slot; any other is an encoded number shown in its place.
    void showHp(int index, int kind, const core::Value& hp);
    void showBlock(int index, int kind, const core::Value& shield, const core::Value& spare);
    void showActions(int index, int kind, const core::Value& action);

private:
    // The record when the unit is on the board and its kind has pips, else undefined.
    core::Value unitWithPips(int index, int kind) const;
    int valueOr(const core::Value& passed, const core::Value& unit, int slot) const;
    void setPip(const std::string& name, const char* texture);
    // The name of pip `number` of a row ("hp", "block", "action") of the unit being redrawn.
    std::string pip(const char* row, int number) const;
    void outOfActions();
    template <class Redraw>
    void guarded(int index, int kind, Redraw redraw);

    SpArr& sparr_;
    Sysinfo& sysinfo_;
    Img& img_;
    std::string unitName_;
    std::string unitId_;
};

}  // namespace game
