#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "ui/Position.h"

namespace platform {
class DisplayObject;
}

namespace game {

// One burst of particles, as texiao takes it. Units: design pixels for places and
// spreads, frames for times, degrees for directions (0 right, 90 down).
struct Burst {
    std::string Rtexture = "";       // the picture of every particle
    int Rnum = 1;                    // particles
    int Rtime = 1;                   // life in frames, beyond each particle's own delay
    int Ntime = 0;                   // largest start delay; each particle draws its own up to it
    int reload = 0;                  // times each particle is made again after it ends
    double Lr = 0;                   // scale added per frame
    // The start point: a number, or "center" with an optional signed offset for
    // either axis, "bottom" with one for y. Offsets are cut to whole design pixels.
    Position Rx = 0;
    Position Ry = 0;
    int Rr = -1;                     // direction; -1 draws one for each particle
    double Sp = 0;                   // base speed
    double Rp = 0;                   // the random extra speed is up to Rp times the base speed
    int Lx = 0;                      // the start points spread evenly over this much to the
    int Ly = 0;                      //   right and down, the last one a spacing short of it
    std::string sp = "effectstage";  // the layer in SpArr that shows the particles
    std::string Bmode = "add";       // "add" or "" (normal blending)
    int hold = 0;                    // frames to wait before the burst starts
    std::string sound = "";          // played when the burst starts; "" plays none
};

// The count of live particles and the sound player, shared with the bursts in flight.
struct EffectSpawnerState;

// Plays short bursts of particle pictures: dust where units land and leave, the
// sparks of a revival, the flash around an opened box (Sysinfo::effects). Each call
// returns at once; the burst then runs on the frame events of the "stage" layer
// until its last particle has faded. All bursts together keep at most 300
// particles alive, so a storm of effects cannot swamp a frame.
class EffectSpawner {
public:
    static constexpr int kMaxParticles = 300;
    // Plays a sound by name; the root of the scene hands it the battle flow's player.
    using SoundPlayer = std::function<void(const std::string& name)>;

    EffectSpawner();

    // Starts `burst`. The layers "stage" and burst.sp are taken from SpArr now, so
    // the burst plays on them to its end whatever the table names later. Refused
    // with core::GameError before anything starts: a missing layer, no texture
    // source, a start point or blend mode that means nothing.
    //
    // A picture the texture source cannot give, once the burst starts, is reported
    // once; the particles made before it play on and the rest of the burst is dropped.
    void texiao(Img& img, Sysinfo& sysinfo, SpArr& sparr, const Burst& burst);
    // The sparkle of a prize box as it opens: 20 sparks from just inside the box's
    // top-left corner, in every direction, on the box's own screen `layer`.
    static Burst boxSparkle(const platform::DisplayObject& box, const Sysinfo& sysinfo, const std::string& layer);

    // The particles alive (waiting for their delay or moving), of all bursts.
    int snum() const;

    void setSoundPlayer(SoundPlayer player);

private:
    std::shared_ptr<EffectSpawnerState> state_;
};

}  // namespace game
