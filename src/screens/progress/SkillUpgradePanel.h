#pragma once

namespace game {

// The panel that shows a monster's or a boss's four skill tracks and sells their
// levels; the menu flow holds the one instance. Built with the skill-upgrade panel.
class SkillUpgradePanel {};

}  // namespace game
