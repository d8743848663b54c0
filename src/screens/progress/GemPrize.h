#pragma once

namespace game {

// How many gems the result screen's box pays. Three amounts: the fixed one, one by a
// challenge's score, and the default one, made of what the battle earned (the battle
// flow's prize basis), the floor's band and the tier.
class GemPrize {
public:
    static int fixed();
    // At least the floor prize, at most the fixed prize, however long the challenge ran.
    static int byScore(double score);
    // The basis held between the floor prize and its cap, then raised by the floor's
    // band (story floors 11 and up) and by the tier; the first floor always pays the
    // floor prize.
    static int byDefault(double prizeBasis, int levelCode, int tier);
};

}  // namespace game
