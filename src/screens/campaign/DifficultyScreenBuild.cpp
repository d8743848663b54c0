#include "screens/campaign/DifficultyScreenBuild.h"

#include <initializer_list>

#include "ui/PanelPattern.h"
#include "screens/campaign/BossCardBuild.h"

namespace game {

namespace {

constexpr int kBossSlots = 6;
constexpr int kDifficulties = 3;

// The boss row: slots 54 apart, each frame 1 left of and 6 above its slot.
constexpr int kSlotLeft = 20, kSlotPitch = 54, kSlotRow = 314;
constexpr int kFrameLeft = -1, kFrameUp = -6;
// The difficulty row: frame and name of a difficulty on one place, 56 apart.
constexpr int kDifficultyLeft = 25, kDifficultyPitch = 56, kDifficultyRow = 408;

}  // namespace

void DifficultyScreenBuild::buildChoices(const PanelElements& screen, const std::string& heroPrefix,
                                         const std::string& difficultyPrefix) {
    for (int i = 0; i < kBossSlots; ++i) {
        const std::string n = std::to_string(i);
        const int left = kSlotLeft + kSlotPitch * i;
        screen.picture({heroPrefix + n, "mob001", left, kSlotRow});
        screen.picture({heroPrefix + "bg" + n, "button104", left + kFrameLeft, kSlotRow + kFrameUp});
        if (i >= kDifficulties) continue;
        const int across = kDifficultyLeft + kDifficultyPitch * i;
        screen.picture({difficultyPrefix + "button" + n, "button104", across, kDifficultyRow});
        screen.picture({difficultyPrefix + "name" + n, "image020", across, kDifficultyRow});
    }
}

int DifficultyScreenBuild::openScreen(const BuildContext& context, const std::string& layer,
                                     const std::string& parent) {
    context.addLayer(layer, parent, BuildContext::Start::Hidden);
    PanelPattern pattern(context, layer);
    pattern.backdrop();
    // The box of the top section, which holds the boss card.
    const int line = pattern.frame(layer + "bg1", "image030", "center-186");
    return line;
}

void DifficultyScreenBuild::build(const BuildContext& context, const std::string& parent) {
    const std::string layer = "difficultystage";
    const int line = openScreen(context, layer, parent);
    const PanelElements screen(context, layer, line);

    // Sections from top to bottom: floor, bosses, difficulty, each a box with its heading.
    screen.pictures(std::initializer_list<PanelPicture>{
        {layer + "bg2", "info264", "center", 6},
        {layer + "bg3", "image051", "center", 100},
        {layer + "bg19", "image232", "center", 155},
        {layer + "bg4", "image030", "center", 270},
        {layer + "bg5", "info260", "center", 106},
        {layer + "bg6", "info200", "center", 276},
        {layer + "bg7", "image030", "center", 370},
        {layer + "bg8", "info201", "center", 376},
        // The floor: its description on the right, its badge on the left.
        {layer + "info", "info900", "right20", 146},
        {"diffbg", "image007", 53, 168},
        {"diffa", "image000", 53, 170},
        {"diffb", "image009", 53, 165},
    });
    screen.number({"dnum", 71, 188});

    buildChoices(screen, "floorhero", "difficulty");
    // The fight button's key has no prefix.
    const std::string pressed = PanelPattern::kPressed;
    screen.buttons(std::initializer_list<PanelButton>{
        {layer + "close", PanelPattern::kCancelFace, pressed, PanelPattern::kCancelMiddle, "right23", kDifficultyRow},
        {"fight", "button020", pressed, "button019", "right93", kDifficultyRow},
    });

    BossCardBuild::build(context, "diffinfostage", layer, line);
}

}  // namespace game
