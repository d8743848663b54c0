#pragma once

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The heroes' gold of each heroes' turn, the reinforcement a story floor may grant,
// and the turn's purchase by the hero commander. The end-turn sequence calls
// runCheck once per heroes' turn, before the heroes' phase.
class HeroIncome {
public:
    void runCheck(SpArr& sparr, Sysinfo& sysinfo, Img& img);

    // The gold of one heroes' turn on an encounter level and on a story floor.
    static double encounterIncome(Sysinfo& sysinfo);
    static double storyIncome(Sysinfo& sysinfo);
    // Whether a story floor's pending call for help is answered now.
    static bool reinforcementDue(Sysinfo& sysinfo);

private:
    static void addGold(Sysinfo& sysinfo, double amount);
};

}  // namespace game
