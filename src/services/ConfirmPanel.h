#pragma once

#include <functional>

#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The yes/no question "yesstage" over the settings: no closes the question alone; yes
// closes it without its closing sound and carries out what was asked.
class ConfirmPanel : public Screen {
public:
    static constexpr const char* kLayer = "yesstage";

    // Does nothing while the question is already asked.
    void ask(SpArr& spArr, Sysinfo& sysinfo, Img& img, std::function<void()> onYes);
    void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override { bindings_.clear(); }

private:
    void close(SpArr& spArr, Sysinfo& sysinfo, bool withSound);

    ButtonBindings bindings_;
    std::function<void()> onYes_;  // what this question asks
};

}  // namespace game
