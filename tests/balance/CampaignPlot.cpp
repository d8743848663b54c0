/*
 * Turns the CSV of a campaign run into a chart on an SDL surface, which can then be written as a
 * PNG. Text is split and checked row by row into CampaignRow values, the constructor keeps the
 * last row for each story floor and tier, and both axis scales come from what it kept. Drawing
 * maps floors, turns and gems to pixels through xOf, yOfTurns and yOfGems, so lines, bars and
 * ticks agree on positions. Bad input ends in a std::runtime_error that names the line. The
 * drawing steps must keep their order, because later ones paint over earlier ones.
 */
#include "balance/CampaignPlot.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace game::test {

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kInk{40, 40, 40, 255};
constexpr SDL_Color kGridGrey{225, 225, 225, 255};
// Indexed by tier; the lines, the markers and the legend share it.
constexpr SDL_Color kTierColours[CampaignPlot::kTiers] = {{31, 119, 180, 255}, {255, 127, 14, 255}, {148, 103, 189, 255}};
constexpr SDL_Color kGems{160, 214, 160, 255};
constexpr SDL_Color kGemsInk{40, 120, 40, 255};
constexpr SDL_Color kLost{214, 39, 40, 255};

constexpr SDL_Rect kPlot{80, 100, 840, 440};
// 840 / 30 gives 28 pixels a floor with nothing left over, so the columns fill the plot exactly. A
// 16 pixel bar then leaves 12 pixels between neighbours.
constexpr int kColumn = kPlot.w / CampaignPlot::kFloors;
constexpr int kBarWidth = 16;
constexpr int kPointRadius = 5;
// A lost floor is a red disc of the outer radius under a white one of the inner radius, which
// leaves a ring 3 pixels thick.
constexpr int kRingOuter = 7;
constexpr int kRingInner = 4;
constexpr double kLineHalfWidth = 1.2;

// The level column plus the seven in kNumberFields; it has to match the columns named in kHeader.
constexpr int kFieldCount = 8;

[[noreturn]] void fail(const std::string& source, int line, const std::string& what) {
    throw std::runtime_error(source + " line " + std::to_string(line) + ": " + what);
}

// Opens a new field at each comma, so empty fields survive, also at the end: "a,b," gives "a", "b"
// and "". Quotes have no special meaning.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Digits only: no sign, no spaces, nothing after the number.
std::optional<int> wholeNumber(const std::string& text) {
    // The check for empty text is needed because all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    // Digits alone can still exceed an int: 99999999999 gives an out-of-range error and so counts
    // as no number. Leading zeros pass, so "007" is 7.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct NumberField {
    const char* name;
    int low;
    int high;
};

// The order must follow CampaignRow::Kind, because readLevel casts an index in this table to that
// enum.
constexpr NumberField kLevelKinds[] = {{"floor", 1, 30}, {"encounter", 1, 18}, {"challenge", 1, 2}};
// In the order of the CSV columns after the level; readRow picks its values out by the same
// positions. INT_MAX as the high bound means no limit beyond what an int holds.
constexpr NumberField kNumberFields[kFieldCount - 1] = {{"tier", 0, 2},          {"attempt", 1, 4},
                                                        {"won", 0, 1},           {"turns", 1, INT_MAX},
                                                        {"units_lost", 0, INT_MAX}, {"gems_earned", 0, INT_MAX},
                                                        {"gems_held", 0, INT_MAX}};

std::string rangeText(const NumberField& field) {
    return field.high == INT_MAX ? "a whole number of at least " + std::to_string(field.low)
                                 : "a whole number from " + std::to_string(field.low) + " to " +
                                       std::to_string(field.high);
}

// The name must be followed by one space and then the number. A known name with a bad number, such
// as "floor 31", matches no later kind either, so it ends in the same message as an unknown name.
void readLevel(const std::string& text, CampaignRow& row, const std::string& source, int line) {
    for (std::size_t kind = 0; kind < std::size(kLevelKinds); ++kind) {
        const std::string prefix = std::string(kLevelKinds[kind].name) + " ";
        if (text.rfind(prefix, 0) != 0) continue;
        const std::optional<int> number = wholeNumber(text.substr(prefix.size()));
        if (number && *number >= kLevelKinds[kind].low && *number <= kLevelKinds[kind].high) {
            row.kind = static_cast<CampaignRow::Kind>(kind);
            row.number = *number;
            return;
        }
    }
    fail(source, line, "level must be \"floor 1\"-\"floor 30\", \"encounter 1\"-\"encounter 18\" or \"challenge 1\"-"
                       "\"challenge 2\", got \"" + text + "\"");
}

