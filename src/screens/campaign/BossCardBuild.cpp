#include "screens/campaign/BossCardBuild.h"

#include <array>
#include <initializer_list>

#include "ui/PanelElements.h"

namespace game {

namespace {

// Two columns of three values, each with its label to the left: HP, defence and
// block points on the left; attack, critical chance and action points on the right.
constexpr int kLabelsLeft = 118, kLabelsRight = 217;
constexpr double kNumbersLeft = 200, kNumbersRight = 299;
constexpr std::array<int, 3> kLabelRows = {37, 55, 73};
constexpr std::array<int, 3> kNumberRows = {42, 60, 78};

// The labels the card is made with; the filler gives icons 2, 3 and 5 theirs.
constexpr std::array<const char*, 6> kLabels = {"info242", "info233", "info233", "info229", "info236", "info236"};

}  // namespace

void BossCardBuild::build(const BuildContext& context, const std::string& key, const std::string& parent, int line) {
    context.addLayer(key, parent, BuildContext::Start::Hidden);
    const PanelElements card(context, key, line);
    card.pictures(std::initializer_list<PanelPicture>{
        {key + "type", "mob001", 40, 39},
        {key + "name", "mob100n", 23, 75},
    });
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const bool left = i < 3;
        card.picture({key + "icon" + std::to_string(i), kLabels[i], left ? kLabelsLeft : kLabelsRight,
                      kLabelRows[i % 3]});
    }
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const bool left = i < 3;
        card.number({key + "num" + std::to_string(i), left ? kNumbersLeft : kNumbersRight, kNumberRows[i % 3]});
    }
}

}  // namespace game
