#pragma once

#include <string>

#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "platform/display/Container.h"

namespace game {

class ImageFactory;
class NumberWidgets;

// What every screen build works with while the scene is built: the three tables
// and the services it makes elements with.
class BuildContext {
public:
    enum class Start { Shown, Hidden };

    BuildContext(Img& img, Sysinfo& sysinfo, SpArr& sparr) : img_(img), sysinfo_(sysinfo), sparr_(sparr) {}

    Img& img() const { return img_; }
    Sysinfo& sysinfo() const { return sysinfo_; }
    SpArr& sparr() const { return sparr_; }
    // Sysinfo::images; core::GameError when it is missing.
    ImageFactory& images() const;
    // Sysinfo::numbers; core::GameError when it is missing.
    NumberWidgets& numbers() const;

    // Creates an empty layer, enters it in SpArr under `key`, hides it when asked
    // and adds it on top of SpArr[parent], before any element goes into it.
    platform::Container& addLayer(const std::string& key, const std::string& parent, Start start = Start::Shown) const;

private:
    Img& img_;
    Sysinfo& sysinfo_;
    SpArr& sparr_;
};

}  // namespace game
