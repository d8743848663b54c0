#pragma once

#include <functional>
#include <ostream>
#include <string>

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

private:
    static void writeLevel(std::ostream& out, const DisplayObject& object, const Namer& nameOf, int depth);
};

}  // namespace platform
