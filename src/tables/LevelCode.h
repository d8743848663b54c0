#pragma once

namespace game {

// A battle's level code: below 1000 a story floor (the floor index), 1000 + i the
// encounter level i, 2000 + i the challenge level i.
class LevelCode {
public:
    enum class Kind { None, Story, Encounter, Challenge };

    static constexpr int encounterBase = 1000;
    static constexpr int challengeBase = 2000;

    explicit constexpr LevelCode(int code) : code_(code) {}

    constexpr Kind kind() const {
        if (code_ < 0) return Kind::None;
        if (code_ < encounterBase) return Kind::Story;
        if (code_ < challengeBase) return Kind::Encounter;
        return Kind::Challenge;
    }
    // The index within its list: the floor, the encounter or the challenge.
    constexpr int index() const {
        switch (kind()) {
            case Kind::Encounter: return code_ - encounterBase;
            case Kind::Challenge: return code_ - challengeBase;
            default: return code_;
        }
    }
    constexpr int code() const { return code_; }

private:
    int code_;
};

}  // namespace game
