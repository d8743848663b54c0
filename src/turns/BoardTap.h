#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// What a tap on one tile of the board means. A tile that the current selection marks
// gives that mark's order (with a skill chosen, only its heroes do: they take the
// skill); a tile with a unit or building on it selects it, with the information panel
// and its highlights; any other tile clears the selection.
class BoardTap {
public:
    static constexpr const char* kStepMark = "image057";
    static constexpr const char* kTargetMark = "image056";
    static constexpr const char* kPlaceMark = "image059";

    BoardTap(Img& img, Sysinfo& sysinfo, SpArr& sparr) : img_(img), sysinfo_(sysinfo), sparr_(sparr) {}

    void tapTile(int tile);

private:
    // The order the tile's mark offers to the selection; false when it offers none.
    bool giveOrder(int tile);
    bool select(int tile);
    void deselect();
    // The texture the tile's highlight shows, "" while it is hidden.
    const char* markOn(int tile) const;

    Img& img_;
    Sysinfo& sysinfo_;
    SpArr& sparr_;
};

}  // namespace game
