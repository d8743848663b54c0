#pragma once

namespace game {

// The list of the player's monsters and bosses; the menu flow holds the one
// instance. Built with the unit list screen.
class UnitListScreen {};

}  // namespace game
