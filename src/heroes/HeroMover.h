#pragma once

#include <array>
#include <vector>

#include "core/Value.h"
#include "tables/RunStateLayout.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// Walks a hero one tile towards the player's core, along a shortest way around rock
// and buildings. Monsters and heroes do not bar the way, since they move; a hero only
// ever takes a tile nearer the goal than its own, so it never goes back and forth.
class HeroMover {
public:
    static constexpr int kUnreachable = -1;

    // Hero `heroIndex` takes one of `stepTiles` (its free neighbours, ascending): the
    // nearest to the core, the lowest tile among equals. A hero that gets no nearer, or
    // cannot pay the step, is done for the phase. The glide starts `actDelay` seconds
    // from now.
    void moveHero(SpArr& sparr, Sysinfo& sysinfo, Img& img, int heroIndex, const std::vector<int>& stepTiles,
                  double actDelay);

    // Steps from every tile to the nearest of `goals` for this hero (kUnreachable where
    // there is no way); a goal tile itself counts 0.
    static std::vector<int> distances(const Sysinfo& sysinfo, const core::Value& hero, const std::vector<int>& goals);

private:
    using Passable = std::array<bool, RunStateLayout::tileCount>;
    // The last search: every hero of a phase walks to the same goals over the same
    // ground, which changes only when a building comes or goes.
    struct Search {
        Passable passable;
        std::vector<int> goals;
        std::vector<int> far;
    };

    // The core's tile, or, when the hero has no way there, every tile of the player's.
    const std::vector<int>& distancesFor(const Sysinfo& sysinfo, const core::Value& hero, int site);
    const std::vector<int>& remembered(const Sysinfo& sysinfo, const core::Value& hero, std::vector<int> goals);
    // Which tiles the hero may cross.
    static Passable passableFor(const Sysinfo& sysinfo, const core::Value& hero);
    static std::vector<int> search(const Sysinfo& sysinfo, const Passable& passable, const std::vector<int>& goals);

    Search last_;
};

}  // namespace game
