#pragma once

namespace game {

// The units on the board (Sysinfo slot 19).
class BoardUnits {};  // built with the board

}  // namespace game
