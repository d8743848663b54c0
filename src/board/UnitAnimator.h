#pragma once

#include <string>

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Shows what the battle did once the run state already says so: a shot flying from
// the attacker's tile to the target's, a monster walking to its new tile, a unit
// reaching for the building it takes. Each is a short tween on the battle's clock and
// changes nothing in the run state.
class UnitAnimator {
public:
    static constexpr double kShotSeconds = 0.2;
    static constexpr double kMoveSeconds = 0.2;
    // The number of a hit over its target: the picture before its digits, and how long it shows.
    static constexpr const char* kDamagePicture = "image023";
    static constexpr const char* kHealPicture = "num+g";
    static constexpr double kDamageFrames = 40;

    virtual ~UnitAnimator() = default;

    virtual void attack(SpArr& sparr, Sysinfo& sysinfo, Img& img, int targetTile, int attackerTile,
                        int attackerIndex, double damage, bool critical, int attackerKind, int attackerRange);
    // The number of a hit rising from the tile, `afterSeconds` from now: a shot's as it
    // lands, and the blows a hit deals besides (a strike back, a splash).
    virtual void showDamage(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, double damage, double afterSeconds);
    // The HP a heal gave back, a green "+" and digits rising from the tile in the same way.
    virtual void showHeal(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, double healed, double afterSeconds);
    // The unit's container and info bar glide to the tile; `kindName` is "mob".
    virtual void animateMove(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, int index,
                             const std::string& kindName);
    // A shot of the capturer's kind onto the captured tile; `style` is always 1.
    virtual void animateCapture(SpArr& sparr, Sysinfo& sysinfo, Img& img, int capturedTile, int capturerTile,
                                int index, const std::string& kindName, int style);

private:
    static void rise(SpArr& sparr, Sysinfo& sysinfo, Img& img, int tile, const char* picture, double value,
                     char digits, double afterSeconds);
    void fly(SpArr& sparr, Sysinfo& sysinfo, const std::string& texture, int fromTile, int toTile) const;
};

}  // namespace game
