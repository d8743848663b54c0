#pragma once

#include <optional>
#include <vector>

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Spends the heroes' gold on heroes sent from their buildings. A building sends only
// the heroes its menu lists, no stronger than the strongest hero the level starts
// with, made as strong as the tier makes every hero, onto a free tile beside it.
// docs/balance.md gives the rule and the prices.
class HeroCommander {
public:
    // A story floor calls for help every this many turns (from the floor after the
    // last quiet one); the call is answered only when the heroes are losing.
    static constexpr int kTurnsBetweenCalls = 3;

    // A wave: every building sends what the gold buys, one hero a building, round after
    // round while gold and room last. On a challenge level the wave is paid by the
    // turn itself: as much gold as the turn's number.
    void reinforce(SpArr& sparr, Sysinfo& sysinfo, Img& img);
    // The turn's purchase: the first building that has room sends the strongest hero
    // the gold buys. On a story floor it also raises the call for help.
    void placeUnit(SpArr& sparr, Sysinfo& sysinfo, Img& img);

    // The hero ids building `building` of the heroes may send now, strongest first.
    static std::vector<int> offers(const Sysinfo& sysinfo, int building);
    // The free tile beside the hero building where its next hero stands, if any.
    static std::optional<int> freeTileBeside(Sysinfo& sysinfo, int building, int heroId);

private:
    // Sends the strongest hero the gold buys from that building; false when none.
    static bool send(SpArr& sparr, Sysinfo& sysinfo, Img& img, int building);
    static int strongestStartingWorth(const Sysinfo& sysinfo);
};

}  // namespace game
