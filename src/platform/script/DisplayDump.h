#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "core/Value.h"
#include "platform/display/DisplayObject.h"

namespace platform {

// The display tree as text, one object a line, two spaces of indent a level:
//   name kind tex=T x=X y=Y w=W h=H visible=V alpha=A
// with "-" for an object without a name or a texture, V 0 or 1, and numbers in
// their shortest exact form.
class DisplayDump {
public:
    using Namer = std::function<std::string(const DisplayObject&)>;

    static void write(std::ostream& out, const DisplayObject& root, const Namer& nameOf);
    static std::string line(const DisplayObject& object, const std::string& name);
    // One field of an object's line (x, y, w, h, visible, alpha or tex) as a value:
    // numbers as numbers, visible as 0 or 1, tex as its name or "-". Undefined for
    // a field the dump does not write.
    static core::Value field(const DisplayObject& object, std::string_view field);
    static constexpr const char* kFields = "x, y, w, h, visible, alpha, tex";

private:
    static void writeLevel(std::ostream& out, const DisplayObject& object, const Namer& nameOf, int depth);
};

}  // namespace platform
