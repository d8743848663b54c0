#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Shows what a settled hit looks like once its shot has landed. The outcome is
// already in the run state when it is called; it only draws.
class UnitAnimator {
public:
    virtual ~UnitAnimator() = default;

    virtual void attack(SpArr&, Sysinfo&, Img&, int /*targetTile*/, int /*attackerTile*/, int /*attackerIndex*/,
                        double /*damage*/, bool /*critical*/, int /*attackerKind*/, int /*attackerRange*/) {}
};

}  // namespace game
