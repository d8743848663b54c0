#pragma once

namespace game {

// The units on the board (Sysinfo::board).
class BoardUnits {};  // built with the board

}  // namespace game
