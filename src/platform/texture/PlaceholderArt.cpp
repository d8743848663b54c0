#include "platform/texture/PlaceholderArt.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

#include "platform/texture/Utf8.h"

namespace platform {

namespace {

struct Family {
    std::string_view prefix;
    Rgba colour;
    std::uint32_t ink;  // label colour, 0xRRGGBB
};

constexpr Family kFamilies[] = {
    {"button", {46, 140, 84, 255}, 0xFFFFFF},  {"image", {66, 88, 140, 255}, 0xFFFFFF},
    {"icon", {196, 154, 40, 255}, 0x202020},   {"info", {24, 24, 36, 210}, 0xFFFFFF},
    {"mob", {150, 52, 64, 255}, 0xFFFFFF},     {"build", {128, 88, 48, 255}, 0xFFFFFF},
    {"map", {62, 104, 62, 255}, 0xFFFFFF},     {"book", {206, 186, 146, 255}, 0x302010},
};
constexpr Family kOther = {"", {104, 104, 104, 255}, 0xFFFFFF};

// Frames and marks that the game lays over a tile or slot. Filled in they would
// hide what they frame, so they are drawn as a border with nothing inside. Their
// colours tell them apart: gold for what is chosen, pale for a plain frame, and a
// colour of its own for each board mark.
struct Outline {
    std::string_view name;
    Rgba colour;
    int thickness;
};
constexpr Outline kOutlines[] = {
    {"button103", {255, 206, 48, 255}, 4},  // the chosen slot or difficulty
    {"button104", {210, 220, 236, 255}, 2},  // the frame of every other slot
    {"image055", {255, 206, 48, 255}, 3},   // the chosen relic
    {"image202", {255, 206, 48, 255}, 3},   // the chosen shop slot
    {"image057", {80, 200, 255, 255}, 3},   // a tile to step on or a building to take
    {"image056", {240, 60, 60, 255}, 3},    // a tile to attack
    {"image059", {90, 230, 100, 255}, 3},   // a tile to place a unit on
    {"image200", {150, 150, 150, 255}, 3},  // a tile in reach where nothing may go
};
// A dark line on both sides of the colour keeps an outline readable on light and
// dark tiles alike.
constexpr Rgba kOutlineEdge = {16, 16, 24, 200};

// The cells of the mini-map are four pixels wide: plain colours, one for each
// kind of tile, far enough apart to read at that size.
struct Cell {
    std::string_view name;
    Rgba colour;
};
constexpr Cell kMiniMapCells[] = {
    {"image237", {64, 196, 88, 255}},    // the player's ground and units
    {"image233", {196, 184, 140, 255}},  // neutral ground
    {"image234", {216, 56, 56, 255}},    // the heroes' ground, heroes and their buildings
    {"image235", {56, 52, 60, 255}},     // rock
    {"image236", {248, 200, 32, 255}},   // neutral buildings to capture
};

// Signs that stand before a number, drawn like its digits: the damage pop-up's
// picture is the minus of the HP a hit takes.
struct Sign {
    std::string_view name;
    char glyph;
    char colour;  // as the number glyphs' colour letter
};
constexpr Sign kSigns[] = {{"image023", '-', 'r'}};

// Bars whose art would carry a small picture by each of their numbers: their
// placeholders write a word over each number instead, the words of the text picture
// one a line, each from the left edge of its slot (the number's own) in the strip
// above the numbers, which stand 13 below the top.
struct LabelledPlate {
    std::string_view name;
    std::array<PlaceholderArt::LabelSlot, 3> slots;
};
constexpr LabelledPlate kLabelledPlates[] = {
    {"image050", {{{187, 58}, {247, 58}, {308, 50}}}},  // the battle's gold, gems and crystals
};
constexpr int kPlateLabelTop = 2;
constexpr int kPlateLabelHeight = 11;

// The entry of a table of pictures drawn their own way, by the picture's name.
template <class Entry>
const Entry* entryFor(std::span<const Entry> table, std::string_view name) {
    for (const Entry& entry : table) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const Family& familyFor(std::string_view name) {
    for (const Family& family : kFamilies) {
        if (name.starts_with(family.prefix)) return family;
    }
    return kOther;
}

// "num" + one character + one colour letter: the digit and unit pictures of the
// number widgets.
bool isGlyphName(std::string_view name) {
    constexpr std::string_view kColours = "wrgy";
    return name.size() == 5 && name.starts_with("num") && kColours.find(name[4]) != std::string_view::npos;
}

std::uint8_t shade(std::uint8_t channel, int delta) {
    return static_cast<std::uint8_t>(std::clamp(channel + delta, 0, 255));
}

Rgba lighter(Rgba colour, int delta) {
    return {shade(colour.r, delta), shade(colour.g, delta), shade(colour.b, delta), 255};
}

std::uint32_t rgbOf(Rgba colour) {
    return static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 | colour.b;
}

// A shade between -range and +range, the same for a name every run.
int shadeOf(std::string_view name, int range) {
    return static_cast<int>(std::hash<std::string_view>{}(name) % static_cast<std::size_t>(2 * range + 1)) - range;
}

// Where a captioned silhouette puts its parts, in parts of the board's 48-pixel tile:
// the symbol below the board's shield pips, the caption's ribbon under it, and the dark
// foot from where the board lays the unit's info bar. The ribbon lies below the stun
// stars that circle over a unit's head (to 20 of 48) and the poison and fire marks at
// its top right (to 20 of 48 as well), and above the info bar.
constexpr double kSymbolTop = 4.0 / 48;
constexpr double kCaptionTop = 20.0 / 48;
constexpr double kCaptionBottom = 30.0 / 48;  // the first row below it
constexpr double kFootTop = 31.0 / 48;
// A boss's crown stands at the picture's left edge from 25 of 48 down, 12 wide: a
// crowned unit's name is written right of it.
constexpr double kCrownRight = 13.0 / 48;
// Marks that the board lays over a whole unit from its top-left corner, larger than
// the unit: the bind.
constexpr std::string_view kOverUnits[] = {"image090"};
constexpr int kUnitSide = 48;
constexpr Rgba kRibbon = {16, 16, 28, 190};
constexpr int kFootShade = -70;
// An uncaptioned silhouette's symbol takes this part of its side, a tile's symbol less.
constexpr double kSymbolPart = 0.7;
constexpr double kGroundSymbolPart = 0.55;
constexpr int kGroundSymbolShade = -38;

int part(int side, double share) { return static_cast<int>(side * share); }

bool laysOverUnits(std::string_view name) {
    return std::find(std::begin(kOverUnits), std::end(kOverUnits), name) != std::end(kOverUnits);
}

// The box of a unit's symbol, above its caption and the row over it, inside its rim.
PixelPainter::Extent symbolBoxAbove(int width, int height, int rim) {
    return {rim + 1, part(height, kSymbolTop), width - rim - 2, part(height, kCaptionTop) - 2};
}

}  // namespace

PixelPainter::Extent PlaceholderArt::captionBox(int width, int height, bool crowned) {
    return {crowned ? part(width, kCrownRight) : 1, part(height, kCaptionTop), width - 2,
            part(height, kCaptionBottom) - 1};
}

std::string_view PlaceholderArt::familyOf(std::string_view name) {
    if (isGlyphName(name)) return "num";
    return familyFor(name).prefix;
}

Rgba PlaceholderArt::panelColour(std::string_view name) {
    const Family& family = familyFor(name);
    Rgba colour = lighter(family.colour, shadeOf(name, 20));
    colour.a = family.colour.a;
    return colour;
}

Pixels PlaceholderArt::paint(const std::string& name, Size size, const std::optional<std::string>& words,
                             const Look* look) {
    Pixels pixels(size.width, size.height);
    PixelPainter painter(pixels);
    if (look) {
        paintLook(pixels, name, *look, words);
    } else if (isGlyphName(name)) {
        paintGlyph(pixels, name[3], name[4]);
    } else if (const Sign* sign = entryFor<Sign>(kSigns, name)) {
        paintGlyph(pixels, sign->glyph, sign->colour);
    } else if (const Outline* outline = entryFor<Outline>(kOutlines, name)) {
        painter.border(outline->thickness + 2, kOutlineEdge);
        painter.border(outline->thickness, outline->colour, 1);
    } else if (const Cell* cell = entryFor<Cell>(kMiniMapCells, name)) {
        painter.fillAll(cell->colour);
    } else if (const LabelledPlate* plate = entryFor<LabelledPlate>(kLabelledPlates, name)) {
        paintPanel(pixels, name, std::string());
        if (words) paintPlateLabels(pixels, plate->slots, familyFor(name).ink, *words);
    } else if (!size.words.empty()) {
        // The panel takes only its box; the rest of the picture stays clear for what
        // the game lays over it.
        const WordsBox& box = size.words;
        Pixels panel(box.width, box.height);
        paintPanel(panel, name, words);
        painter.blend(panel, box.left, box.top);
    } else {
        paintPanel(pixels, name, words);
    }
    return pixels;
}

void PlaceholderArt::paintGlyph(Pixels& pixels, char glyph, char colour) {
    std::uint32_t rgb = 0xFFFFFF;
    if (colour == 'r') rgb = 0xE84040;
    if (colour == 'g') rgb = 0x48D060;
    if (colour == 'y') rgb = 0xF0D040;
    // The widgets put an "x" glyph before counts: it is the multiplication sign.
    const std::string text = glyph == 'x' ? std::string("\u00D7") : std::string(1, glyph);
    // Numbers rise over any ground and unit: a dark line all round keeps them readable.
    if (auto layout = fitLabel({text}, rgb, pixels.width - 2, pixels.height - 2, Fill::Glyph)) {
        place(pixels, *layout, 1, Edge::Outline);
    }
}

void PlaceholderArt::paintPlateLabels(Pixels& pixels, std::span<const LabelSlot> slots, std::uint32_t rgb,
                                      const std::string& words) {
    std::size_t start = 0;
    for (const LabelSlot& slot : slots) {
        if (start > words.size()) break;
        const std::size_t end = std::min(words.find('\n', start), words.size());
        const std::string word = words.substr(start, end - start);
        start = end + 1;
        if (auto layout = fitLabel({word}, rgb, slot.width, kPlateLabelHeight)) {
            const int inkHeight = layout->ink.bottom - layout->ink.top + 1;
            placeAt(pixels, *layout, slot.left, kPlateLabelTop + (kPlateLabelHeight - inkHeight) / 2, Edge::Shadow);
        }
    }
}

void PlaceholderArt::paintPanel(Pixels& pixels, const std::string& name, const std::optional<std::string>& words) {
    const Family& family = familyFor(name);
    PixelPainter painter(pixels);
    painter.fillAll(panelColour(name));
    const int thickness = std::min(pixels.width, pixels.height) >= 40 ? 2 : 1;
    Rgba edge = lighter(family.colour, 70);
    edge.a = 255;
    painter.border(thickness, edge);

    const int margin = thickness + 1;
    if (!words) return;
    const int boxWidth = pixels.width - 2 * margin, boxHeight = pixels.height - 2 * margin;
    if (auto layout = fitWords(*words, family.ink, boxWidth, boxHeight)) place(pixels, *layout, margin, Edge::None);
}

void PlaceholderArt::paintLook(Pixels& pixels, const std::string& name, const Look& look,
                               const std::optional<std::string>& caption) {
    if (look.shape == Silhouette::Tile) {
        paintGround(pixels, name, look);
        return;
    }
    PixelPainter painter(pixels);
    const int width = pixels.width, height = pixels.height;
    const int rim = std::max(1, std::min(width, height) / 16);
    // The rim and the fill side by side, so that a see-through fill stays see-through.
    painter.ringSilhouette(look.shape, rim, look.rim.value_or(lighter(look.fill, 70)));
    painter.fillSilhouette(look.shape, rim, look.fill);
    PixelPainter::Extent symbolBox;
    const bool overUnits = laysOverUnits(name);
    if (caption && !caption->empty()) {
        symbolBox = paintCaption(pixels, look, rim, *caption);
    } else if (overUnits) {
        symbolBox = symbolBoxAbove(width, kUnitSide, rim);
    } else {
        const int inset = part(std::min(width, height), (1 - kSymbolPart) / 2);
        symbolBox = {inset, inset, width - 1 - inset, height - 1 - inset};
    }
    if (!look.symbol.empty()) {
        const int boxWidth = symbolBox.right - symbolBox.left + 1;
        const int boxHeight = symbolBox.bottom - symbolBox.top + 1;
        if (auto symbol = fitLabel({look.symbol}, 0xFFFFFF, boxWidth, boxHeight, Fill::Symbol)) {
            placeIn(pixels, *symbol, symbolBox, Edge::Shadow);
        }
    }
    // Last, so that not even the symbol's shadow falls on the band.
    if (overUnits) clearCaptionBand(pixels);
}

void PlaceholderArt::paintGround(Pixels& pixels, const std::string& name, const Look& look) {
    PixelPainter painter(pixels);
    // The variants of one ground differ by a shade.
    painter.fillAll(lighter(look.fill, shadeOf(name, 8)));
    painter.border(1, look.rim.value_or(lighter(look.fill, -24)));
    if (look.symbol.empty()) return;
    const int side = part(std::min(pixels.width, pixels.height), kGroundSymbolPart);
    const std::uint32_t faint = rgbOf(lighter(look.fill, kGroundSymbolShade));
    if (auto symbol = fitLabel({look.symbol}, faint, side, side, Fill::Symbol)) place(pixels, *symbol, 0, Edge::None);
}

PixelPainter::Extent PlaceholderArt::paintCaption(Pixels& pixels, const Look& look, int rim,
                                                  const std::string& caption) {
    PixelPainter painter(pixels);
    const int width = pixels.width, height = pixels.height;
    Pixels foot(width, height);
    PixelPainter(foot).fillSilhouette(look.shape, rim, lighter(look.fill, kFootShade));
    const int footTop = part(height, kFootTop);
    painter.blend(foot, 0, 0, {0, footTop, width - 1, height - 1});
    // The ribbon holds the caption: a name that fits nowhere is cut at its edges
    // rather than written over the symbol above it or the info bar below.
    const PixelPainter::Extent box = captionBox(width, height, look.crowned);
    Pixels ribbon(width, box.bottom - box.top + 1);
    PixelPainter(ribbon).fillAll(kRibbon);
    if (auto words = fitWords(caption, 0xFFFFFF, box.right - box.left + 1, ribbon.height)) {
        placeIn(ribbon, *words, {box.left, 0, box.right, ribbon.height - 1}, Edge::Shadow);
    }
    painter.blend(ribbon, 0, box.top);
    return symbolBoxAbove(width, height, rim);
}

void PlaceholderArt::clearCaptionBand(Pixels& pixels) {
    // A row to spare on either side: a picture drawn larger is smoothed, which would
    // blur its edge rows into the band.
    const int top = part(kUnitSide, kCaptionTop) - 1, bottom = part(kUnitSide, kCaptionBottom) + 1;
    PixelPainter(pixels).fill(0, top, pixels.width, bottom - top, Rgba{0, 0, 0, 0});
}

std::optional<PlaceholderArt::Layout> PlaceholderArt::fitWords(const std::string& words, std::uint32_t rgb,
                                                               int boxWidth, int boxHeight) {
    if (boxWidth <= 0 || boxHeight <= 0) return std::nullopt;
    TextStyle style = styleFor(rgb, boxHeight);
    for (;;) {
        const bool smallest = style.sizePx <= kSmallestText;
        // A size that breaks a word is passed by before anything is drawn at it.
        const bool whole = wordsStayWhole(words, style, boxWidth);
        if (whole || smallest) {
            auto layout = layOut(words, style, boxWidth, boxHeight * 4);
            if (!layout) return std::nullopt;
            if (smallest || layout->ink.bottom - layout->ink.top < boxHeight) return layout;
        }
        style.sizePx = std::max(kSmallestText, style.sizePx * kShrink);
    }
}

// Asks the text's own rasterizer rather than guessing glyph widths: with one word a
// line, its measure tells whether a line breaks; where it cannot measure, a box of
// the picture's width gives a taller block than a roomy box exactly when some word
// does not fit a line and is broken.
bool PlaceholderArt::wordsStayWhole(const std::string& words, const TextStyle& style, int boxWidth) {
    std::u32string text = Utf8::decode(words);
    std::replace_if(text.begin(), text.end(), [](char32_t cp) { return cp == U'\n' || cp == U'\r'; }, U' ');
    std::u32string oneALine;
    std::size_t longest = 0, count = 0;
    for (const std::u32string& word : Utf8::words(text)) {
        if (!oneALine.empty()) oneALine.push_back(U'\n');
        oneALine += word;
        longest = std::max(longest, word.size());
        ++count;
    }
    if (count == 0) return true;
    const std::string probe = Utf8::encode(oneALine);
    if (const auto measured = text_.keepsLinesWhole(probe, style, boxWidth)) return *measured;
    const int height = static_cast<int>(static_cast<float>(count) * style.sizePx * 1.6f) + 4;
    const int roomy = boxWidth + static_cast<int>(static_cast<float>(longest) * style.sizePx * 1.2f) + 4;
    const auto narrow = layOut(probe, style, boxWidth, height);
    const auto wide = layOut(probe, style, roomy, height);
    if (!narrow || !wide) return true;
    return narrow->ink.bottom - narrow->ink.top <= wide->ink.bottom - wide->ink.top;
}

std::optional<PlaceholderArt::Layout> PlaceholderArt::layOut(const std::string& text, const TextStyle& style,
                                                             int boxWidth, int boxHeight) {
    const TextBlock& block = laidOut(text, style, boxWidth);
    const PixelPainter::Extent window{-block.x, 0, boxWidth - 1 - block.x, boxHeight - 1};
    auto ink = PixelPainter::inkExtent(*block.pixels, window);
    if (!ink) return std::nullopt;
    const PixelPainter::Extent inBox{ink->left + block.x, ink->top, ink->right + block.x, ink->bottom};
    return Layout{block, window, inBox};
}

const TextBlock& PlaceholderArt::laidOut(const std::string& text, const TextStyle& style, int wrapWidth) {
    auto [entry, added] = laidOut_.try_emplace(
        LayoutKey{text, style.sizePx, style.rgb, style.align, style.bold, style.symbols, wrapWidth});
    if (added) entry->second = text_.layOut(text, style, wrapWidth);
    return entry->second;
}

std::optional<PlaceholderArt::Layout> PlaceholderArt::fitLabel(const std::vector<std::string>& labels,
                                                               std::uint32_t rgb, int boxWidth, int boxHeight,
                                                               Fill fill) {
    if (boxWidth <= 0 || boxHeight <= 0) return std::nullopt;
    TextStyle style = styleFor(rgb, boxHeight, fill);
    for (;;) {
        std::optional<Layout> first;
        for (const std::string& label : labels) {
            // Laid out in a box wide enough that no line wraps, then measured.
            const auto lines = static_cast<int>(std::count(label.begin(), label.end(), '\n')) + 1;
            const auto width = static_cast<int>(label.size() * style.sizePx * 1.2f) + 4;
            const auto height = static_cast<int>(lines * style.sizePx * 1.6f) + 4;
            auto layout = layOut(label, style, width, height);
            if (!layout) continue;
            if (layout->ink.right - layout->ink.left < boxWidth && layout->ink.bottom - layout->ink.top < boxHeight) {
                return layout;
            }
            if (!first) first = std::move(layout);
        }
        // Nothing fits even at the smallest size: the first label, cut at the sides.
        if (style.sizePx <= kSmallestText) return first;
        style.sizePx = std::max(kSmallestText, style.sizePx * kShrink);
    }
}

TextStyle PlaceholderArt::styleFor(std::uint32_t rgb, int boxHeight, Fill fill) {
    TextStyle style;
    style.rgb = rgb;
    style.symbols = fill == Fill::Symbol;
    style.bold = fill == Fill::Glyph;
    style.align = TextAlign::Center;
    // A symbol's or a digit's ink is smaller than its letter size: it starts larger
    // and shrinks until it fits.
    const float share = fill == Fill::Text ? 0.8f : kFillStart;
    style.sizePx = std::clamp(boxHeight * share, kSmallestText, kLargestText);
    return style;
}

void PlaceholderArt::place(Pixels& pixels, const Layout& layout, int margin, Edge edge) {
    placeIn(pixels, layout, {margin, margin, pixels.width - 1 - margin, pixels.height - 1 - margin}, edge);
}

void PlaceholderArt::placeIn(Pixels& pixels, const Layout& layout, PixelPainter::Extent box, Edge edge) {
    const int boxWidth = box.right - box.left + 1, boxHeight = box.bottom - box.top + 1;
    const int inkWidth = layout.ink.right - layout.ink.left + 1;
    const int inkHeight = layout.ink.bottom - layout.ink.top + 1;
    placeAt(pixels, layout, box.left + (boxWidth - inkWidth) / 2, box.top + (boxHeight - inkHeight) / 2, edge);
}

void PlaceholderArt::placeAt(Pixels& pixels, const Layout& layout, int left, int top, Edge edge) {
    const int x = left - layout.ink.left + layout.block.x, y = top - layout.ink.top;
    PixelPainter painter(pixels);
    if (edge != Edge::None) {
        Pixels dark = *layout.block.pixels;
        for (std::size_t i = 0; i < dark.rgba.size(); i += 4) dark.rgba[i] = dark.rgba[i + 1] = dark.rgba[i + 2] = 0;
        if (edge == Edge::Shadow) painter.blend(dark, x + 1, y + 1, layout.window);
        if (edge == Edge::Outline) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx != 0 || dy != 0) painter.blend(dark, x + dx, y + dy, layout.window);
                }
            }
        }
    }
    painter.blend(*layout.block.pixels, x, y, layout.window);
}

}  // namespace platform
