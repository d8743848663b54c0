#include "platform/texture/PlaceholderArt.h"

#include <algorithm>
#include <functional>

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
    if (isGlyphName(name)) {
        paintGlyph(pixels, name[3], name[4]);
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

void PlaceholderArt::paintPanel(Pixels& pixels, const std::string& name, const std::optional<std::string>& words) {
    const Family& family = familyFor(name);
    PixelPainter painter(pixels);
    painter.fillAll(panelColour(name));
    const int thickness = std::min(pixels.width, pixels.height) >= 40 ? 2 : 1;
    Rgba edge = lighter(family.colour, 70);
    edge.a = 255;
    painter.border(thickness, edge);

    const int margin = thickness + 1;
    const int boxWidth = pixels.width - 2 * margin, boxHeight = pixels.height - 2 * margin;
    std::optional<Layout> layout;
    if (words) {
        layout = fitWords(*words, family.ink, boxWidth, boxHeight);
    } else {
        // "button014" reads best whole, else as "button" over "014".
        std::vector<std::string> labels = {name};
        const auto digits = name.find_first_of("0123456789");
        if (digits != std::string::npos && digits > 0) {
            labels.push_back(name.substr(0, digits) + "\n" + name.substr(digits));
        }
        layout = fitLabel(labels, family.ink, boxWidth, boxHeight);
    }
    if (layout) place(pixels, *layout, margin, false);
}

std::optional<PlaceholderArt::Layout> PlaceholderArt::fitWords(const std::string& words, std::uint32_t rgb,
                                                               int boxWidth, int boxHeight) {
    if (boxWidth <= 0 || boxHeight <= 0) return std::nullopt;
    TextStyle style = styleFor(rgb, boxHeight);
    for (;;) {
        auto laidOut = text_.rasterize(words, style, boxWidth, boxHeight * 4);
        auto ink = PixelPainter::inkExtent(laidOut->pixels());
        if (!ink) return std::nullopt;
        if (ink->bottom - ink->top < boxHeight || style.sizePx <= kSmallestText) return Layout{laidOut, *ink};
        style.sizePx = std::max(kSmallestText, style.sizePx * kShrink);
    }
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
            auto laidOut = text_.rasterize(label, style, width, height);
            auto ink = PixelPainter::inkExtent(laidOut->pixels());
            if (!ink) continue;
            Layout layout{laidOut, *ink};
            if (ink->right - ink->left < boxWidth && ink->bottom - ink->top < boxHeight) return layout;
            if (!first) first = layout;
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
    const int x = margin + (boxWidth - inkWidth) / 2 - layout.ink.left;
    const int y = margin + (boxHeight - inkHeight) / 2 - layout.ink.top;
    PixelPainter painter(pixels);
    if (shadow) {
        Pixels dark = layout.laidOut->pixels();
        for (std::size_t i = 0; i < dark.rgba.size(); i += 4) dark.rgba[i] = dark.rgba[i + 1] = dark.rgba[i + 2] = 0;
        painter.blend(dark, x + 1, y + 1);
    }
    painter.blend(layout.laidOut->pixels(), x, y);
}

}  // namespace platform
