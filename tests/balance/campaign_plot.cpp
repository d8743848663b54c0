// campaign_plot CSV PNG: draws the chart of a campaign run for docs/balance.md.
#include <exception>
#include <iostream>
#include <stdexcept>

#include "balance/CampaignPlot.h"
#include "platform/texture/FontLocator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: campaign_plot CSV PNG\n";
        return 1;
    }
    try {
        const game::test::CampaignPlot plot(game::test::CampaignPlot::readFile(argv[1]));
        // The game's own Latin face, found where the game finds it.
        const std::string font = platform::FontLocator().locate("", "").latin;
        if (font.empty()) {
            throw std::runtime_error("no DejaVuSans.ttf found: install fonts-dejavu-core or set UMBRAFOLD_FONT_LATIN");
        }
        game::test::CampaignPlot::savePng(plot.draw(font).get(), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "campaign_plot: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
