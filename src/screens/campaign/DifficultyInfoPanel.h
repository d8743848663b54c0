#pragma once

namespace game {

// The boss card of the two difficulty screens; the menu flow holds the one
// instance. Built with the difficulty screens.
class DifficultyInfoPanel {};

}  // namespace game
