#pragma once

#include <string>
#include <vector>

#include "core/Value.h"

namespace game {

class BigInt;
class DataManager;

// Saved player data comes from outside: a file a player, a crash or a full disk may
// have changed. This check goes through it entry by entry before anything uses or
// copies it, against the layout of PlayerDataLayout and the base tables' maxima:
//
// - a value of the wrong form (a text, an object, a plain number where an encoded
//   one belongs) gets the value a new game has there, or the marker where only
//   presence counts, so nothing owned is lost;
// - a number out of its range (a level below 0 or past its track's maximum, a
//   negative currency, a star count of 7, a fraction) is cut into the range;
// - a sub-array longer than its layout is cut to it; a per-level list that is too
//   short is filled with new-game values;
// - data of the wrong outer shape (no array of twelve lists) cannot be mended, and
//   neither can data that needs more than kMostMends changes: that is a damaged file,
//   not a stray value, and cutting it into range would make up progress (every floor
//   three-starred) rather than keep it.
//
// Entries that the upgrade of old saves creates when they are absent stay absent.
// Each change is one line in `problems` (a list cut or filled is one change).
class PlayerDataCheck {
public:
    enum class Verdict { Sound, Mended, Unusable };

    struct Result {
        Verdict verdict = Verdict::Unusable;
        core::Value data;                   // a mended copy, sharing nothing; undefined when unusable
        std::vector<std::string> problems;  // one line for each thing mended, or why it is unusable
    };

    // Greatest currency and item count: well within what a double holds exactly and
    // what the number widgets show.
    static constexpr double kMaxCurrency = 999'999'999;
    static constexpr double kMaxItemCount = 99'999;
    static constexpr double kMaxChallengeResult = 999'999;
    // The most changes a copy may need and still be mended.
    static constexpr std::size_t kMostMends = 5;

    // The base tables must be loaded: the skill maxima and start levels come from them.
    PlayerDataCheck(const DataManager& tables, const BigInt& codec);

    Result check(const core::Value& playdata) const;
    // Shorthand: data that needs nothing mended.
    bool isSound(const core::Value& playdata) const { return check(playdata).verdict == Verdict::Sound; }

private:
    class Pass;

    const DataManager& tables_;
    const BigInt& codec_;
};

}  // namespace game
