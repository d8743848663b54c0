#include "turns/PanelInput.h"

#include "board/InfoPanel.h"
#include "tables/Sysinfo.h"
#include "turns/BattleFlow.h"

namespace game {

void PanelInput::handleTap(Img&, Sysinfo& sysinfo, SpArr&, platform::Point, platform::Point, const std::string&) {
    sysinfo.battleFlow->infoPanel->closeRequested = true;
}

}  // namespace game
