#include "screens/progress/SkillUpgradeBuild.h"

#include <initializer_list>
#include <string>

#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

// The values in two columns of three rows, labels to their left.
constexpr int kValueRows[] = {42, 60, 78};
constexpr double kLeftValues = 210, kRightValues = 314;
constexpr int kLeftLabels = 123, kRightLabels = 227;

// The places inside a skill row, below the row's top: name and description on the
// left; level and maximum, then the gain text and gain on the right; the cost above
// the raise button at the right edge.
struct RowPlaces {
    static constexpr int kTextLeft = 20, kNameDown = 4, kDescriptionDown = 24;
    static constexpr int kLevelLeft = 174, kMaximumLeft = 226, kLevelDown = 6;
    static constexpr int kGainTextLeft = 174, kGainLeft = 232, kGainDown = 33;
    static constexpr int kCostLeft = 290, kCostDown = 2;
    static constexpr int kRaiseDown = 22;
};

// The plate behind the reset question stands at F+120; the question is sized to sit
// this far inside it.
constexpr int kPlate = 120;
constexpr int kQuestionOnPlate = 5;

void buildSkillRow(const PanelElements& panel, int track) {
    using P = RowPlaces;
    const std::string i = std::to_string(track);
    const int top = SkillUpgradeBuild::kFirstRow + SkillUpgradeBuild::kRowPitch * track;
    panel.picture({"upskillname" + i, "mob001n1", P::kTextLeft, top + P::kNameDown});
    panel.picture({"upskillinfo" + i, "mob002p1", P::kTextLeft, top + P::kDescriptionDown});
    panel.picture({"upskillinfoup" + i, "mob016i1", P::kGainTextLeft, top + P::kGainDown});
    panel.number({"upskillinfonum" + i, P::kGainLeft, top + P::kGainDown});
    panel.number({"upskillcost" + i, P::kCostLeft, top + P::kCostDown});
    panel.number({"upskilllv" + i, P::kLevelLeft, top + P::kLevelDown});
    panel.number({"upskilltotlv" + i, P::kMaximumLeft, top + P::kLevelDown});
    panel.button({"upskill" + i, "button026", "button105", "", "right17", top + P::kRaiseDown});
}

}  // namespace

void SkillUpgradeBuild::buildSkillUpgrade(const BuildContext& context, const std::string& layer) {
    PanelPattern frame(context, layer);
    frame.backdrop();
    const int line = frame.frame(layer + "bg1", "image060");
    frame.footBar(layer + "bg2", 334);
    const PanelElements panel(context, layer, line);

    // The gems in the frame's top right corner, the unit with its name on the left.
    panel.number({layer + "zuannum", 290, 12});
    panel.pictures(std::initializer_list<PanelPicture>{
        {layer + "type", "mob001", 40, 36},
        {layer + "name", "mob001n", 16, 10},
        {layer + "icon1", "info233", kLeftLabels, kValueRows[1]},
        {layer + "icon2", "info233", kLeftLabels, kValueRows[2]},
        {layer + "icon3", "info229", kRightLabels, kValueRows[0]},
        {layer + "icon4", "info236", kRightLabels, kValueRows[1]},
        {layer + "icon5", "info236", kRightLabels, kValueRows[2]},
    });
    for (int value = 0; value < 6; ++value) {
        const bool left = value < 3;
        panel.number({layer + "num" + std::to_string(value), left ? kLeftValues : kRightValues,
                      kValueRows[value % 3]});
    }

    for (int track = 0; track < kTracks; ++track) buildSkillRow(panel, track);

    panel.button({layer + "reset", "button211", PanelPattern::kPressed, "button212", 95, 346});
    panel.button({layer + "close", PanelPattern::kConfirmFace, PanelPattern::kPressed, PanelPattern::kConfirmMiddle,
                  "right95", 346});
}

void SkillUpgradeBuild::buildReset(const BuildContext& context, const std::string& layer) {
    PanelPattern panel(context, layer);
    panel.backdrop();
    panel.frame(layer + "bg2");
    panel.centred(layer + "bg3", "info374", 8);
    panel.centred(layer + "bg4", "image071", kPlate);
    panel.centred(layer + "bg5", "info375", kPlate + kQuestionOnPlate);
    panel.footBar(layer + "bg6");
    panel.cancelButton(layer + "close", "right100");
    panel.confirmButton(layer + "yes", 100);
}

}  // namespace game
