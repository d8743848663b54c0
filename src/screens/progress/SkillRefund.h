#pragma once

namespace game {

struct Sysinfo;
class PlayerDataWriter;

// Taking skill levels back for the gems they cost. Only the levels a reset takes back
// are refunded: those from the unit's start level (boss 0's first track: with the
// first win's gift) up to the stored one, at the prices that bought them, so the levels
// a unit came with are never paid out and a second reset in a row pays nothing. A
// track below its start level keeps its level.
class SkillRefund {
public:
    // The sum a reset starts from.
    static double start();
    // Adds the unit's refund to `sum` and puts its levels (monster 13's companion's
    // too) back to the levels it came with, in both copies. False, with nothing changed, when
    // the unit's entry is no list.
    static bool takeBack(Sysinfo& sysinfo, PlayerDataWriter& copies, int index, bool isBoss, double& sum);
    // The gems raised by `sum`, in both copies.
    static void credit(Sysinfo& sysinfo, PlayerDataWriter& copies, double sum);
};

}  // namespace game
