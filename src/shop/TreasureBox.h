#pragma once

namespace game {

// The treasure box (Sysinfo slot 27).
class TreasureBox {};  // built with the treasure box

}  // namespace game
