/*
 * Tests the campaign chart in three ways: the CSV reader's values and messages, the finished chart
 * read back as pixels, and the command-line program run as a process of its own. The pixel test
 * draws kFixture, looks for the exact series colours in a floor's column, and compares their place
 * with yOfTurns or with the ratios between the gem numbers. The fixture's rows and those checks
 * depend on each other: a new row can change a scale or put a line across a bar that is measured.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "balance/CampaignPlot.h"
#include "platform/sdl/SdlPixels.h"
#include "platform/texture/FontLocator.h"
#include "support/ReadText.h"
#include "support/TempFolder.h"

namespace game::test {
namespace {

const std::string kHeaderLine = std::string(CampaignPlot::kHeader) + "\n";

// Floor 2 took two attempts at tier 0 and floor 3's last one was lost; floors 5 and 7
// stand alone, so no line crosses their bars. The encounter and the challenge played
// far longer and paid far more than any floor: the chart must not scale to them.
const std::string kFixture = kHeaderLine +
                             "floor 1,0,1,1,6,1,10,5\n"
                             "floor 2,0,1,0,9,4,0,0\n"
                             "floor 2,0,2,1,12,2,20,8\n"
                             "floor 3,0,1,0,8,5,0,3\n"
                             "floor 5,0,1,1,10,1,15,9\n"
                             "floor 7,0,1,1,7,0,45,12\n"
                             "encounter 1,0,1,1,40,0,500,400\n"
                             "challenge 2,0,1,1,60,0,900,700\n"
                             "floor 1,1,1,1,9,2,30,20\n";

// The source name given here is the one the expected messages begin with.
std::vector<CampaignRow> rowsOf(const std::string& csv) {
    std::istringstream in(csv);
    return CampaignPlot::read(in, "run.csv");
}

std::string gameFont() {
    const std::string font = platform::FontLocator().locate("", "").latin;
    // Stops the test with a clear reason instead of going on to draw with an empty font name.
    if (font.empty()) throw std::runtime_error("no Latin font on this machine (scripts/deps.sh installs it)");
    return font;
}

TEST(CampaignPlotTest, TheReaderNamesTheLineOfEveryBadInput) {
    const std::string good = "floor 1,0,1,1,6,1,10,5\n";
    const struct {
        std::string csv;
        std::string message;
    } cases[] = {
        {"", "run.csv line 1: no header"},
        {"level,tier,attempt,won,turns,units_lost,gems_earned\n" + good, "line 1: the header must be"},
        {"Level,Tier,Attempt,Won,Turns,Units_lost,Gems_earned,Gems_held\n", "line 1: the header must be"},
        {kHeaderLine + good + "floor 2,0,1,1,6,1,10\n", "line 3: expected 8 fields, got 7"},
        {kHeaderLine + good + "floor 2,0,1,1,6,1,10,5,0\n", "line 3: expected 8 fields, got 9"},
        {kHeaderLine + good + "\n" + good, "line 3: empty row"},
        {kHeaderLine + "floor 31,0,1,1,6,1,10,5\n", "line 2: level must be"},
        {kHeaderLine + "floor 0,0,1,1,6,1,10,5\n", "line 2: level must be"},
        {kHeaderLine + "encounter 19,0,1,1,6,1,10,5\n", "line 2: level must be"},
        {kHeaderLine + "challenge 3,0,1,1,6,1,10,5\n", "line 2: level must be"},
        {kHeaderLine + "stage 1,0,1,1,6,1,10,5\n", "line 2: level must be"},
        {kHeaderLine + "floor 1 ,0,1,1,6,1,10,5\n", "line 2: level must be"},
        {kHeaderLine + "floor,0,1,1,6,1,10,5\n", "line 2: level must be"},
        {kHeaderLine + "floor 1,3,1,1,6,1,10,5\n", "line 2: tier must be a whole number from 0 to 2, got \"3\""},
        {kHeaderLine + "floor 1,0,0,1,6,1,10,5\n", "line 2: attempt must be"},
        {kHeaderLine + "floor 1,0,5,1,6,1,10,5\n", "line 2: attempt must be"},
        {kHeaderLine + "floor 1,0,1,2,6,1,10,5\n", "line 2: won must be"},
        {kHeaderLine + "floor 1,0,1,yes,6,1,10,5\n", "line 2: won must be"},
        {kHeaderLine + "floor 1,0,1,1,0,1,10,5\n", "line 2: turns must be a whole number of at least 1"},
        {kHeaderLine + "floor 1,0,1,1,1.5,1,10,5\n", "line 2: turns must be"},
        {kHeaderLine + "floor 1,0,1,1, 6,1,10,5\n", "line 2: turns must be"},
        {kHeaderLine + "floor 1,0,1,1,99999999999,1,10,5\n", "line 2: turns must be"},
        {kHeaderLine + "floor 1,0,1,1,6,-1,10,5\n", "line 2: units_lost must be"},
        {kHeaderLine + "floor 1,0,1,1,6,1,+10,5\n", "line 2: gems_earned must be"},
        {kHeaderLine + "floor 1,0,1,1,6,1,10,\n", "line 2: gems_held must be"},
    };
    for (const auto& bad : cases) {
        try {
            rowsOf(bad.csv);
            // Reached only when the reader accepted the bad text. Neither this nor the check below
            // ends the loop, so one run reports each case that goes wrong.
            ADD_FAILURE() << "read without complaint:\n" << bad.csv;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << "got \"" << error.what() << "\" for:\n"
                << bad.csv;
        }
    }
}

TEST(CampaignPlotTest, RowsAreReadWholeAndASpreadsheetsLineEndsAndMarkAreAccepted) {
    // The mark stands before the header and each line ends in \r\n, so both must be stripped for
    // the header to match and for the last number of a row to parse. The final line end must not
    // count as an empty third row.
    const std::vector<CampaignRow> rows =
        rowsOf("\xEF\xBB\xBF" + std::string(CampaignPlot::kHeader) + "\r\nencounter 18,2,4,0,17,3,25,140\r\n" +
                 "challenge 1,1,1,1,33,0,0,0\r\n");
    // An assertion that stops the test, because rows[0] and rows[1] are read below.
    ASSERT_EQ(rows.size(), 2u);
    const CampaignRow& first = rows[0];
    EXPECT_EQ(first.kind, CampaignRow::Kind::Encounter);
    EXPECT_EQ(first.number, 18);
    EXPECT_EQ(first.tier, 2);
    EXPECT_EQ(first.attempt, 4);
    EXPECT_FALSE(first.won);
    EXPECT_EQ(first.turns, 17);
    EXPECT_EQ(first.unitsLost, 3);
    EXPECT_EQ(first.gemsEarned, 25);
    EXPECT_EQ(first.gemsHeld, 140);
    EXPECT_EQ(rows[1].kind, CampaignRow::Kind::Challenge);
    EXPECT_TRUE(rows[1].won);
}

TEST(CampaignPlotTest, AMissingFileOrARunWithoutStoryFloorsIsRefused) {
    const TempFolder folder;
    EXPECT_THROW(
        {
            try {
                CampaignPlot::readFile((folder / "gone.csv").string());
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("cannot open"), std::string::npos) << error.what();
                // The inner catch checks the wording, then throws again so that EXPECT_THROW still
                // sees the exception and can check its type.
                throw;
            }
        },
        std::runtime_error);
    // Both texts are valid CSV, so the reader accepts them; it is the constructor that refuses a
    // run with encounters only or with no rows.
    EXPECT_THROW(CampaignPlot(rowsOf(kHeaderLine + "encounter 1,0,1,1,5,0,10,10\n")), std::runtime_error);
    EXPECT_THROW(CampaignPlot(rowsOf(kHeaderLine)), std::runtime_error);
}

TEST(CampaignPlotTest, EachFloorAndTierShowsItsLastAttempt) {
    // The rows are a temporary; the plot copies those it keeps, so the pointers below stay valid
    // as long as the plot does.
    const CampaignPlot plot(rowsOf(kFixture));
    ASSERT_NE(plot.lastAttempt(0, 2), nullptr);
    EXPECT_EQ(plot.lastAttempt(0, 2)->attempt, 2);
    EXPECT_TRUE(plot.lastAttempt(0, 2)->won);
    EXPECT_EQ(plot.lastAttempt(1, 1)->turns, 9);
    // Floor 4 is missing at tier 0, and tier 2 has no rows in the fixture: both must give null.
    EXPECT_EQ(plot.lastAttempt(0, 4), nullptr);
    EXPECT_EQ(plot.lastAttempt(2, 1), nullptr);
}

// The chart's pixels, read back from its surface.
class ChartPixels {
public:
    explicit ChartPixels(SDL_Surface* surface) {
        std::string error;
        std::optional<platform::Pixels> pixels = platform::SdlPixels::fromSurface(surface, error);
        if (!pixels) throw std::runtime_error(error);
        pixels_ = std::move(*pixels);
    }

    bool is(int x, int y, SDL_Color colour) const {
        // Four bytes a pixel, rows packed without padding. Only red, green and blue are compared,
        // and x and y must lie inside the picture.
        const std::uint8_t* p = &pixels_.rgba[(static_cast<std::size_t>(y) * pixels_.width + x) * 4];
        return p[0] == colour.r && p[1] == colour.g && p[2] == colour.b;
    }

    // The first and last rows of the plot area where a column shows the colour; {-1, -1} when none.
    std::pair<int, int> run(int x, SDL_Color colour) const {
        // Staying inside the plot area keeps out the legend, which shows the same colours above
        // it. Gaps in the colour do not end the run, so a hollow ring is measured from its upper
        // to its lower edge and its middle is still its centre.
        const SDL_Rect area = CampaignPlot::plotArea();
        std::pair<int, int> found{-1, -1};
        for (int y = area.y; y < area.y + area.h; ++y) {
            if (!is(x, y, colour)) continue;
            if (found.first < 0) found.first = y;
            found.second = y;
        }
        return found;
    }

    const platform::Pixels& pixels() const { return pixels_; }

private:
    platform::Pixels pixels_;
};

// A line leaving a marker steeply stretches its colour's run in the column by a few pixels.
constexpr int kMarkerSlack = 4;

// The row of the middle of a marker of this colour in a floor's column; -1 when there is none.
int markerY(const ChartPixels& chart, const CampaignPlot& plot, int floor, SDL_Color colour) {
    // A won marker at y 163 with radius 5 covers rows 158 to 168, whose mean is 163 again.
    const auto [top, bottom] = chart.run(plot.xOf(floor), colour);
    return top < 0 ? -1 : (top + bottom) / 2;
}

// Height of a floor's gem bar, read near its right edge, clear of the turns marker.
int barHeight(const ChartPixels& chart, const CampaignPlot& plot, int floor) {
    // The bar reaches from 8 pixels left of the middle to 7 right of it, and the turns marker has
    // radius 5, so 6 pixels to the right is on the bar but past the marker.
    const auto [top, bottom] = chart.run(plot.xOf(floor) + 6, CampaignPlot::gemsColour());
    const SDL_Rect area = CampaignPlot::plotArea();
    return top < 0 ? 0 : area.y + area.h - top;
}

// The expected numbers follow from the fixture: at most 12 turns give an axis up to 14, and at
// most 45 gems at tier 0 give one up to 50.
TEST(CampaignPlotTest, TurnsMarkersAndGemBarsStandWhereTheirNumbersPutThem) {
    const CampaignPlot plot(rowsOf(kFixture));
    const Surface surface = plot.draw(gameFont());
    ASSERT_EQ(surface->w, CampaignPlot::kWidth);
    ASSERT_EQ(surface->h, CampaignPlot::kHeight);
    const ChartPixels chart(surface.get());
    const SDL_Rect area = CampaignPlot::plotArea();
    const SDL_Color tier0 = CampaignPlot::tierColour(0);

    // The turns axis rises evenly from the floor axis, and the longest floor reaches well up it:
    // neither the encounter's nor the challenge's longer battles flatten the floors.
    const int bottom = area.y + area.h;
    EXPECT_EQ(plot.yOfTurns(0), bottom);
    EXPECT_NEAR(bottom - plot.yOfTurns(12), 2 * (bottom - plot.yOfTurns(6)), 1);
    // 12 turns stand 377 pixels high against a limit of 264. Had the challenge's 60 turns counted,
    // the axis would run to 70 and leave only 75.
    EXPECT_GT(bottom - plot.yOfTurns(12), area.h * 6 / 10);

    // Each floor's point stands at its last attempt's turns, in its tier's colour.
    EXPECT_NEAR(markerY(chart, plot, 1, tier0), plot.yOfTurns(6), kMarkerSlack);
    EXPECT_NEAR(markerY(chart, plot, 2, tier0), plot.yOfTurns(12), kMarkerSlack);
    EXPECT_NEAR(markerY(chart, plot, 5, tier0), plot.yOfTurns(10), kMarkerSlack);
    EXPECT_NEAR(markerY(chart, plot, 1, CampaignPlot::tierColour(1)), plot.yOfTurns(9), kMarkerSlack);

    // Floor 2's lost first attempt is not drawn; floor 3's lost last one is a hollow red ring at 8 turns.
    EXPECT_EQ(chart.run(plot.xOf(2), CampaignPlot::lostColour()).first, -1);
    EXPECT_NEAR(markerY(chart, plot, 3, CampaignPlot::lostColour()), plot.yOfTurns(8), kMarkerSlack);
    // The middle of the ring is white because the inner disc is painted last.
    EXPECT_TRUE(chart.is(plot.xOf(3), plot.yOfTurns(8), {255, 255, 255, 255}));
    // The line from floor 2 ends under the ring, and no line leaves towards the unplayed floor 4,
    // so tier 0's colour must not show in this column.
    EXPECT_EQ(chart.run(plot.xOf(3), tier0).first, -1);

    // Bars follow tier 0's gems (10, 15, 45), not tier 1's 30 on floor 1 nor an encounter's 500.
    const int tallest = barHeight(chart, plot, 7);
    // 45 gems give 396 pixels, so the next two bars should be near 132 for 15 gems and 88 for 10.
    // The tolerance of 2 allows for rounding.
    EXPECT_GT(tallest, area.h * 6 / 10);
    EXPECT_NEAR(barHeight(chart, plot, 5), tallest / 3, 2);
    EXPECT_NEAR(barHeight(chart, plot, 1), tallest * 10 / 45, 2);
    // Floor 3 was played but earned nothing, while floor 4 was not played; neither has a bar.
    EXPECT_EQ(barHeight(chart, plot, 3), 0);
    EXPECT_EQ(barHeight(chart, plot, 4), 0);
}

class CampaignPlotProgramTest : public ::testing::Test {
protected:
    // Runs campaign_plot with these arguments; its exit code, with its standard error kept.
    int run(const std::string& arguments) {
        // The command goes through the shell with its arguments unquoted, so the paths must not
        // contain spaces. Each run overwrites stderr.txt and errors, so a test has to check one
        // run before it starts the next.
        const std::string command = std::string(UMBRAFOLD_CAMPAIGN_PLOT) + " " + arguments + " >/dev/null 2>" +
                                    (folder / "stderr.txt").string();
        const int status = std::system(command.c_str());
        errors = readText(folder / "stderr.txt");
        // system() returns a wait status, not the exit code. -1 stands for a command that did not
        // exit normally and matches no code expected here.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void expectOneLineSaying(const std::string& words) const {
        EXPECT_NE(errors.find(words), std::string::npos) << errors;
        // Exactly one line end means one complete line, with no further output around it.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }

    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // program is started on it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }

    TempFolder folder;
    std::string errors;
};

TEST_F(CampaignPlotProgramTest, BadInputFailsWithOneLineSayingWhy) {
    EXPECT_EQ(run(""), 1);
    expectOneLineSaying("usage: campaign_plot CSV PNG");
    EXPECT_EQ(run((folder / "gone.csv").string() + " " + (folder / "out.png").string()), 1);
    expectOneLineSaying("cannot open");
    write("bad.csv", kHeaderLine + "floor 1,0,1,1,6,1,10,5\nfloor 2,0,1,1,six,1,10,5\n");
    EXPECT_EQ(run((folder / "bad.csv").string() + " " + (folder / "out.png").string()), 1);
    expectOneLineSaying("bad.csv line 3: turns must be");
    // The failed run must not leave a picture behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.png"));
}

TEST_F(CampaignPlotProgramTest, TheSavedPictureIsTheDrawnChart) {
    write("run.csv", kFixture);
    // Stops here if the program fails, as there would be no picture to load.
    ASSERT_EQ(run((folder / "run.csv").string() + " " + (folder / "run.png").string()), 0) << errors;
    EXPECT_EQ(errors, "");
    const Surface saved(IMG_Load((folder / "run.png").string().c_str()));
    ASSERT_TRUE(saved) << IMG_GetError();
    const Surface drawn = CampaignPlot(rowsOf(kFixture)).draw(gameFont());
    const ChartPixels savedPixels(saved.get());
    const ChartPixels drawnPixels(drawn.get());
    EXPECT_EQ(savedPixels.pixels().width, CampaignPlot::kWidth);
    EXPECT_EQ(savedPixels.pixels().height, CampaignPlot::kHeight);
    // PNG keeps pixels without loss, so the saved chart can be compared byte for byte with one
    // drawn in this process. That holds only while the program draws with the same font as
    // gameFont.
    EXPECT_TRUE(savedPixels.pixels().rgba == drawnPixels.pixels().rgba);
}

}  // namespace
}  // namespace game::test