CampaignRow readRow(const std::string& text, const std::string& source, int line) {
    const std::vector<std::string> fields = splitFields(text);
    if (fields.size() != kFieldCount) {
        fail(source, line, "expected " + std::to_string(kFieldCount) + " fields, got " +
                               std::to_string(fields.size()) + ": \"" + text + "\"");
    }
    CampaignRow row;
    readLevel(fields[0], row, source, line);
    int values[kFieldCount - 1] = {};
    for (std::size_t i = 0; i < std::size(kNumberFields); ++i) {
        const NumberField& field = kNumberFields[i];
        // Field 0 is the level, so number i sits in field i + 1.
        const std::optional<int> value = wholeNumber(fields[i + 1]);
        if (!value || *value < field.low || *value > field.high) {
            fail(source, line, std::string(field.name) + " must be " + rangeText(field) + ", got \"" +
                                   fields[i + 1] + "\"");
        }
        values[i] = *value;
    }
    row.tier = values[0];
    row.attempt = values[1];
    row.won = values[2] == 1;
    row.turns = values[3];
    row.unitsLost = values[4];
    row.gemsEarned = values[5];
    row.gemsHeld = values[6];
    return row;
}

// A round step that cuts `top` into about six parts: 1, 2 or 5 times a power of ten.
int niceStep(int top) {
    // Rounds a sixth of the top up, and to at least 1 so that a largest value of 0 still gets a
    // step. For 45 gems this is 50 / 6 = 8, and the candidates 1, 2, 5, 10 stop at 10.
    const int rough = std::max(1, (top + 5) / 6);
    for (int scale = 1;; scale *= 10) {
        for (int multiple : {1, 2, 5}) {
            if (multiple * scale >= rough) return multiple * scale;
        }
    }
}

// The top of an axis: the first step above the largest value, so that it never touches the frame.
int axisTop(int largest, int step) { return step * (largest / step + 1); }

// Goes through double so that value * 440 cannot overflow an int, then rounds: 12 turns on an axis
// up to 14 are 377.14, so 377 pixels. The top must not be 0.
int heightOf(int value, int top) {
    return static_cast<int>(std::lround(static_cast<double>(value) * kPlot.h / top));
}

// Keeps SDL_ttf started for a scope. TTF_Init and TTF_Quit have to pair up, hence no copies; a
// failed start throws from the constructor, so the destructor does not run for it.
class TtfSession {
public:
    TtfSession() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    ~TtfSession() { TTF_Quit(); }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
};

struct FontClose {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontClose>;

Font openFont(const std::string& file, int sizePx, int style) {
    Font font(TTF_OpenFont(file.c_str(), sizePx));
    if (!font) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
    // The style belongs to the open font, so the bold title and the plain labels need a font each,
    // even from the same file.
    TTF_SetFontStyle(font.get(), style);
    return font;
}

}  // namespace

// Pixels and text onto the chart's surface; everything is clipped to the surface.
struct CampaignPlot::Painter {
    enum class Anchor { Left, Centre, Right };

    SDL_Surface* surface;
    TTF_Font* titleFont;
    TTF_Font* textFont;

    void fill(const SDL_Rect& rect, SDL_Color colour) const {
        SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
    }

