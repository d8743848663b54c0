#pragma once

namespace game {

struct Sysinfo;
class Img;
class SpArr;
class BattleScreen;

// The way into a battle and back out: what the image factory's battle start, resume
// and leave do. Every way in begins a new battle in the battle flow (so nothing of the
// last one goes on), builds the board, shows the battle's layers and plays its music.
class BattleEntry {
public:
    // Menu music (store key `bgm`).
    static constexpr int kMenuTrack = 0;
    static constexpr int kBossTrack = 2;
    static constexpr int kFirstFightTrack = 3;  // then 4 and 5
    static constexpr int kFloorsPerChapterTrack = 10;

    BattleEntry(SpArr& sparr, Img& img, Sysinfo& sysinfo, BattleScreen& screen)
        : sparr_(sparr), img_(img), sysinfo_(sysinfo), screen_(screen) {}

    // A new battle; a bad choice is reported in the error log and starts nothing.
    void start(int levelCode, int tier, int boss, bool restart);
    // The saved battle, if one passes the check.
    void resume();
    void leave();

    // The story chapters' fight tracks one after another, the encounters the second
    // and the challenges the third; the boss track wherever a hero boss leads.
    static int battleTrack(const Sysinfo& sysinfo, int levelCode);

private:
    void enter(double killedWorth);
    void takeTouches();
    // The board's own build of the units, tiles and site maps from the run state.
    void offerRestartAndHome();
    void enableBattleButtons();
    void drawBar();
    void setTrack(int track);
    void setShown(const char* layer, bool shown);

    SpArr& sparr_;
    Img& img_;
    Sysinfo& sysinfo_;
    BattleScreen& screen_;
};

}  // namespace game
