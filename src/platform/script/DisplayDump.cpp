/*
 * Walks the display tree depth first, parents before children, and writes a line for each object.
 * line takes its values from field, which script checks also read one at a time, so a dump and a
 * check agree on them. Only a Container is descended into.
 */
#include "platform/script/DisplayDump.h"

#include "core/Value.h"
#include "platform/display/Container.h"

namespace platform {

namespace {
std::string number(double d) { return core::Value::numberToText(d); }
std::string orDash(std::string text) { return text.empty() ? "-" : text; }
}  // namespace

core::Value DisplayDump::field(const DisplayObject& object, std::string_view field) {
    using core::Value;
    if (field == "x") return Value::number(object.x());
    if (field == "y") return Value::number(object.y());
    if (field == "w") return Value::number(object.bounds(object.parent()).width);
    if (field == "h") return Value::number(object.bounds(object.parent()).height);
    if (field == "visible") return Value(object.visible() ? 1 : 0);
    if (field == "alpha") return Value::number(object.alpha());
    if (field == "tex") return Value(orDash(object.textureName()));
    // An undefined value tells the caller that the field is unknown; tex does not give one, as a
    // missing texture reads "-".
    return Value();
}

std::string DisplayDump::line(const DisplayObject& object, const std::string& name) {
    std::string text = orDash(name) + " " + object.kindName();
    for (const char* key : {"tex", "x", "y", "w", "h", "visible", "alpha"}) {
        const core::Value value = field(object, key);
        // For these keys field gives either text or a number, so whatever is not text can go
        // through asReal.
        text += std::string(" ") + key + "=" + (value.isText() ? value.asText() : number(value.asReal()));
    }
    return text;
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
