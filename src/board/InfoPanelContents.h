#pragma once

#include <string>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class SpArr;
class Img;
class InfoPanel;

// Fills the information panel for one thing: a monster, a building with its build
// list, a build option, a building type, an enemy, a neutral building or the boss's
// grave. It changes only the panel's prebuilt parts, the panel's shown indices, the
// tile highlights, three hint flags and the recovery panel's close request; never a unit
// record, the run state or the player data.
class InfoPanelContents {
public:
    InfoPanelContents(Img& img, Sysinfo& sysinfo, SpArr& sparr, InfoPanel& panel, std::string layer);

    // Throws what a part or a texture refuses; the panel's refresh reports it.
    void fill(int index, const std::string& kind, bool reset);

private:
    core::Value takeRecord(int index, const std::string& kind);
    core::Value unitEntry(int list, int index) const;
    core::Value drawGrave(int index);
    void drawEnemy(const core::Value& record);
    void drawLowerArea(const std::string& kind, const core::Value& record);
    void drawBuildList(const core::Value& list);
    void drawSkills(const core::Value& record);
    void drawBuildingSell(const core::Value& record);
    void drawDataRows(const std::string& kind, const core::Value& record);

    // A hint at `anchor`, once while its stored flag holds.
    void hint(const std::string& anchor, const std::string& text, const std::string& flag);
    bool onTeachingLevel() const;
    bool onChallengeLevel() const;

    void showLayer(const std::string& key, bool shown) const;
    void showPart(const std::string& name, bool shown) const;
    void enable(const std::string& button, bool enabled) const;
    void picture(const std::string& name, const std::string& texture) const;
    void number(const std::string& widget, double value, const std::string& colour = "w") const;
    void number(const std::string& widget, const core::Value& value, const std::string& colour = "w") const;
    double decode(const core::Value& encoded) const;

    Img& img_;
    Sysinfo& sysinfo_;
    SpArr& sparr_;
    InfoPanel& panel_;
    std::string layer_;
};

}  // namespace game
