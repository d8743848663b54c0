#include "ui/NumberWidgets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/GameError.h"
#include "data/BigInt.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/texture/TextureSource.h"

namespace game {

namespace {

// What every glyph set draws; the white set adds "-".
constexpr std::string_view kSetCharacters = "0123456789dkmgtpezy";
constexpr std::string_view kSizeLetters = "kmgtpezy";
// The longest number the size letters shorten: 999 septillion, "999y".
constexpr std::size_t kLongestShortened = 27;
constexpr std::size_t kFourGlyphCount = 4;

using Glyphs = std::array<char, NumberWidgets::kMaxDigits>;

bool isColour(std::string_view colour) {
    return colour.empty() || colour == "w" || colour == "r" || colour == "g" || colour == "y";
}

void checkColour(std::string_view colour) {
    if (!isColour(colour)) throw core::GameError("no glyph set has the colour '" + std::string(colour) + "'");
}

bool hasGlyph(char c, std::string_view colour) {
    return kSetCharacters.find(c) != std::string_view::npos || (c == '-' && colour == "w");
}

std::size_t glyphCount(int digits, const std::string& key) {
    if (digits < 0 || digits > NumberWidgets::kMaxDigits) {
        throw core::GameError("number '" + key + "': a count of " + std::to_string(digits) +
                              " glyphs; widgets have 1 to 9, or 0 for four with size letters");
    }
    return digits == NumberWidgets::kFourGlyphs ? kFourGlyphCount : static_cast<std::size_t>(digits);
}

// Short enough to stay in the string's own buffer: rewriting a number allocates nothing.
std::string glyphName(char c, std::string_view colour) {
    std::string name = "num";
    name += c;
    name += colour;
    return name;
}

platform::TextureSource& textureSource(const Sysinfo& sysinfo) {
    if (!sysinfo.textures) throw core::GameError("no texture source to draw glyphs from");
    return *sysinfo.textures;
}

// A value as the characters to draw, read without allocating: a text is used where
// it lies, a number is written into the buffer.
struct ValueText {
    std::array<char, 320> buffer;  // the digits of the largest double
    std::string_view text;
    bool negative = false;
};

// The shortest digits that read back as the number, led out with zeros: 1e24 shows
// as 1 and 24 zeros, not as the 999999999999999983222784 that the double holds.
void writeWhole(double number, ValueText& out) {
    if (!std::isfinite(number) || number != std::trunc(number)) {
        throw core::GameError("only whole numbers have glyphs, not " + core::Value::numberToText(number));
    }
    out.negative = number < 0;
    std::array<char, 32> scientific;  // "d.ddde+XXX"
    auto written = std::to_chars(scientific.data(), scientific.data() + scientific.size(), std::fabs(number),
                                 std::chars_format::scientific);
    const std::string_view form(scientific.data(), written.ptr);
    const std::size_t e = form.find('e');
    std::size_t exponent = 0;
    std::from_chars(form.data() + e + 2, form.data() + form.size(), exponent);  // past "e+": whole, so not below 0
    std::size_t length = 0;
    for (char c : form.substr(0, e)) {
        if (c != '.') out.buffer[length++] = c;
    }
    while (length <= exponent) out.buffer[length++] = '0';
    out.text = std::string_view(out.buffer.data(), length);
}

void readValue(const core::Value& value, const Sysinfo& sysinfo, ValueText& out) {
    switch (value.kind()) {
        case core::Value::Kind::Text: out.text = value.textView(); return;
        case core::Value::Kind::Int: {
            const std::int64_t number = value.asInt();
            out.negative = number < 0;
            // In unsigned arithmetic, so that the most negative int has a magnitude too.
            const std::uint64_t magnitude =
                out.negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
            auto written = std::to_chars(out.buffer.data(), out.buffer.data() + out.buffer.size(), magnitude);
            out.text = std::string_view(out.buffer.data(), written.ptr);
            return;
        }
        case core::Value::Kind::Real: writeWhole(value.asReal(), out); return;
        case core::Value::Kind::Array:
            if (!sysinfo.codec || !sysinfo.codec->isEncoded(value)) {
                throw core::GameError("a list that is no encoded number has no glyphs");
            }
            writeWhole(sysinfo.codec->ButtontoUse(value), out);
            return;
        default:
            throw core::GameError(std::string("a value of kind ") + core::Value::kindName(value.kind()) +
                                  " has no glyphs");
    }
}

// Character i of the text led by zeros to `length` characters.
char padded(std::string_view text, std::size_t length, std::size_t i) {
    const std::size_t zeros = length - text.size();
    return i < zeros ? '0' : text[i - zeros];
}

// Four glyphs: up to three characters as they are, longer numbers as their leading
// digits and a size letter, cut and never rounded: 1234 "1.2k", 12345 "12k",
// 123456 "123k", 1234567 "1.2m", and so on up to 27 digits.
void fourGlyphs(std::string_view text, Glyphs& glyphs) {
    const std::size_t n = text.size();
    if (n > kLongestShortened) {
        glyphs = {'9', '9', '9', 'y'};
        return;
    }
    if (n < kFourGlyphCount) {
        for (std::size_t i = 0; i < kFourGlyphCount; ++i) glyphs[i] = padded(text, kFourGlyphCount, i);
        return;
    }
    const char letter = kSizeLetters[(n - kFourGlyphCount) / 3];
    switch ((n - kFourGlyphCount) % 3) {
        case 0: glyphs = {text[0], 'd', text[1], letter}; break;
        case 1: glyphs = {'0', text[0], text[1], letter}; break;
        default: glyphs = {text[0], text[1], text[2], letter}; break;
    }
}

// A fixed count: the text led by zeros, or all nines when it does not fit.
void fixedGlyphs(std::string_view text, std::size_t count, Glyphs& glyphs) {
    for (std::size_t i = 0; i < count; ++i) glyphs[i] = text.size() > count ? '9' : padded(text, count, i);
}

// Where glyph 0 goes so that the glyphs that show stand in the middle of the
// widget's full width: hidden leading zeros take no room.
double firstGlyphX(std::size_t n, std::size_t count, bool fourGlyphs, const Glyphs& glyphs, double step,
                   double pull) {
    if (fourGlyphs) {
        if (n < kFourGlyphCount) return -step * static_cast<double>(kFourGlyphCount - n) / 2;
        if (glyphs[1] == 'd') return pull / 4;
        if (glyphs[0] == '0') return -step / 2;
        return 0;
    }
    return count > n ? -step * static_cast<double>(count - n) / 2 : 0;
}

// The screen pixel of the glyph row's top edge.
double rowTop(const Position& posY, const Sysinfo& sysinfo) {
    const double t = sysinfo.scale;
    switch (posY.form()) {
        case Position::Form::Number:
        case Position::Form::Center:
        case Position::Form::Bottom: return posY.toScreen(sysinfo.screenHeight, NumberWidgets::kRowHeight * t, t);
        default: return 0;
    }
}

}  // namespace

void NumberWidgets::makeNumber(SpArr& sparr, Sysinfo& sysinfo, Img& img, const std::string& key,
                               const std::string& host, double posX, const Position& posY, int digits,
                               double overlap, const std::string& colour) {
    const std::size_t count = glyphCount(digits, key);
    checkColour(colour);
    platform::Container& layer = sparr.at(host);
    auto zero = textureSource(sysinfo).getTexture(glyphName('0', colour));

    const double t = sysinfo.scale;
    auto container = std::make_shared<platform::Container>();
    container->setX(posX * t);
    container->setY(rowTop(posY, sysinfo));
    Img::Glyphs glyphs;
    glyphs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto glyph = std::make_shared<platform::Image>(zero);
        glyph->setScale(t);
        glyph->setSmoothing(t < sysinfo.noSmoothingScale);
        glyph->setX(std::trunc((glyph->width() - t * overlap) * static_cast<double>(i)));
        container->addChild(glyph);
        glyphs.push_back(std::move(glyph));
    }
    layer.addChild(container);
    sparr.set(key, container);
    img.setGlyphs(key, std::move(glyphs));
}

