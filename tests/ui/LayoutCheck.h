#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Rect.h"
#include "platform/texture/PixelPainter.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "ui/SceneNames.h"

namespace game::test {

inline std::ostream& operator<<(std::ostream& out, const platform::Rect& box) {
    return out << "[" << box.x << ", " << box.y << " .. " << box.right() << ", " << box.bottom() << "]";
}

// Two elements the layout draws one on the other on purpose: a label on its button
// face, a badge on its tile. A '#' in both names stands for the same number, so that
// one pair covers every tile of a grid; a '*' for any number (tiles that overlap
// their neighbours).
struct DrawnOn {
    const char* under;
    const char* over;
};

// What a screen's layout promises, checked without restating a single position:
//   - every element lies on the screen (bar those named `overhang`, which the
//     layout lets run past its edge), and every one but those named `offFrame`
//     inside the panel's `frame` (when the screen has one);
//   - every element stands on whole design pixels, so whole screen pixels on a
//     window whose scale is whole; the frame and the pictures named `anchored`
//     (placed from the screen's centre or edge) may fall between them, the others
//     keep whole distances from the line the frame gives;
//   - no two elements shown together cover each other, unless one is a `backing`
//     (the shade, the frame, a grid drawn for others to stand on) or the pair is in
//     `drawnOn`.
//   - a text named over a plate in `onPlate` keeps its ink inside that plate, and
//     one named in `ownPlate`, whose picture is its plate, keeps its words off the
//     picture's edge (words that do not fit are cut there and run over its rim);
//   - a passing pop-up of the layer (a hint, a message) lies on the screen, and
//     clear of those named in `clearOfPopups` (a button a hint rises past).
// The shade `<layer>bg`, where a screen has one, covers the whole screen under the
// rest: a backing, off the frame, centred. Elements are the named children of the
// screen's layer; a layer inside it is a screen of its own.
struct LayoutRules {
    LayoutRules() = default;
    LayoutRules(std::string layer, std::string frame, std::vector<std::string> offFrame = {},
                std::vector<std::string> backings = {}, std::vector<DrawnOn> drawnOn = {},
                std::vector<std::string> anchored = {}, platform::Rect area = {},
                std::vector<std::string> overhang = {}, std::vector<DrawnOn> onPlate = {},
                std::vector<std::string> ownPlate = {}, std::vector<std::string> clearOfPopups = {})
        : layer(std::move(layer)), frame(std::move(frame)), offFrame(std::move(offFrame)),
          backings(std::move(backings)), drawnOn(std::move(drawnOn)), anchored(std::move(anchored)), area(area),
          overhang(std::move(overhang)), onPlate(std::move(onPlate)), ownPlate(std::move(ownPlate)),
          clearOfPopups(std::move(clearOfPopups)) {}

    std::string layer;
    std::string frame;
    std::vector<std::string> offFrame;
    std::vector<std::string> backings;
    std::vector<DrawnOn> drawnOn;
    std::vector<std::string> anchored;
    platform::Rect area{};  // in design pixels, where a layer is larger than the screen
    std::vector<std::string> overhang;
    std::vector<DrawnOn> onPlate;  // under: the plate, over: the text on it
    std::vector<std::string> ownPlate;
    std::vector<std::string> clearOfPopups;
};

class LayoutCheck {
public:
    // The least height of a line of words on its own plate, in design pixels: a
    // lower-case line with an ascender at the size a phone still reads.
    static constexpr double kReadableLine = 8;

    LayoutCheck(const SpArr& sparr, const Img& img, const Sysinfo& sysinfo)
        : sparr_(sparr), img_(img), sysinfo_(sysinfo), names_(sparr, img) {}

    // One line a broken promise; empty when the layout holds.
    std::string faults(const LayoutRules& rules) const {
        std::ostringstream out;
        const std::vector<Element> elements = elementsOf(rules.layer);
        const platform::Rect screen = screenOf(rules);
        // The frame may be a picture of the layer around this one.
        std::optional<platform::Rect> frame;
        if (!rules.frame.empty()) {
            if (!img_.get(rules.frame)) return "no frame " + rules.frame + "\n";
            frame = img_.at(rules.frame).bounds(&sparr_.at(rules.layer));
        }
        for (const Element& e : elements) {
            if (e.popup) continue;
            if (!named(rules.overhang, e.name) && !within(e.paint, screen)) out << e.name << " " << e.paint << " leaves the screen\n";
            const bool shade = e.name == rules.layer + "bg";
            if (frame && !shade && e.name != rules.frame && !named(rules.offFrame, e.name) &&
                !within(e.paint, *frame)) {
                out << e.name << " " << e.paint << " leaves the frame " << *frame << "\n";
            }
            if (!shade && e.name != rules.frame && !named(rules.anchored, e.name) && !onWholePixels(e.box)) {
                out << e.name << " at (" << e.box.x << ", " << e.box.y << ") falls between pixels\n";
            }
        }
        out << plateFaultsOf(rules, elements) << popupFaultsOf(rules, elements, screen);
        for (size_t a = 0; a < elements.size(); ++a) {
            for (size_t b = a + 1; b < elements.size(); ++b) {
                const Element &first = elements[a], &second = elements[b];
                if (first.popup || second.popup) continue;
                if (!first.shown || !second.shown || !covers(first.paint, second.paint)) continue;
                if (isBacking(rules, first.name) || isBacking(rules, second.name) ||
                    meant(rules.drawnOn, first.name, second.name) || meant(rules.onPlate, first.name, second.name)) {
                    continue;
                }
                out << first.name << " " << first.paint << " and " << second.name << " " << second.paint
                    << " overlap\n";
            }
        }
        return out.str();
    }

