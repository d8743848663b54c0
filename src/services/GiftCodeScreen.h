#pragma once

namespace game {

// The gift-code screen (Sysinfo slot 26).
class GiftCodeScreen {};  // built with the gift-code screen

}  // namespace game
