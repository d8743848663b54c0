#pragma once

#include <string>

namespace game {

struct Sysinfo;
class Img;
class SpArr;

// The pictures of the system object, the loading screen and the short messages: they
// are made by the UI toolkit above the tables, so start-up installs them
// (SystemCore::display).
class SystemDisplay {
public:
    virtual ~SystemDisplay() = default;
    // The text image at the centre of SpArr[layer] for a moment, then gone; `rises`
    // lifts it as it fades.
    virtual void showMessage(SpArr& sparr, Sysinfo& sysinfo, const std::string& textImage, const std::string& layer,
                             bool rises) const = 0;
    // The loading screen's layer on top of SpArr[above], its backdrop over the whole
    // screen and its picture centred.
    virtual void showLoading(Img& img, Sysinfo& sysinfo, SpArr& sparr, const std::string& above) const = 0;
};

}  // namespace game
