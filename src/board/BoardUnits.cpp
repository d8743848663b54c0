#include "board/BoardUnits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "basedata/UnitSlot.h"
#include "board/BattleTimer.h"
#include "boot/ErrorReporter.h"
#include "tables/Img.h"
#include "tables/SpArr.h"
#include "tables/Sysinfo.h"
#include "data/BigInt.h"
#include "platform/display/Container.h"
#include "turns/BattleFlow.h"
#include "turns/UnitHooks.h"
#include "ui/ImageFactory.h"

namespace game {

namespace {

constexpr int kTiles = 17 * 21;
constexpr int kShieldPips = 12;

struct KindSites {
    int kind;
    BoardUnits::SiteMap BoardUnits::*sites;
};
// The order of the rebuild: on a tile two kinds may share, each keeps its own map.
constexpr std::array<KindSites, 6> kKindSites{{{0, &BoardUnits::mobSites},
                                               {3, &BoardUnits::buildingSites},
                                               {1, &BoardUnits::heroSites},
                                               {4, &BoardUnits::heroBuildingSites},
                                               {5, &BoardUnits::neutralSites},
                                               {9, &BoardUnits::deadHeroSites}}};

// The unit's record, or undefined while its entry is -1 or a hole, or outside a battle.
core::Value unitRecord(const Sysinfo& sysinfo, int kind, int index) {
    if (!sysinfo.runState.isArray()) return {};
    const core::Value list = sysinfo.runState.get(kind);
    if (!list.isArray()) return {};
    const core::Value entry = list.get(index);
    return entry.isArray() ? entry : core::Value();
}

int whole(const Sysinfo& sysinfo, const core::Value& encoded) {
    return static_cast<int>(std::trunc(sysinfo.codec->ButtontoUse(encoded)));
}

// Runs a redraw of the unit's info bar with the bar unflattened; an error is reported
// and leaves the bar as far as it got.
template <class Redraw>
void redrawBar(SpArr& sparr, Sysinfo& sysinfo, int kind, int index, Redraw redraw) {
    try {
        platform::Container& bar = sparr.at(BoardUnits::kindName(kind) + "infostage" + std::to_string(index));
        bar.unflatten();
        redraw();
        bar.flatten();
    } catch (const std::exception& error) {
        sysinfo.errors->reportError(error.what());
    }
}

bool hasPips(int kind) { return kind == 0 || kind == 1 || kind == 3 || kind == 4; }

}  // namespace

std::string BoardUnits::kindName(int kind) {
    switch (kind) {
        case 0:
            return "mob";
        case 1:
            return "hero";
        case 3:
            return "building";
        case 4:
            return "herobuilding";
        case 5:
            return "neutralbuilding";
        case 9:
            return "deadhero";
        default:
            return "";
    }
}

void BoardUnits::rebuildSites(SpArr& /*sparr*/, Sysinfo& sysinfo, Img& /*img*/) {
    for (const KindSites& entry : kKindSites) {
        SiteMap fresh;
        const core::Value list = sysinfo.runState.get(entry.kind);
        for (std::size_t i = 0; i < list.length(); ++i) {
            const core::Value unit = list.get(i);
            if (unit.isArray()) fresh[static_cast<int>(unit.get(UnitKey::site).asInt())] = static_cast<int>(i);
        }
        this->*entry.sites = std::move(fresh);
    }
}

void BoardUnits::removeUnit(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, double count, int kind,
                            bool /*replaced*/, bool forced, const std::string& unitLayer,
                            const std::string& infoLayer) {
    try {
        const core::Value list = sysinfo.runState.get(kind);
        const core::Value unit = list.get(index);
        if (!unit.isArray())
            throw core::GameError("no unit to remove at " + kindName(kind) + " " + std::to_string(index));
        const int tile = static_cast<int>(unit.get(UnitKey::site).asInt());
        const bool asked = !forced && (kind == 0 || kind == 1);
        if (asked && !sysinfo.battleFlow->unitHooks->allowRemoval(sparr, sysinfo, img, index, tile, kind, count))
            return;
        list.set(index, -1);
        rebuildSites(sparr, sysinfo, img);
        BattleTimer::after(sparr, sysinfo, count, [&sparr, &sysinfo, list, index, kind, unitLayer, infoLayer] {
            list.set(index, core::Value());
            const std::string name = kindName(kind);
            for (const auto& [view, layer] :
                 {std::pair{name + "stage", unitLayer}, std::pair{name + "infostage", infoLayer}}) {
                auto shown = sparr.get(view + std::to_string(index));
                auto parent = sparr.get(layer);
                if (shown && parent && shown->parent() == parent.get()) parent->removeChild(shown.get());
            }
        });
    } catch (const std::exception& error) {
        sysinfo.errors->reportError(error.what());
    }
}

void BoardUnits::showTiles(SpArr& /*sparr*/, Sysinfo& /*sysinfo*/, Img& img, int /*index*/, const std::string& /*kind*/,
                           int /*skill*/) {
    for (int tile = 0; tile < kTiles; ++tile) {
        if (auto overlay = img.get("move" + std::to_string(tile))) overlay->setVisible(false);
    }
}

void BoardUnits::showHpPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind, const core::Value& hp) {
    const core::Value unit = unitRecord(sysinfo, kind, index);
    if (!unit.isArray() || !hasPips(kind)) return;
    redrawBar(sparr, sysinfo, kind, index, [&] {
        const int left = whole(sysinfo, hp == core::Value(-1) ? unit.get(UnitSlot::hp) : hp);
        const int pips = whole(sysinfo, unit.get(UnitSlot::maxHp));
        const std::string stem = kindName(kind) + "hp" + std::to_string(index) + "num";
        for (int p = 0; p < pips; ++p)
            sysinfo.images->setPicture(img, sysinfo, stem + std::to_string(p), p < left ? "icon017" : "icon016");
    });
}

