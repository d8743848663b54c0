#pragma once

#include <memory>

namespace game {

class ResultScreen;

// The battle flow (Sysinfo slot 8). It holds the result screen from the start, since
// the end of the boot and the title's logo gift hand the progress over through it
// before any battle has been fought.
class BattleFlow {
public:
    BattleFlow();
    ~BattleFlow();

    std::shared_ptr<ResultScreen> resultScreen;
};

}  // namespace game
