#pragma once

namespace game {

// The book screen (Sysinfo slot 25).
class BookScreen {};  // built with the book screen

}  // namespace game