void BoardUnits::showBlockPips(SpArr& sparr, Sysinfo& sysinfo, Img& img, int index, int kind, const core::Value& shield,
                               const core::Value& spare) {
    const core::Value unit = unitRecord(sysinfo, kind, index);
    if (!unit.isArray() || !hasPips(kind)) return;
    redrawBar(sparr, sysinfo, kind, index, [&] {
        const int points = whole(sysinfo, shield == core::Value(-1) ? unit.get(UnitSlot::shield) : shield);
        const int moves = whole(sysinfo, spare == core::Value(-1) ? unit.get(UnitSlot::spareMoves) : spare);
        const std::string stem = kindName(kind) + "block" + std::to_string(index) + "num";
        for (int b = 0; b < kShieldPips; ++b) {
            const std::string pip = stem + std::to_string(b);
            const bool shown = b < points || b < points + moves;
            img.at(pip).setVisible(shown);
            if (shown) sysinfo.images->setPicture(img, sysinfo, pip, b < points ? "icon022" : "icon025");
        }
    });
}

void BoardUnits::refreshHpAfter(SpArr& sparr, Sysinfo& sysinfo, Img& img, double delay, int kind,
                                const core::Value& nowhp, int index) {
    BattleTimer::after(sparr, sysinfo, delay, [this, &sparr, &sysinfo, &img, kind, nowhp, index] {
        showHpPips(sparr, sysinfo, img, index, kind, nowhp);
    });
}

void BoardUnits::refreshBlockAfter(SpArr& sparr, Sysinfo& sysinfo, Img& img, double delay, int kind,
                                   const core::Value& nowhp, int index) {
    BattleTimer::after(sparr, sysinfo, delay, [this, &sparr, &sysinfo, &img, kind, nowhp, index] {
        showBlockPips(sparr, sysinfo, img, index, kind, nowhp);
    });
}

}  // namespace game