    // Only the promises of the passing pop-ups: to be asked at each frame of their
    // flight.
    std::string popupFaults(const LayoutRules& rules) const {
        return popupFaultsOf(rules, elementsOf(rules.layer), screenOf(rules));
    }

    // Only the promises of the texts on their plates: for a screen filled with what
    // it shows, whose numbers move as they are written.
    std::string plateFaults(const LayoutRules& rules) const { return plateFaultsOf(rules, elementsOf(rules.layer)); }

    // Words on their own plate (`ownPlate`) shrunk to fit it below a readable size;
    // for texts drawn in the game's own fonts, the built-in bitmap face having a
    // single small size.
    std::string smallWords(const LayoutRules& rules) const {
        std::ostringstream out;
        for (const Element& text : elementsOf(rules.layer)) {
            if (!text.shown || !text.image || !named(rules.ownPlate, text.name)) continue;
            const double line = tallestLine(*text.image) * text.box.width / sysinfo_.scale /
                                std::max(1, text.image->texture()->pixels().width);
            if (line > 0 && line < kReadableLine) {
                out << text.name << " " << text.paint << " has words only " << line << " design pixels tall\n";
            }
        }
        return out.str();
    }

    // Whether `name` matches `pattern`, a '#' in it standing for a number (which
    // `number` receives) and a '*' for any number.
    static bool matches(const std::string& pattern, const std::string& name, std::string& number) {
        const size_t mark = pattern.find_first_of("#*");
        if (mark == std::string::npos) return pattern == name;
        const std::string head = pattern.substr(0, mark), tail = pattern.substr(mark + 1);
        if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) {
            return false;
        }
        const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
        for (char c : digits) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        }
        number = pattern[mark] == '#' ? digits : "";
        return true;
    }

    // Where an object puts paint, in `space` (the screen when null): the inked part of
    // a picture's texture (a word picture's box is wider than its word); a button or a
    // number widget paints its whole box.
    static platform::Rect paintedPart(const platform::DisplayObject& object, const platform::DisplayObject* space) {
        const auto* image = dynamic_cast<const platform::Image*>(&object);
        if (!image) return object.bounds(space);
        const auto ink = platform::PixelPainter::inkExtent(image->texture()->pixels());
        if (!ink) return {};
        return image->transformationTo(space).mapBox(
            platform::Rect::spanning(ink->left, ink->top, ink->right + 1, ink->bottom + 1));
    }

    // Touching edges do not cover.
    static bool covers(const platform::Rect& a, const platform::Rect& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    }

