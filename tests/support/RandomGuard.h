#pragma once

#include "core/Random.h"

namespace game::test {

// Puts a source of the test's own in place of the shared random source while it lives,
// and the shared source back when it goes, also when a failed assertion ends a test.
class RandomGuard {
public:
    explicit RandomGuard(core::Random& source) { core::Random::install(&source); }
    ~RandomGuard() { core::Random::install(nullptr); }
    RandomGuard(const RandomGuard&) = delete;
    RandomGuard& operator=(const RandomGuard&) = delete;
};

}  // namespace game::test
