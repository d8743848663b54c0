#pragma once

#include <SDL.h>

#include <array>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

// One battle of a campaign run, as the run writes it: one CSV row.
struct CampaignRow {
    enum class Kind { Floor, Encounter, Challenge };
    Kind kind = Kind::Floor;
    int number = 0;  // floor 1-30, encounter 1-18, challenge 1-2
    int tier = 0;
    int attempt = 1;
    bool won = false;
    int turns = 0;
    int unitsLost = 0;
    int gemsEarned = 0;
    int gemsHeld = 0;  // after the battle and the upgrades bought after it
};

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The chart of a campaign run for the balance page: turns per story floor at each
// tier as lines on the left axis, a lost floor as a hollow red ring, and the gems
// each floor paid at tier 0 as bars on the right axis. Only the last attempt of a
// floor at a tier is drawn: that is the attempt the campaign moved on from.
class CampaignPlot {
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 600;
    static constexpr int kFloors = 30;
    static constexpr int kTiers = 3;
    static constexpr const char* kHeader = "level,tier,attempt,won,turns,units_lost,gems_earned,gems_held";

    // The rows of the run's CSV in play order. Throws std::runtime_error naming
    // `source` and the line of the first fault: a bad header, a bad row, no header.
    static std::vector<CampaignRow> read(std::istream& in, const std::string& source);
    // The same from a file; a missing or unreadable file throws too.
    static std::vector<CampaignRow> readFile(const std::string& path);

    // Throws std::runtime_error when the rows hold no story floor: there is nothing to draw.
    explicit CampaignPlot(const std::vector<CampaignRow>& rows);

    // The last attempt at a floor and tier; null when the run did not play it.
    const CampaignRow* lastAttempt(int tier, int floor) const;

    // The chart on a fresh surface, its text in the TrueType font `fontFile`.
    // Throws std::runtime_error when SDL cannot make the surface or open the font.
    Surface draw(const std::string& fontFile) const;
    static void savePng(SDL_Surface* chart, const std::string& path);

    // Where the chart puts a value: the middle of a floor's column, the height of a
    // number of turns on the left axis and of a number of gems on the right one.
    int xOf(int floor) const;
    int yOfTurns(int turns) const;
    int yOfGems(int gems) const;
    static SDL_Rect plotArea();

    // The colours of the series, for the chart's reader and its tests.
    static SDL_Color tierColour(int tier);
    static SDL_Color gemsColour();
    static SDL_Color lostColour();

private:
    struct Painter;

    void drawGrid(Painter& painter) const;
    void drawGemBars(Painter& painter) const;
    void drawTurnLines(Painter& painter) const;
    void drawAxes(Painter& painter) const;
    void drawLegend(Painter& painter) const;

    std::array<std::array<std::optional<CampaignRow>, kFloors>, kTiers> last_;
    int turnsTop_ = 1;
    int turnsStep_ = 1;
    int gemsTop_ = 1;
    int gemsStep_ = 1;
};

}  // namespace game::test
