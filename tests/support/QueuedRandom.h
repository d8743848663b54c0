#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

#include "core/Random.h"

namespace game::test {

// A random source for tests: the draws a test queues, in order, then its fallback for
// every later draw. With no fallback a draw past the queue fails the test, for a case
// that must draw exactly what it queued.
class QueuedRandom : public core::Random {
public:
    explicit QueuedRandom(std::optional<double> fallback = std::nullopt) : fallback_(fallback) {}

    double next() override {
        if (draws.empty()) {
            if (!fallback_) ADD_FAILURE() << "a draw that the case did not queue";
            return fallback_.value_or(0);
        }
        const double u = draws.front();
        draws.pop_front();
        return u;
    }
    // Queues the draws that give each percent roll (1 to 100).
    void rolls(const std::vector<int>& percents) {
        for (int r : percents) draws.push_back((r - 1) / 99.0);
    }

    std::deque<double> draws;

private:
    std::optional<double> fallback_;
};

}  // namespace game::test
