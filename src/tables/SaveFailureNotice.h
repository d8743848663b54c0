#pragma once

namespace platform {
class Store;
}

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Tells the player that the game could not save, once: a message over whatever shows
// at the first failed write, and no other until a write reaches the disk again, when
// the next failure is told afresh. A failure before the scene can show a message is
// told as soon as it can.
class SaveFailureNotice {
public:
    static constexpr const char* kMessage = "infosavefailed";

    // Hears the store's writes while it lives.
    SaveFailureNotice(platform::Store& store, SpArr& sparr, Sysinfo& sysinfo, Img& img);
    ~SaveFailureNotice();
    SaveFailureNotice(const SaveFailureNotice&) = delete;
    SaveFailureNotice& operator=(const SaveFailureNotice&) = delete;

    // The scene is built: messages can show from here on.
    void sceneReady();
    // The last write did not reach the disk.
    bool failing() const { return failing_; }

private:
    void written(bool reachedDisk);
    void tell();

    platform::Store& store_;
    SpArr& sparr_;
    Sysinfo& sysinfo_;
    Img& img_;
    bool sceneReady_ = false;
    bool failing_ = false;  // the last write failed
    bool told_ = false;     // ... and the player was told
};

}  // namespace game
