#pragma once

#include <memory>
#include <string>

#include "tables/ScreenStack.h"
#include "tables/SystemDisplay.h"

namespace platform {
class AppHost;
class Store;
}  // namespace platform

namespace game {

struct Sysinfo;
class Img;
class SpArr;

// The system object (Sysinfo::system): the persisted main store, sound effects, short
// messages and the loading of the game's assets. Every part reaches the store
// through it.
class SystemCore {
public:
    // The loading screen's layer and its two pictures.
    static constexpr const char* kLoadingLayer = "loadingstage";
    static constexpr const char* kLoadingBackdrop = "loadingstagebg";
    static constexpr const char* kLoadingPicture = "loadingstagebg2";
    // The loading screen fades out over this time once the scene is built.
    static constexpr double kFadeSeconds = 0.25;
    // A message stays this many frames, long enough to read a line twice, then
    // fades over kMessageFadeFrames.
    static constexpr double kMessageFrames = 120;
    static constexpr double kMessageFadeFrames = 30;

    platform::Store* store = nullptr;      // the main store of the build target
    platform::AppHost* runtime = nullptr;  // sounds and pictures; set by the root with the store
    // 0 until the loading starts, 2 once the texture source is in Sysinfo::textures.
    int loadPhase = 0;
    bool loadDone = false;
    // Makes the loading screen and the messages; start-up installs it.
    std::shared_ptr<SystemDisplay> display;

    // Which screen is on top, and the back key; every touch handler asks it.
    ScreenStack& screens() { return screens_; }
    const ScreenStack& screens() const { return screens_; }

    // Starts the sound and returns; sounds overlap. Silent while `othersoundoff` is true.
    void playSound(SpArr& sparr, const std::string& path) const;
    // Shows the text image for a moment over SpArr[layer] (no layer: over every
    // screen) and returns at once; a message tagged "get" rises as it fades. Messages
    // stand at the centre, so a new one takes the place of one its layer still shows.
    void showMessage(SpArr& sparr, Sysinfo& sysinfo, Img& img, const std::string& textImage,
                     const std::string& layer = "", const std::string& tag = "") const;
    // Puts the texture source of the stored language into Sysinfo::textures and shows the
    // loading screen on top of "bgstage". The source paints each picture when it is
    // first asked for, so the textures are ready as soon as it stands in its slot.
    void startLoading(Img& img, Sysinfo& sysinfo, SpArr& sparr);
    // Sets `loadDone` and fades the loading screen out over the screen beneath.
    // The loading screen stays in SpArr and Img, hidden once the fade is over.
    void finishLoading(SpArr& sparr);

private:
    static void hideLoading(SpArr& sparr);
    const SystemDisplay& displayFor(const char* call) const;

    ScreenStack screens_;
};

}  // namespace game
