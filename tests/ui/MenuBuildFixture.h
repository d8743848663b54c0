#pragma once

#include <memory>
#include <string>

#include "platform/app/AssetFolder.h"
#include "platform/texture/TextureSource.h"
#include "ui/PanelBuildFixture.h"
#include "ui/ScreenLayoutRules.h"

namespace game::test {

// A menu screen built with the game's own size and text tables, so that a test can
// see whether the pictures the tables size fit the places the layout gives them.
class MenuBuildFixture : public PanelBuildFixture {
protected:
    // A window (the default one, scale 1.5, 640 design pixels high, unless told) and
    // the game's tables.
    void useGameTables(int width = 540, int height = 960) {
        screen(width, height);
        sysinfo.textures = std::make_shared<platform::TextureSource>(
            platform::AssetFolder(UMBRAFOLD_SOURCE_ASSETS), "eng", nullptr, nullptr,
            [this](const std::string& message) { reports.push_back(message); });
    }

    // What the built layer breaks of its screen's layout promises; empty when none.
    std::string layoutFaults(const std::string& layer) const {
        return LayoutCheck(sparr, img, sysinfo).faults(layoutRulesOf(layer));
    }

    double bottom(const std::string& key) const {
        return (img.at(key).y() + img.at(key).height()) / sysinfo.scale;
    }
    // Whether `inner` lies within `outer` (edges may meet).
    bool inside(const std::string& inner, const std::string& outer) const {
        return left(inner) >= left(outer) && right(inner) <= right(outer) && top(inner) >= top(outer) &&
               bottom(inner) <= bottom(outer);
    }
    // Whether two pictures cover a common area (touching edges do not).
    bool overlap(const std::string& a, const std::string& b) const {
        return left(a) < right(b) && left(b) < right(a) && top(a) < bottom(b) && top(b) < bottom(a);
    }
};

}  // namespace game::test
