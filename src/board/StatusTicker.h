#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"

namespace platform {
class DisplayObject;
}

namespace game {

struct Sysinfo;
class Img;
class BoardUnits;

// Keeps a monster's or hero's stun, poison, fire and bind icons in step with its
// record, frame by frame, with the pictures it found when the unit was placed. A unit
// under no status costs its frames nothing: the ticker sleeps until whatever puts a
// status on wakes it, and shows it from the next frame. It lets go for good once the
// entry is no record, the battle is gone or the board stops its tickers.
class StatusTicker : public std::enable_shared_from_this<StatusTicker> {
public:
    // Starts awake: the first frame shows whatever the record holds.
    static std::shared_ptr<StatusTicker> start(BoardUnits& board, Sysinfo& sysinfo, Img& img,
                                               const std::string& kindName, int index);

    // Listens to frames again; nothing once it has let go.
    void wake();

private:
    StatusTicker(BoardUnits& board, Sysinfo& sysinfo, Img& img, const std::string& kindName, int index);
    // False once the unit is under no status.
    bool tick();
    void listen();
    void stopListening();
    void letGo();

    BoardUnits& board_;
    Sysinfo& sysinfo_;
    std::string unitName_;
    int list_;
    int index_;
    std::uint64_t generation_;
    std::shared_ptr<platform::DisplayObject> spinner_, secondSpinner_, binding_, poison_, fire_;
    platform::ListenerId listener_ = 0;
    int degrees_ = 0;
    bool awake_ = false;
    bool gone_ = false;
};

}  // namespace game
