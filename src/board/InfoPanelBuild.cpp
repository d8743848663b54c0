#include "board/InfoPanelBuild.h"

#include <array>
#include <initializer_list>

#include "ui/PanelPattern.h"
#include "ui/PanelElements.h"

namespace game {

namespace {

using Start = BuildContext::Start;

// The row of buttons and the close button, alike on every battle panel.
constexpr const char* kTapped = "button109";
constexpr const char* kCloseFace = "button032";
constexpr const char* kClosePressed = "button106";
constexpr int kButtonRow = 72;
constexpr int kCloseDown = 10;
// Buy buttons and the recovery button stand left of the confirm, revive and sell
// buttons, which share one place: they are never shown together.
constexpr int kLeftButton = 212;
constexpr int kRightButton = 269;

// The stat icons as the build leaves them; the panel re-pictures them at each fill.
constexpr std::array<const char*, InfoPanelBuild::kStats> kStatIcons{"info242", "info233", "info233",
                                                                    "info229", "info236", "info236"};

// The backdrop every battle panel stands on, at the screen's bottom; its top in
// whole design pixels is the panel's line.
int panelTop(const BuildContext& context, const std::string& layer) {
    return PanelPattern(context, layer).frame(layer + "bg", "image098", "bottom26");
}

// The thing's picture and name at the panel's left.
void unitAtLeft(const PanelElements& panel) {
    panel.pictures(std::initializer_list<PanelPicture>{
        {panel.layer() + "type", "mob001", 31, 10},
        {panel.layer() + "name", "mob001n", 13, 47},
    });
}

void buildDeadPart(const BuildContext& context, int top) {
    context.addLayer("UIdeadinfostage", "UIinfostage", Start::Hidden);
    const PanelElements dead(context, "UIdeadinfostage", top);
    dead.picture({"UIdeadinfostagebg", "info276", "center", 4});
    dead.number({"UIdeadinfostagenum", 170, 49});
    dead.button({"UIdeadinfostagebuy", "button204", kTapped, "", kLeftButton, kButtonRow});
}

// Icons 0-2 with numbers 0-2 on the left, icons 3-5 with numbers 3-5 on the right.
void buildStats(const BuildContext& context, int top) {
    context.addLayer("UIdatainfostage", "UIinfostage", Start::Hidden);
    const PanelElements stats(context, "UIdatainfostage", top);
    constexpr int kRows = InfoPanelBuild::kStats / 2;
    for (int k = 0; k < InfoPanelBuild::kStats; ++k) {
        const int row = InfoPanelBuild::kStatRowPitch * (k % kRows);
        stats.picture({"UIinfostageicon" + std::to_string(k), kStatIcons[k], k < kRows ? 78 : 177, 10 + row});
    }
    for (int k = 0; k < InfoPanelBuild::kStats; ++k) {
        const int row = InfoPanelBuild::kStatRowPitch * (k % kRows);
        stats.number({"UIinfostagenum" + std::to_string(k), k < kRows ? 160.0 : 259.0, 15 + row});
    }
}

// One layer per build slot: the offered unit, the gold icon and its price.
void buildBuildSlots(const BuildContext& context, int top) {
    context.addLayer("UIbuildstage", "UIinfostage");
    for (int k = 0; k < InfoPanelBuild::kBuildSlots; ++k) {
        const std::string slot = "uibuildstage" + std::to_string(k);
        context.addLayer(slot, "UIbuildstage");
        const PanelElements parts(context, slot, top);
        const int across = InfoPanelBuild::kSlotPitch * k;
        parts.picture({slot + "type", "mob001", 42 + across, 73});
        parts.picture({slot + "icon", "icon000", 50 + across, 113});
        parts.number({slot + "cost", 66.0 + across, 115});
    }
}

void buildSkills(const BuildContext& context, int top) {
    context.addLayer("UIskillstage", "UIinfostage");
    const PanelElements skills(context, "UIskillstage", top);
    for (int k = 0; k < InfoPanelBuild::kSkillButtons; ++k) {
        skills.button({"uiskill" + std::to_string(k), "mob014s0", kTapped, "", 41 + InfoPanelBuild::kSlotPitch * k,
                       kButtonRow});
    }
    skills.button({"uisell", "button094", kTapped, "button099", kRightButton, kButtonRow});
}

// A panel beside the information panel: hidden, on its own backdrop, with the
// thing's picture and name and a text in the middle. Returns where its other parts go.
PanelElements sidePanel(const BuildContext& context, const std::string& parent, const std::string& layer,
                        const std::string& text, int textDown) {
    context.addLayer(layer, parent, Start::Hidden);
    const PanelElements panel(context, layer, panelTop(context, layer));
    unitAtLeft(panel);
    panel.picture({layer + "info", text, "center", textDown});
    return panel;
}

PanelButton closeButton(const std::string& layer) {
    return {layer + "close", kCloseFace, kClosePressed, "", "right30", kCloseDown};
}

PanelButton confirmButton(const std::string& key) {
    return {key, "button200", kTapped, "button201", kRightButton, kButtonRow};
}

void buildRecoveryPanel(const BuildContext& context, const std::string& parent) {
    const PanelElements panel = sidePanel(context, parent, "UIhuifustage", "info358", 4);
    // The count of recovery items stands where the revive count does on a grave.
    panel.number({"UIhuifustagenum", 170, 49});
    panel.buttons(std::initializer_list<PanelButton>{
        {"UIhuifustagebuy", "button204", kTapped, "", kLeftButton, kButtonRow},
        confirmButton("huifuyes"),
        closeButton("UIhuifustage"),
    });
}

void buildSellPanel(const BuildContext& context, const std::string& parent) {
    const PanelElements panel = sidePanel(context, parent, "UIsellstage", "info261", 10);
    panel.buttons(std::initializer_list<PanelButton>{confirmButton("sellyes"), closeButton("UIsellstage")});
    panel.number({"UIsellstagenum", 250, 47});
}

void buildSkillPanel(const BuildContext& context, const std::string& parent) {
    const PanelElements panel = sidePanel(context, parent, "UIskillinfostage", "info261", 10);
    panel.picture({"UIskillinfostageicon", "icon008", 249, 47});
    panel.number({"UIskillinfostagenum", 268, 48});
    panel.buttons(std::initializer_list<PanelButton>{closeButton("UIskillinfostage"),
                                                     confirmButton("UIskillinfostageyes")});
}

// The description over the lower part of the panel, for heroes and for hero and
// neutral buildings; it stands on the screen's bottom, not on the panel's top.
void buildHeroPart(const BuildContext& context) {
    context.addLayer("UIHeroinfostage", "UIinfostage");
    const PanelElements hero(context, "UIHeroinfostage", 0);
    hero.pictureOnScreen("UIHeroinfostagebg", "image220", "center", "bottom26");
    hero.pictureOnScreen("UIHeroinfostageinfo", "mob104n1", "center", "bottom30");
}

}  // namespace

void InfoPanelBuild::build(const BuildContext& context, const std::string& parent) {
    context.addLayer("UIinfostage", parent, Start::Hidden);
    const int top = panelTop(context, "UIinfostage");
    const PanelElements info(context, "UIinfostage", top);
    info.pictures(std::initializer_list<PanelPicture>{
        {"UIinfostagetype", "build011", 31, 10},
        {"UIinfostagename", "build011n", 13, 47},
    });
    buildDeadPart(context, top);
    buildStats(context, top);
    buildBuildSlots(context, top);
    buildSkills(context, top);
    info.buttons(std::initializer_list<PanelButton>{
        {"uifuhuo", "button202", kTapped, "", kRightButton, kButtonRow},
        {"uihuifu", "button203", kTapped, "", kLeftButton, kButtonRow},
    });

    buildRecoveryPanel(context, parent);
    buildSellPanel(context, parent);
    buildHeroPart(context);
    buildSkillPanel(context, parent);
    // Last, so it stays above the description; the skill panel's top is the same line.
    info.button(closeButton("UIinfostage"));
}

}  // namespace game
