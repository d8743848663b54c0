#pragma once

#include "tables/Screen.h"
#include "ui/ButtonBindings.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;

// The about panel "aboutstage", opened from the settings. Opening it and the end of
// its closing slide both set the boss table's settings counter back to 0.
class AboutPanel : public Screen {
public:
    static constexpr const char* kLayer = "aboutstage";

    void open(SpArr& spArr, Sysinfo& sysinfo, Img& img);
    void bind(SpArr& spArr, Sysinfo& sysinfo, Img& img) override;
    void unbind() override { bindings_.clear(); }

private:
    void close(SpArr& spArr, Sysinfo& sysinfo);

    ButtonBindings bindings_;
};

}  // namespace game
