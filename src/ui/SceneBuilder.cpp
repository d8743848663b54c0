/*
 * Turns the registered layout units into the scene. buildScene() goes through the four steps in
 * order, adding the layers of a step before runStep() calls the units that fill them, and all of
 * them share the one build context held in context_. A unit has to be registered before
 * buildScene() is called, since each step is walked once per call.
 */
#include "ui/SceneBuilder.h"

#include <array>

namespace game {

namespace {

// Not quite 1.
constexpr double kStageAlpha = 0.99999;

// The panels the body makes empty, in their drawing order; step 3 fills them.
constexpr std::array<const char*, 10> kPanels{"settingstage", "aboutstage",    "bookstage",  "keystage",
                                              "shopstage",    "upgrade2stage", "resetstage", "boxstage",
                                              "yesstage",     "getappstage"};

// Clears the build's context however the call ends.
class ContextScope {
public:
    explicit ContextScope(std::optional<BuildContext>& context) : context_(context) {}
    ~ContextScope() { context_.reset(); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    std::optional<BuildContext>& context_;
};

}  // namespace

void SceneBuilder::addLayout(Step step, const std::string& layer, LayoutUnit build) {
    layouts_.at(static_cast<std::size_t>(step)).push_back({layer, build});
}

void SceneBuilder::buildScene(Img& img, Sysinfo& sysinfo, SpArr& sparr) {
    // Made before the context is filled, so a throw from any later line still empties context_.
    ContextScope scope(context_);
    context_.emplace(img, sysinfo, sparr);
    buildStage = 0;
    sparr.at("stage").setAlpha(kStageAlpha);

    context().addLayer("totgamestage", "stage", BuildContext::Start::Hidden);
    runStep(Step::GameScreen);

    context().addLayer("menustage", "stage");
    runStep(Step::MenuScreens);

    for (const char* panel : kPanels) context().addLayer(panel, "stage");
    runStep(Step::Panels);

    context().addLayer("versionstage", "stage");
    runStep(Step::Version);
}

void SceneBuilder::runStep(Step step) {
    const bool panels = step == Step::Panels || step == Step::Version;
    for (const Layout& layout : layouts_.at(static_cast<std::size_t>(step))) {
        // Runs before each unit of the last two steps; a layer filled by two units is simply
        // hidden twice.
        if (panels) hide(layout.layer);
        layout.build(context(), layout.layer);
    }
    buildStage += 1;
}

// value() throws std::bad_optional_access when no build is running, so runStep() and hide() work
// only inside buildScene().
const BuildContext& SceneBuilder::context() const { return context_.value(); }

void SceneBuilder::hide(const std::string& layer) const { context().sparr().at(layer).setVisible(false); }

}  // namespace game
