#include "platform/script/DisplayDump.h"

#include "core/Value.h"
#include "platform/display/Container.h"

namespace platform {

namespace {
std::string number(double d) { return core::Value::numberToText(d); }
std::string orDash(std::string text) { return text.empty() ? "-" : text; }
}  // namespace

std::string DisplayDump::line(const DisplayObject& object, const std::string& name) {
    Rect box = object.bounds(object.parent());
    return orDash(name) + " " + object.kindName() + " tex=" + orDash(object.textureName()) + " x=" +
           number(object.x()) + " y=" + number(object.y()) + " w=" + number(box.width) + " h=" +
           number(box.height) + " visible=" + (object.visible() ? "1" : "0") + " alpha=" + number(object.alpha());
}

void DisplayDump::write(std::ostream& out, const DisplayObject& root, const Namer& nameOf) {
    writeLevel(out, root, nameOf, 0);
}

void DisplayDump::writeLevel(std::ostream& out, const DisplayObject& object, const Namer& nameOf, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << line(object, nameOf(object)) << '\n';
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children()) writeLevel(out, *child, nameOf, depth + 1);
    }
}

}  // namespace platform