    void disc(double cx, double cy, double radius, SDL_Color colour) const {
        const Uint32 value = SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
        // Walks the square around the centre and lets the distance test cut the circle. Radius 1.2
        // on a whole-pixel centre covers that pixel and its four direct neighbours, since the
        // diagonal ones are 1.41 away.
        const int reach = static_cast<int>(std::ceil(radius));
        for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
            for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) put(x, y, value);
            }
        }
    }

    void line(int x0, int y0, int x1, int y1, SDL_Color colour) const {
        // One step per pixel along the longer direction, so the stamped discs overlap and leave no
        // gaps. The 1 avoids a division by zero when both ends are the same point.
        const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            disc(x0 + t * (x1 - x0), y0 + t * (y1 - y0), kLineHalfWidth, colour);
        }
    }

    // `y` is the middle of the text's line.
    void text(TTF_Font* font, const std::string& utf8, int x, int y, Anchor anchor, SDL_Color colour) const {
        const Surface rendered(TTF_RenderUTF8_Blended(font, utf8.c_str(), colour));
        if (!rendered) throw std::runtime_error("cannot draw the text \"" + utf8 + "\": " + TTF_GetError());
        SDL_Rect place{x, y - rendered->h / 2, rendered->w, rendered->h};
        if (anchor == Anchor::Centre) place.x -= rendered->w / 2;
        if (anchor == Anchor::Right) place.x -= rendered->w;
        // The blit blends the soft edges of the letters with what is already there, so a text's
        // background must be painted first.
        SDL_BlitSurface(rendered.get(), nullptr, surface, &place);
    }

    int textWidth(TTF_Font* font, const std::string& utf8) const {
        int width = 0;
        TTF_SizeUTF8(font, utf8.c_str(), &width, nullptr);
        return width;
    }

private:
    void put(int x, int y, Uint32 value) const {
        // The write below goes straight to memory, where SDL clips nothing, so this check must
        // come first. The pitch counts bytes, hence the step through Uint8 before the row is
        // treated as 32-bit pixels, the depth that draw asks for.
        if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        row[x] = value;
    }
};

std::vector<CampaignRow> CampaignPlot::read(std::istream& in, const std::string& source) {
    std::vector<CampaignRow> rows;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        // getline leaves the \r of a Windows line end in the text; it must go before the header
        // comparison and the check for an empty row.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (line == 1) {
            if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark from a spreadsheet
            if (text != kHeader) {
                fail(source, line, std::string("the header must be \"") + kHeader + "\", got \"" + text + "\"");
            }
            continue;
        }
        if (text.empty()) fail(source, line, "empty row");
        rows.push_back(readRow(text, source, line));
    }
    // bad() means a read error, not the ordinary end of the file. Testing it first keeps a stream
    // that fails on its first line from being reported as empty.
    if (in.bad()) fail(source, line + 1, "cannot be read");
    if (line == 0) fail(source, 1, std::string("no header: the file is empty; expected \"") + kHeader + "\"");
    return rows;
}

std::vector<CampaignRow> CampaignPlot::readFile(const std::string& path) {
    // Binary mode passes line ends through unchanged, and read strips the \r itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path + " for reading");
    return read(in, path);
}

CampaignPlot::CampaignPlot(const std::vector<CampaignRow>& rows) {
    int mostTurns = 0;
    int mostGems = 0;
    bool anyFloor = false;
    for (const CampaignRow& row : rows) {
        if (row.kind != CampaignRow::Kind::Floor) continue;
        // Rows come in play order, so a later attempt overwrites an earlier one; the attempt
        // number is not compared. at() throws for a tier or floor outside the arrays, which rows
        // from read do not hold.
        last_.at(row.tier).at(row.number - 1) = row;
        anyFloor = true;
    }
    if (!anyFloor) throw std::runtime_error("the run holds no story floor: there is nothing to plot");
    // The maxima are taken after all rows are in, so a replaced attempt cannot stretch an axis.
    // Gems count at tier 0 alone, since only those get bars.
    for (int tier = 0; tier < kTiers; ++tier) {
        for (int floor = 1; floor <= kFloors; ++floor) {
            const CampaignRow* row = lastAttempt(tier, floor);
            if (!row) continue;
            mostTurns = std::max(mostTurns, row->turns);
            if (tier == 0) mostGems = std::max(mostGems, row->gemsEarned);
        }
    }
    // With 12 turns at most, the step is 2 and the top 2 * (12 / 2 + 1) = 14; with 45 gems they
    // are 10 and 50. If tier 0 has no floor, mostGems stays 0 and gives step 1 and top 1, so
    // yOfGems still has a divisor.
    turnsStep_ = niceStep(mostTurns);
    turnsTop_ = axisTop(mostTurns, turnsStep_);
    gemsStep_ = niceStep(mostGems);
    gemsTop_ = axisTop(mostGems, gemsStep_);
}

