#include "screens/campaign/EncounterDifficultyBuild.h"

#include <initializer_list>
#include <string>

#include "ui/PanelPattern.h"
#include "screens/campaign/BossCardBuild.h"
#include "screens/campaign/DifficultyScreenBuild.h"

namespace game {

namespace {

// The mini-map: one cell for each board tile, 4 design pixels apart, numbered like
// the board (tile = row x columns + column).
constexpr int kMapLeft = 146, kMapTop = 170, kCellPitch = 4;

constexpr int kButtonRow = 408;

void buildMiniMap(const PanelElements& screen, const Sysinfo& sysinfo) {
    // Made column by column.
    for (int column = 0; column < sysinfo.columns; ++column) {
        for (int row = 0; row < sysinfo.rows; ++row) {
            const int tile = row * sysinfo.columns + column;
            screen.picture({"diffland" + std::to_string(tile), "image236", kMapLeft + kCellPitch * column,
                            kMapTop + kCellPitch * row});
        }
    }
}

}  // namespace

void EncounterDifficultyBuild::build(const BuildContext& context, const std::string& parent) {
    const std::string layer = "difficulty2stage";
    const int line = DifficultyScreenBuild::openScreen(context, layer, parent);
    const PanelElements screen(context, layer, line);

    // Sections from top to bottom: the level, bosses, difficulty, each a box with its
    // heading; the level shows its picture (encounters over their mini-map).
    screen.pictures(std::initializer_list<PanelPicture>{
        {layer + "bg2", "info264", "center", 6},
        {layer + "bg3", "image051", "center", 100},
        {layer + "bg4", "image030", "center", 270},
        {layer + "bg5", "info260", "center", 106},
        {layer + "bg6", "info200", "center", 276},
        {layer + "bg7", "image030", "center", 370},
        {layer + "bg8", "info201", "center", 376},
        {layer + "bg9", "image238", "center", 165},
        {layer + "info", "map801", "center", 146},
        {layer + "otherinfo", "map700n", "center", 146},
    });

    DifficultyScreenBuild::buildChoices(screen, "floor2hero", "difficulty2");
    buildMiniMap(screen, context.sysinfo());

    // One pair of buttons for encounters at the right, one for challenges nearer the
    // middle; the screen shows one pair at each opening.
    const std::string pressed = PanelPattern::kPressed;
    const std::string cancel = PanelPattern::kCancelFace, cancelMiddle = PanelPattern::kCancelMiddle;
    screen.buttons(std::initializer_list<PanelButton>{
        {layer + "close", cancel, pressed, cancelMiddle, "right23", kButtonRow},
        {layer + "fight", "button020", pressed, "button019", "right93", kButtonRow},
        {layer + "close2", cancel, pressed, cancelMiddle, 110, kButtonRow},
        {layer + "fight2", "button020", pressed, "button019", "right110", kButtonRow},
    });

    BossCardBuild::build(context, "diffinfo2stage", layer, line);
}

}  // namespace game
