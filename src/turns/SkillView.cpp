#include "turns/SkillView.h"

#include "basedata/UnitSlot.h"
#include "board/BoardState.h"
#include "data/DataManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/texture/TextureSource.h"
#include "tables/Img.h"
#include "tables/Sysinfo.h"

namespace game {

void SkillView::showSkillTiles(Img& img, Sysinfo& sysinfo, SpArr&, int skill, int index) {
    skillHideRequested = false;
    const core::Value unit = BoardState::entry(sysinfo, UnitKind::mob, index);
    if (!unit.isArray() || !unit.get(UnitSlot::activeSkills).get(skill).isArray()) return;
    const int site = BoardState::site(sysinfo, unit);
    for (int tile : sysinfo.data->tilesInRange(sysinfo, site, unit.get(UnitSlot::range))) {
        auto& overlay = img.as<platform::Image>("move" + std::to_string(tile));
        overlay.setTexture(sysinfo.textures->getTexture(kReachMark));
        overlay.setVisible(true);
    }
}

}  // namespace game
