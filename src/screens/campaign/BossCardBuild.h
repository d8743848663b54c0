#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The boss card of a difficulty screen: picture, name and six battle values. Both
// difficulty screens make theirs with it, each under its own layer key, so one
// filler serves both: every element's key is the card's key followed by "type",
// "name", "icon0".."icon5" or "num0".."num5".
class BossCardBuild {
public:
    // Makes the card layer `key`, hidden, as the last child of `parent`, its elements
    // placed from the screen's reference line `line`.
    static void build(const BuildContext& context, const std::string& key, const std::string& parent, int line);
};

}  // namespace game
