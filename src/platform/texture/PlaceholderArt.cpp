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

// Plates smaller than the corner-label size that other pictures still stand on:
// a name across them would cover what the screen puts there.
constexpr std::string_view kCornerLabelled[] = {
    "image053", "image054", "image071", "image072", "image201", "image244", "image251",
};
// The full-screen backdrops are drawn ten times larger: even the smallest name
// would stand in letters 70 pixels high over the screen, so they show none.
constexpr std::string_view kUnlabelled[] = {"image001", "image005"};

bool listed(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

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

}  // namespace

std::string_view PlaceholderArt::familyOf(std::string_view name) {
    if (isGlyphName(name)) return "num";
    return familyFor(name).prefix;
}

Rgba PlaceholderArt::panelColour(std::string_view name) {
    const Family& family = familyFor(name);
    const int delta = static_cast<int>(std::hash<std::string_view>{}(name) % 41) - 20;
    Rgba colour = lighter(family.colour, delta);
    colour.a = family.colour.a;
    return colour;
}

Pixels PlaceholderArt::paint(const std::string& name, Size size, const std::optional<std::string>& words) {
    Pixels pixels(size.width, size.height);
    PixelPainter painter(pixels);
    if (isGlyphName(name)) {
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
    if (auto layout = fitLabel({text}, rgb, pixels.width, pixels.height)) place(pixels, *layout, 0, true);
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
            placeAt(pixels, *layout, slot.left, kPlateLabelTop + (kPlateLabelHeight - inkHeight) / 2, true);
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
    if (!words) {
        paintName(pixels, name, family.ink, margin);
        return;
    }
    const int boxWidth = pixels.width - 2 * margin, boxHeight = pixels.height - 2 * margin;
    if (auto layout = fitWords(*words, family.ink, boxWidth, boxHeight)) place(pixels, *layout, margin, false);
}

void PlaceholderArt::paintName(Pixels& pixels, const std::string& name, std::uint32_t rgb, int margin) {
    const int boxWidth = pixels.width - 2 * margin, boxHeight = pixels.height - 2 * margin;
    if (listed(kUnlabelled, name)) return;
    const bool large = pixels.width > kCornerLabelFrom || pixels.height > kCornerLabelFrom;
    if (large || listed(kCornerLabelled, name)) {
        const int lineHeight = std::min(kCornerLabelHeight, boxHeight);
        if (auto layout = fitLabel({name}, rgb, boxWidth, lineHeight)) placeAt(pixels, *layout, margin, margin, false);
        return;
    }
    // "button014" reads best whole, else as "button" over "014".
    std::vector<std::string> labels = {name};
    const auto digits = name.find_first_of("0123456789");
    if (digits != std::string::npos && digits > 0) {
        labels.push_back(name.substr(0, digits) + "\n" + name.substr(digits));
    }
    if (auto layout = fitLabel(labels, rgb, boxWidth, boxHeight)) place(pixels, *layout, margin, false);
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
    auto [entry, added] =
        laidOut_.try_emplace(LayoutKey{text, style.sizePx, style.rgb, style.align, style.bold, wrapWidth});
    if (added) entry->second = text_.layOut(text, style, wrapWidth);
    return entry->second;
}

std::optional<PlaceholderArt::Layout> PlaceholderArt::fitLabel(const std::vector<std::string>& labels,
                                                               std::uint32_t rgb, int boxWidth, int boxHeight) {
    if (boxWidth <= 0 || boxHeight <= 0) return std::nullopt;
    TextStyle style = styleFor(rgb, boxHeight);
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

TextStyle PlaceholderArt::styleFor(std::uint32_t rgb, int boxHeight) {
    TextStyle style;
    style.rgb = rgb;
    style.align = TextAlign::Center;
    style.sizePx = std::clamp(boxHeight * 0.8f, kSmallestText, kLargestText);
    return style;
}

void PlaceholderArt::place(Pixels& pixels, const Layout& layout, int margin, bool shadow) {
    const int boxWidth = pixels.width - 2 * margin, boxHeight = pixels.height - 2 * margin;
    const int inkWidth = layout.ink.right - layout.ink.left + 1;
    const int inkHeight = layout.ink.bottom - layout.ink.top + 1;
    placeAt(pixels, layout, margin + (boxWidth - inkWidth) / 2, margin + (boxHeight - inkHeight) / 2, shadow);
}

void PlaceholderArt::placeAt(Pixels& pixels, const Layout& layout, int left, int top, bool shadow) {
    const int x = left - layout.ink.left + layout.block.x, y = top - layout.ink.top;
    PixelPainter painter(pixels);
    if (shadow) {
        Pixels dark = *layout.block.pixels;
        for (std::size_t i = 0; i < dark.rgba.size(); i += 4) dark.rgba[i] = dark.rgba[i + 1] = dark.rgba[i + 2] = 0;
        painter.blend(dark, x + 1, y + 1, layout.window);
    }
    painter.blend(*layout.block.pixels, x, y, layout.window);
}

}  // namespace platform