private:
    struct Element {
        std::string name;
        platform::Rect box;    // in the layer's pixels
        platform::Rect paint;  // the part of the box that is painted
        bool shown;
        bool popup = false;  // named by its picture: "pop-up info247"
        const platform::Image* image = nullptr;
    };

    std::vector<Element> elementsOf(const std::string& layer) const {
        std::vector<Element> elements;
        const platform::Container& container = sparr_.at(layer);
        for (const auto& child : container.children()) {
            const std::string name = names_(*child);
            if (name.empty()) {
                if (const auto popup = popupOf(*child, container)) elements.push_back(*popup);
                continue;
            }
            if (isLayer(name)) continue;
            elements.push_back({name, child->bounds(&container), paintedPart(*child, &container), child->visible(),
                                false, dynamic_cast<const platform::Image*>(child.get())});
        }
        return elements;
    }

    // A passing pop-up: an unnamed container of pictures, none of them named either;
    // its paint is that of its pictures.
    std::optional<Element> popupOf(const platform::DisplayObject& object, const platform::Container& layer) const {
        const auto* body = dynamic_cast<const platform::Container*>(&object);
        if (!body || body->numChildren() == 0 || !object.visible()) return std::nullopt;
        std::optional<platform::Rect> paint;
        for (const auto& part : body->children()) {
            if (!names_(*part).empty()) return std::nullopt;
            const platform::Rect inked = paintedPart(*part, &layer);
            if (inked.width > 0) paint = paint ? paint->united(inked) : inked;
        }
        if (!paint) return std::nullopt;
        return Element{"pop-up " + body->children().front()->textureName(), object.bounds(&layer), *paint, true, true};
    }

    platform::Rect screenOf(const LayoutRules& rules) const {
        const double scale = sysinfo_.scale;
        if (rules.area.width > 0) {
            return {rules.area.x * scale, rules.area.y * scale, rules.area.width * scale, rules.area.height * scale};
        }
        return {0, 0, static_cast<double>(sysinfo_.screenWidth), static_cast<double>(sysinfo_.screenHeight)};
    }

    static std::string popupFaultsOf(const LayoutRules& rules, const std::vector<Element>& elements,
                                     const platform::Rect& screen) {
        std::ostringstream out;
        for (const Element& popup : elements) {
            if (!popup.popup) continue;
            if (!within(popup.paint, screen)) out << popup.name << " " << popup.paint << " leaves the screen\n";
            for (const Element& e : elements) {
                if (!e.popup && e.shown && named(rules.clearOfPopups, e.name) && covers(popup.paint, e.paint)) {
                    out << popup.name << " " << popup.paint << " passes over " << e.name << " " << e.paint << "\n";
                }
            }
        }
        return out.str();
    }

    static std::string plateFaultsOf(const LayoutRules& rules, const std::vector<Element>& elements) {
        std::ostringstream out;
        for (const Element& text : elements) {
            if (!text.shown || !text.image || !named(rules.ownPlate, text.name)) continue;
            if (!edgeIsClear(*text.image)) out << text.name << " " << text.paint << " runs out of its own plate\n";
        }
        for (const Element& plate : elements) {
            for (const Element& text : elements) {
                if (plate.popup || text.popup || !meant(rules.onPlate, plate.name, text.name, true)) continue;
                if (plate.shown && text.shown && !within(text.paint, plate.box)) {
                    out << text.name << " " << text.paint << " runs out of its plate " << plate.name << " " << plate.box
                        << "\n";
                }
            }
        }
        return out.str();
    }

    static std::array<std::uint8_t, 4> colourAt(const platform::Pixels& pixels, int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * pixels.width + x) * 4;
        return {pixels.rgba[at], pixels.rgba[at + 1], pixels.rgba[at + 2], pixels.rgba[at + 3]};
    }

    // The height of the tallest line of words on a picture that is its own plate, in
    // its texture's pixels: the tallest run of rows with ink other than the plate's
    // fill inside its rim; 0 for a picture without words.
    static int tallestLine(const platform::Image& image) {
        const platform::Pixels& pixels = image.texture()->pixels();
        constexpr int kRim = 2;
        if (pixels.width <= 2 * kRim || pixels.height <= 2 * kRim) return 0;
        const auto colour = [&pixels](int x, int y) { return colourAt(pixels, x, y); };
        const auto fill = colour(kRim, kRim);
        int tallest = 0, run = 0;
        for (int y = kRim; y < pixels.height - kRim; ++y) {
            bool inked = false;
            for (int x = kRim; x < pixels.width - kRim && !inked; ++x) inked = colour(x, y) != fill;
            run = inked ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
        return tallest;
    }

    // Whether the picture's outermost ring of pixels is its rim alone, one colour all
    // round, with no word drawn over it.
    static bool edgeIsClear(const platform::Image& image) {
        const platform::Pixels& pixels = image.texture()->pixels();
        if (pixels.width == 0 || pixels.height == 0) return true;
        const auto colour = [&pixels](int x, int y) { return colourAt(pixels, x, y); };
        const auto rim = colour(0, 0);
        for (int x = 0; x < pixels.width; ++x) {
            if (colour(x, 0) != rim || colour(x, pixels.height - 1) != rim) return false;
        }
        for (int y = 0; y < pixels.height; ++y) {
            if (colour(0, y) != rim || colour(pixels.width - 1, y) != rim) return false;
        }
        return true;
    }

    // A layer of its own, not a number widget (which lives in the layer table too).
    bool isLayer(const std::string& name) const { return sparr_.has(name) && name.ends_with("stage"); }

    bool onWholePixels(const platform::Rect& box) const {
        const auto whole = [this](double pixels) {
            const double design = pixels / sysinfo_.scale;
            return std::abs(design - std::round(design)) < 1e-6;
        };
        return whole(box.x) && whole(box.y);
    }

    static bool within(const platform::Rect& inner, const platform::Rect& outer) {
        constexpr double kSlack = 1e-6;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
    }
    static bool isBacking(const LayoutRules& rules, const std::string& name) {
        return name == rules.frame || name == rules.layer + "bg" || named(rules.backings, name);
    }
    static bool named(const std::vector<std::string>& names, const std::string& name) {
        for (const std::string& n : names) {
            std::string number;
            if (matches(n, name, number)) return true;
        }
        return false;
    }
    // Whether `a` and `b` are one of the pairs, in either order unless `inOrder`.
    static bool meant(const std::vector<DrawnOn>& pairs, const std::string& a, const std::string& b,
                      bool inOrder = false) {
        for (const DrawnOn& pair : pairs) {
            std::string n1, n2;
            if ((matches(pair.under, a, n1) && matches(pair.over, b, n2) && n1 == n2) ||
                (!inOrder && matches(pair.under, b, n1) && matches(pair.over, a, n2) && n1 == n2)) {
                return true;
            }
        }
        return false;
    }

    const SpArr& sparr_;
    const Img& img_;
    const Sysinfo& sysinfo_;
    SceneNames names_;
};

}  // namespace game::test
