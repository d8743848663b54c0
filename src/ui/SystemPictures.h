#pragma once

#include <map>
#include <memory>
#include <string>

#include "tables/SystemDisplay.h"

namespace platform {
class DisplayObject;
}

namespace game {

// The system object's loading screen and messages, made by the image factory.
class SystemPictures : public SystemDisplay {
public:
    void showMessage(SpArr& sparr, Sysinfo& sysinfo, const std::string& textImage, const std::string& layer,
                     bool rises) const override;
    void showLoading(Img& img, Sysinfo& sysinfo, SpArr& sparr, const std::string& above) const override;

private:
    // The message each layer shows, which a new one on that layer replaces.
    mutable std::map<std::string, std::weak_ptr<platform::DisplayObject>> messages_;
};

}  // namespace game
