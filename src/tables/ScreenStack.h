#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace platform {
class DisplayObject;
}

namespace game {

class SpArr;

// Which screen the player sees on top, over the layers of SpArr. A screen is a layer
// whose name ends in "stage"; the layer tree, its order and every layer's `visible`
// flag stay as the scene builder made them: the stack only reads that order and sets
// the flags. Every touch handler asks `isOnTop` for its own layer instead of walking
// sibling layers itself.
class ScreenStack {
public:
    // Layers that only group screens ("stage", the battle, the menu, and the overlay of
    // passing messages and the loading screen above everything); they are never a
    // screen on top themselves, while the screens inside them are.
    static constexpr const char* kGroupLayers[] = {"stage", "totgamestage", "menustage", "bgstage"};

    // The outermost screen that nothing showing is drawn above, but its own sub-layers;
    // "" when no screen shows.
    std::string top(const SpArr& spArr) const;
    // The layer shows and no other showing screen is drawn above it, but its own
    // sub-layers and layers marked as passing touches.
    bool isOnTop(const SpArr& spArr, const std::string& layer) const;

    void show(SpArr& spArr, const std::string& layer) const;
    void hide(SpArr& spArr, const std::string& layer) const;

    // What the back key does while `layer` is on top. An empty function holds the key:
    // it is swallowed and nothing closes.
    void onBack(const std::string& layer, std::function<void()> close);
    // Gives the back key to the topmost showing screen that has a back action (its own or
    // that of a layer it lies in). False when none took it.
    bool back(const SpArr& spArr) const;

    // A covering layer that lets touches through to what lies under it where it has no
    // picture of its own, such as the battle bar over the board.
    void setPassesTouches(const std::string& layer, bool passes);

private:
    bool drawnAbove(const SpArr& spArr, const std::string& layer, bool countPassing) const;
    static bool isGroup(const std::string& name);

    std::map<std::string, std::function<void()>> backActions_;
    std::set<std::string> passing_;
};

}  // namespace game