// The pointer leads into this plot's own array and is valid only while the plot lives. A tier or
// floor out of range gives null, like one that was not played.
const CampaignRow* CampaignPlot::lastAttempt(int tier, int floor) const {
    if (tier < 0 || tier >= kTiers || floor < 1 || floor > kFloors) return nullptr;
    const std::optional<CampaignRow>& row = last_[tier][floor - 1];
    return row ? &*row : nullptr;
}

int CampaignPlot::xOf(int floor) const { return kPlot.x + (floor - 1) * kColumn + kColumn / 2; }

// Pixel rows grow downwards, so the height is taken off the bottom edge: 0 turns lie at y 540 and
// turnsTop_ at y 100.
int CampaignPlot::yOfTurns(int turns) const { return kPlot.y + kPlot.h - heightOf(turns, turnsTop_); }

int CampaignPlot::yOfGems(int gems) const { return kPlot.y + kPlot.h - heightOf(gems, gemsTop_); }

SDL_Rect CampaignPlot::plotArea() { return kPlot; }

SDL_Color CampaignPlot::tierColour(int tier) { return kTierColours[tier]; }

SDL_Color CampaignPlot::gemsColour() { return kGems; }

SDL_Color CampaignPlot::lostColour() { return kLost; }

Surface CampaignPlot::draw(const std::string& fontFile) const {
    Surface chart(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!chart) throw std::runtime_error(std::string("cannot make the chart's surface: ") + SDL_GetError());
    // Declared before the fonts because locals are destroyed in reverse order: both fonts must be
    // closed before TTF_Quit runs.
    const TtfSession ttf;
    const Font titleFont = openFont(fontFile, 22, TTF_STYLE_BOLD);
    const Font textFont = openFont(fontFile, 14, TTF_STYLE_NORMAL);
    Painter painter{chart.get(), titleFont.get(), textFont.get()};
    painter.fill({0, 0, kWidth, kHeight}, kWhite);
    // Back to front: the bars cover the grid, and the turn lines and markers go over the bars so
    // that they stay readable where they meet.
    drawGrid(painter);
    drawGemBars(painter);
    drawAxes(painter);
    drawTurnLines(painter);
    drawLegend(painter);
    painter.text(painter.titleFont, "Campaign run: turns and gems per floor", kWidth / 2, 26, Painter::Anchor::Centre,
                 kInk);
    return chart;
}

