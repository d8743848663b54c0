#pragma once

namespace game {

struct Sysinfo;
class PlayerDataWriter;

// Taking skill levels back for the gems they cost. Only the levels a reset takes back
// are refunded: those from the unit's start level up to the stored one, at the prices
// that bought them, so the levels a unit came with are never paid out and a second
// reset in a row pays nothing.
class SkillRefund {
public:
    // The sum a reset starts from.
    static double start();
    // Adds the unit's refund to `sum` and puts its levels (monster 13's companion's
    // too) back to its start levels, in both copies. False, with nothing changed, when
    // the unit's entry is no list.
    static bool takeBack(Sysinfo& sysinfo, PlayerDataWriter& copies, int index, bool isBoss, double& sum);
    // The gems raised by `sum`, in both copies.
    static void credit(Sysinfo& sysinfo, PlayerDataWriter& copies, double sum);
};

}  // namespace game