void NumberWidgets::writeNumber(const core::Value& value, Img& img, Sysinfo& sysinfo, const std::string& key,
                                int digits, double overlap, const std::string& colour, bool packed) {
    Img::Glyphs* widget = img.glyphs(key);
    if (!widget) throw core::GameError("no number widget named '" + key + "'");
    const std::size_t count = glyphCount(digits, key);
    if (count > widget->size()) {
        throw core::GameError("number '" + key + "' has " + std::to_string(widget->size()) + " glyphs, not " +
                              std::to_string(count));
    }
    checkColour(colour);

    ValueText shown;
    readValue(value, sysinfo, shown);
    const std::string_view set = shown.negative ? std::string_view("r") : std::string_view(colour);
    for (char c : shown.text) {
        if (!hasGlyph(c, set)) {
            throw core::GameError("number '" + key + "': no glyph for '" + std::string(1, c) + "' in '" +
                                  std::string(shown.text) + "'");
        }
    }

    const bool fourGlyphMode = digits == kFourGlyphs;
    Glyphs chars{};
    if (fourGlyphMode) {
        fourGlyphs(shown.text, chars);
    } else {
        fixedGlyphs(shown.text, count, chars);
    }
    // Every picture is fetched before any glyph changes, so a refusal leaves the widget whole.
    std::array<std::shared_ptr<const platform::Texture>, kMaxDigits> pictures;
    for (std::size_t i = 0; i < count; ++i) pictures[i] = textureSource(sysinfo).getTexture(glyphName(chars[i], set));

    const double t = sysinfo.scale;
    const double step = (*widget)[0]->width() - overlap * t;
    const double pull = kPointPull * t;
    double x = packed ? 0 : firstGlyphX(shown.text.size(), count, fourGlyphMode, chars, step, pull);
    bool leadingZeros = true;
    for (std::size_t i = 0; i < count; ++i) {
        platform::Image& glyph = *(*widget)[i];
        glyph.setTexture(pictures[i]);
        if (t >= sysinfo.noSmoothingScale) glyph.setSmoothing(false);
        if (i > 0) x += step - (!packed && chars[i - 1] == 'd' ? pull : 0);
        x = std::trunc(x);
        glyph.setX(x);
        if (packed) continue;
        leadingZeros = leadingZeros && chars[i] == '0';
        glyph.setVisible(!leadingZeros || i + 1 == count);
    }
}

void NumberWidgets::removeNumber(SpArr& sparr, Sysinfo& /*sysinfo*/, Img& img, const std::string& key,
                                 const std::string& owner) {
    Img::Glyphs* glyphs = img.glyphs(key);
    if (!glyphs) return;
    platform::Container& layer = sparr.at(owner);
    for (auto& glyph : *glyphs) {
        glyph->removeFromParent(true);
        glyph.reset();
    }
    if (SpArr::Layer container = sparr.get(key); container && container->parent() == &layer) {
        layer.removeChild(container.get());
    }
    sparr.erase(key);
    img.erase(key);
}

}  // namespace game