void CampaignPlot::savePng(SDL_Surface* chart, const std::string& path) {
    if (IMG_SavePNG(chart, path.c_str()) != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

void CampaignPlot::drawGrid(Painter& painter) const {
    // Starts one step up, since the bottom axis already marks 0. The top is a multiple of the
    // step, so the last line lies on the plot's upper edge.
    for (int turns = turnsStep_; turns <= turnsTop_; turns += turnsStep_) {
        painter.fill({kPlot.x, yOfTurns(turns), kPlot.w, 1}, kGridGrey);
    }
}

void CampaignPlot::drawGemBars(Painter& painter) const {
    const int baseline = kPlot.y + kPlot.h;
    for (int floor = 1; floor <= kFloors; ++floor) {
        if (const CampaignRow* row = lastAttempt(0, floor)) {
            // 45 gems on an axis up to 50 make a bar of 396 pixels from y 144 down. With 0 gems
            // the top equals the baseline and nothing is painted.
            const int top = yOfGems(row->gemsEarned);
            painter.fill({xOf(floor) - kBarWidth / 2, top, kBarWidth, baseline - top}, kGems);
        }
    }
}

void CampaignPlot::drawAxes(Painter& painter) const {
    using Anchor = Painter::Anchor;
    const int bottom = kPlot.y + kPlot.h;
    const int right = kPlot.x + kPlot.w;
    painter.fill({kPlot.x - 1, kPlot.y, 2, kPlot.h + 1}, kInk);
    painter.fill({right - 1, kPlot.y, 2, kPlot.h + 1}, kGemsInk);
    painter.fill({kPlot.x - 1, bottom, kPlot.w + 1, 2}, kInk);
    for (int turns = 0; turns <= turnsTop_; turns += turnsStep_) {
        painter.fill({kPlot.x - 6, yOfTurns(turns), 5, 1}, kInk);
        painter.text(painter.textFont, std::to_string(turns), kPlot.x - 9, yOfTurns(turns), Anchor::Right, kInk);
    }
    // This scale has its own step and top, so its ticks need not meet the grid lines, which follow
    // the turns.
    for (int gems = 0; gems <= gemsTop_; gems += gemsStep_) {
        painter.fill({right + 1, yOfGems(gems), 5, 1}, kGemsInk);
        painter.text(painter.textFont, std::to_string(gems), right + 9, yOfGems(gems), Anchor::Left, kGemsInk);
    }
    for (int floor = 1; floor <= kFloors; ++floor) {
        painter.fill({xOf(floor), bottom + 2, 1, 4}, kInk);
        painter.text(painter.textFont, std::to_string(floor), xOf(floor), bottom + 16, Anchor::Centre, kInk);
    }
    // Both headings are anchored to run inwards from their axis, so the long one on the right does
    // not leave the picture.
    painter.text(painter.textFont, "turns", kPlot.x - 9, kPlot.y - 16, Anchor::Left, kInk);
    painter.text(painter.textFont, "gems earned (tier 0)", right + 9, kPlot.y - 16, Anchor::Right, kGemsInk);
    painter.text(painter.textFont, "story floor", kPlot.x + kPlot.w / 2, bottom + 40, Anchor::Centre, kInk);
}

void CampaignPlot::drawTurnLines(Painter& painter) const {
    for (int tier = 0; tier < kTiers; ++tier) {
        for (int floor = 1; floor < kFloors; ++floor) {
            const CampaignRow* from = lastAttempt(tier, floor);
            const CampaignRow* to = lastAttempt(tier, floor + 1);
            // An unplayed floor leaves a gap in the line. Lost floors are joined like won ones.
            if (from && to) {
                painter.line(xOf(floor), yOfTurns(from->turns), xOf(floor + 1), yOfTurns(to->turns), kTierColours[tier]);
            }
        }
    }
    // The markers go over every line, so that no tier's line hides another tier's point.
    for (int tier = 0; tier < kTiers; ++tier) {
        for (int floor = 1; floor <= kFloors; ++floor) {
            const CampaignRow* row = lastAttempt(tier, floor);
            if (!row) continue;
            const int x = xOf(floor);
            const int y = yOfTurns(row->turns);
            if (row->won) {
                painter.disc(x, y, kPointRadius, kTierColours[tier]);
            } else {
                painter.disc(x, y, kRingOuter, kLost);
                // Must come second: it hollows out the ring and covers the ends of the lines that
                // meet at its centre.
                painter.disc(x, y, kRingInner, kWhite);
            }
        }
    }
}

void CampaignPlot::drawLegend(Painter& painter) const {
    using Anchor = Painter::Anchor;
    constexpr int kSwatch = 26;
    constexpr int kGap = 8;
    constexpr int kSpacing = 26;
    // The loop below picks the symbol by position: the first kTiers labels are tiers, the next is
    // the lost ring, and what follows is a bar.
    const std::string labels[] = {"tier 0 turns", "tier 1 turns", "tier 2 turns", "lost floor", "gems earned, tier 0"};
    int width = 0;
    for (const std::string& label : labels) width += kSwatch + kGap + painter.textWidth(painter.textFont, label);
    // The whole row is measured before anything is drawn so that it can be centred. Five entries
    // have four spaces between them and none after the last.
    width += kSpacing * (static_cast<int>(std::size(labels)) - 1);
    const int y = 62;
    int x = (kWidth - width) / 2;
    for (std::size_t entry = 0; entry < std::size(labels); ++entry) {
        const int middle = x + kSwatch / 2;
        if (entry < kTiers) {
            painter.line(x, y, x + kSwatch, y, kTierColours[entry]);
            painter.disc(middle, y, kPointRadius, kTierColours[entry]);
        } else if (entry == kTiers) {
            painter.disc(middle, y, kRingOuter, kLost);
            painter.disc(middle, y, kRingInner, kWhite);
        } else {
            painter.fill({middle - kBarWidth / 2, y - 8, kBarWidth, 16}, kGems);
        }
        x += kSwatch + kGap;
        painter.text(painter.textFont, labels[entry], x, y, Anchor::Left, kInk);
        x += painter.textWidth(painter.textFont, labels[entry]) + kSpacing;
    }
}

}  // namespace game::test
