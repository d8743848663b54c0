/*
 * Marks the tiles a chosen skill reaches and those it can be cast on, then arms it. Both sets come
 * from SkillCaster, so the rules of reach and target are kept in one place.
 */
#include "turns/SkillView.h"

#include "basedata/UnitSlot.h"
#include "board/BoardState.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/texture/TextureSource.h"
#include "tables/Img.h"
#include "tables/Sysinfo.h"
#include "turns/SkillCaster.h"

namespace game {

namespace {

void mark(Img& img, Sysinfo& sysinfo, int tile, const char* texture) {
    auto& overlay = img.as<platform::Image>("move" + std::to_string(tile));
    overlay.setTexture(sysinfo.textures->getTexture(texture));
    overlay.setVisible(true);
}

}  // namespace

void SkillView::showSkillTiles(Img& img, Sysinfo& sysinfo, SpArr&, int skill, int index) {
    skillHideRequested = false;
    // Disarmed before the checks below, so a missing unit or an unknown skill leaves nothing armed
    // rather than the former choice.
    disarm();
    const core::Value unit = BoardState::entry(sysinfo, UnitKind::mob, index);
    if (!unit.isArray()) return;
    const core::Value listed = unit.get(UnitSlot::activeSkills).get(skill);
    if (!listed.isArray()) return;
    const SkillCaster::Skill* chosen = SkillCaster::inSlot(static_cast<int>(listed.get(1).toInteger()));
    if (!chosen) return;
    for (int tile : SkillCaster::reach(sysinfo, unit, *chosen)) mark(img, sysinfo, tile, kReachMark);
    // Drawn after the reach: a target is also in reach, and the later texture replaces the earlier
    // one.
    for (int tile : SkillCaster::targets(sysinfo, unit, *chosen)) {
        mark(img, sysinfo, tile, SkillCaster::targetMark(*chosen));
    }
    arm({index, skill});
}

}  // namespace game
