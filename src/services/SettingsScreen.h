#pragma once

namespace game {

// The settings screen (Sysinfo slot 9).
class SettingsScreen {};  // built with the settings screen

}  // namespace game
