/*
 * Gives the layout tests one shared table of rules, built on first use and searched by layer name.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/LayoutCheck.h"

namespace game::test {

// What each screen's layout promises, for the checker.
inline const std::vector<LayoutRules>& screenLayoutRules() {
    static const std::vector<LayoutRules> rules = {
#include "ui/ScreenLayoutRules.inc"
    };
    return rules;
}

inline const LayoutRules& layoutRulesOf(const std::string& layer) {
    for (const LayoutRules& rules : screenLayoutRules()) {
        if (rules.layer == layer) return rules;
    }
    ADD_FAILURE() << "no layout rules for " << layer;
    // Static, so the returned reference stays valid after the call; the test has already failed.
    static const LayoutRules none;
    return none;
}

}  // namespace game::test
