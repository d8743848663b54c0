#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "tables/ScreenSlide.h"

namespace platform {
class DisplayObject;
}

namespace game {

class Img;
class Screen;
class SpArr;
struct Sysinfo;

// Which screen the player sees on top, over the layers of SpArr. A screen is a layer
// whose name ends in "stage"; the layer tree, its order and every layer's `visible`
// flag stay as the scene builder made them: the stack only reads that order and sets
// the flags. Every touch handler asks `isOnTop` for its own layer instead of walking
// sibling layers itself.
//
// It also runs a screen's life: `open` shows and slides it in and binds it once it rests,
// `close` unbinds it and slides it away. While a screen slides, touches are held: it is
// not on top, and neither is anything under it.
class ScreenStack {
public:
    enum class Life { Hidden, Opening, Open, Closing };
    // Layers that only group screens ("stage", the battle, the menu, and the overlay of
    // passing messages and the loading screen above everything); they are never a
    // screen on top themselves, while the screens inside them are. The battle still opens
    // and closes through the stack.
    static constexpr const char* kGroupLayers[] = {"stage", "totgamestage", "menustage", "bgstage"};
    // The battle and the menu take turns on the stage: while the battle shows it covers
    // every screen of the menu, though the menu is drawn after it.
    static constexpr const char* kBattle = "totgamestage";
    static constexpr const char* kMenu = "menustage";

    // The outermost screen that nothing showing is drawn above, but its own sub-layers;
    // "" when no screen shows.
    std::string top(const SpArr& spArr) const;
    // The layer shows and no other showing screen is drawn above it, but its own
    // sub-layers and layers marked as passing touches.
    bool isOnTop(const SpArr& spArr, const std::string& layer) const;

    Life life(const std::string& layer) const;
    // Rests open, its handlers bound.
    bool isOpen(const std::string& layer) const { return life(layer) == Life::Open; }
    // Neither on its way in, open, nor on its way out.
    bool canOpen(const std::string& layer) const { return life(layer) == Life::Hidden; }

    // Shows the layer and slides it in as the screen's look says; at rest the screen binds.
    // Nothing while it slides in or rests open; a screen on its way out comes back.
    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer, Screen& screen);
    // Unbinds a screen resting open and slides it away; once it is hidden, `closed` runs.
    // False, and nothing, for a screen that does not rest open.
    bool close(SpArr& spArr, Sysinfo& sysinfo, const std::string& layer, std::function<void()> closed = {});
    // Unbinds the screen and forgets it, leaving its layer as it is: a battle took the
    // player elsewhere.
    void release(const std::string& layer);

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
    struct Running {
        Life life = Life::Hidden;
        Screen* screen = nullptr;
        ScreenSlide::Look look = ScreenSlide::kAtOnce;  // of its latest opening, which its close follows
    };

    void rest(SpArr& spArr, Sysinfo& sysinfo, Img& img, const std::string& layer);
    void shut(const std::string& layer, const std::function<void()>& closed);
    bool held(const SpArr& spArr, const std::string& layer) const;
    static bool underBattle(const SpArr& spArr, const platform::DisplayObject* object);
    bool drawnAbove(const SpArr& spArr, const std::string& layer, bool countPassing) const;
    static bool isGroup(const std::string& name);

    std::map<std::string, std::function<void()>> backActions_;
    std::set<std::string> passing_;
    std::map<std::string, Running> running_;
};

}  // namespace game
