#pragma once

#include <functional>

#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The yes/no question "yesstage" over the settings: no closes the question alone; yes
// closes it without its closing sound and carries out what was asked.
class ConfirmPanel {
public:
    static constexpr const char* kLayer = "yesstage";

    // Does nothing while the question is already asked.
    void ask(SpArr& spArr, Sysinfo& sysinfo, Img& img, std::function<void()> onYes);
    bool isOpen() const { return open_; }

private:
    void close(SpArr& spArr, Sysinfo& sysinfo, bool withSound);

    ButtonBindings bindings_;
    bool open_ = false;
};

}  // namespace game
