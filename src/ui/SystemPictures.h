#pragma once

#include "tables/SystemDisplay.h"

namespace game {

// The system object's loading screen and messages, made by the image factory.
class SystemPictures : public SystemDisplay {
public:
    void showMessage(SpArr& sparr, Sysinfo& sysinfo, const std::string& textImage, const std::string& layer,
                     bool rises) const override;
    void showLoading(Img& img, Sysinfo& sysinfo, SpArr& sparr, const std::string& above) const override;
};

}  // namespace game
