/*
 * Checks loaded player data entry by entry and builds a mended copy, leaving the input as it was.
 * Each check runs in a Pass of its own, which first tests the outer shape, then sends every
 * sub-array to a method for its kind of list; those hand single entries to plain, encoded or
 * marker. Whatever has to be changed adds a line to the pass's shared list of problems. At the end
 * the length of that list decides the outcome: none means sound, a limited number means mended,
 * and more means that no data is returned.
 */
#include "data/PlayerDataCheck.h"

#include <cmath>

#include "basedata/RuleConstants.h"
#include "core/SafeText.h"
#include "core/ValueJson.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "data/PlayerDataLayout.h"

namespace game {

using core::Value;
using L = PlayerDataLayout;

namespace {

// Both ends are allowed values. They should be whole, since cut can return either of them as its
// result.
struct Range {
    double low;
    double high;
};

constexpr std::size_t kShownBytes = 60;  // of a bad value, in its line

std::string shown(const Value& value) {
    // ValueJson::write throws for a top-level undefined, so it is answered before the call.
    if (value.isUndefined()) return "nothing";
    return core::SafeText::of(core::ValueJson::write(value).text, kShownBytes);
}

std::string number(double value) {
    // ValueJson would write NaN as null, which would hide what the value was.
    if (std::isnan(value)) return "NaN";
    // Whole numbers are printed as integers, 12 rather than the 12.0 that ValueJson gives a real.
    // The size limit keeps the cast within the range of long long.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    return core::ValueJson::write(Value(value)).text;
}

}  // namespace

// One run of the check: the mended copy is built entry by entry beside the notes.
class PlayerDataCheck::Pass {
public:
    // Holds references only, so the tables and the codec must outlive the pass. A pass serves one
    // run, as its notes pile up in problems_.
    Pass(const DataManager& tables, const BigInt& codec) : tables_(tables), codec_(codec) {}

    Result run(const Value& playdata) {
        Result result;
        // On a bad shape the result goes back with the reason in it, and its data and verdict as
        // they were initialised.
        if (!hasOuterShape(playdata, result.problems)) return result;
        // After the shape test this is 11 or 12. With 11 the loop below ends early and the last
        // list stays missing, for the upgrade to make.
        const std::size_t kept = std::min<std::size_t>(playdata.length(), L::subArrays);
        if (playdata.length() > kept) note("playdata", "has " + std::to_string(playdata.length()) + " lists; cut to 12");
        Value data = Value::array();
        // Lists are pushed in index order, so that each lands at its own sub-array number.
        data.push(scalars(playdata.get(L::scalars)));
        for (int sub = L::storyStates; sub < static_cast<int>(kept); ++sub) data.push(subArray(sub, playdata.get(sub)));
        result.problems = std::move(problems_);
        // Exactly kMostMends problems are still mended. Beyond that the return comes before data
        // and verdict are set, so the half-trusted copy is dropped, and the summary goes in front
        // of the single notes.
        if (result.problems.size() > kMostMends) {
            result.problems.insert(result.problems.begin(),
                                   "playdata: " + std::to_string(result.problems.size()) +
                                       " entries would need mending; the file is damaged, not mended");
            return result;
        }
        result.data = data;
        result.verdict = result.problems.empty() ? Verdict::Sound : Verdict::Mended;
        return result;
    }

private:
    // An array of sub-arrays 0 to 10, with 11 a list or missing (the upgrade makes it).
    static bool hasOuterShape(const Value& playdata, std::vector<std::string>& why) {
        if (!playdata.isArray()) {
            why.push_back("playdata: " + shown(playdata) + " is no list of twelve lists");
            return false;
        }
        // Stops at the first list that fails, so a bad shape yields one reason only.
        for (int sub = 0; sub < static_cast<int>(L::subArrays); ++sub) {
            const Value entry = playdata.get(sub);
            if (entry.isArray() || (sub == L::challengePrizes && !entry.isPresent())) continue;
            why.push_back("playdata[" + std::to_string(sub) + "]: " + shown(entry) + " is no list");
            return false;
        }
        return true;
    }

    void note(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    // The path that starts a note: at(3, 7) gives "playdata[3][7]".
    static std::string at(int sub, std::size_t entry) {
        return "playdata[" + std::to_string(sub) + "][" + std::to_string(entry) + "]";
    }

    // The number cut into the range and made whole; notes what it was.
    double cut(double value, Range range, const std::string& where) {
        // NaN has to be replaced first, because it compares false with both limits and would pass
        // through. With the range 0 to 3, 2.7 becomes 2, -1 becomes 0, 9 becomes 3 and NaN becomes
        // 0.
        double mended = std::isnan(value) ? range.low : std::trunc(value);
        if (mended < range.low) mended = range.low;
        if (mended > range.high) mended = range.high;
        // NaN differs from every number, so its replacement is noted here too.
        if (mended != value) note(where, number(value) + " is outside " + number(range.low) + " to " +
                                             number(range.high) + " or not whole; cut to " + number(mended));
        return mended;
    }

    // Used where the value is of the wrong kind, so that nothing of it can be kept; a number
    // merely out of range goes through cut instead.
    Value wrongForm(const Value& value, Value replacement, const std::string& where, const char* belongs) {
        note(where, shown(value) + " where " + belongs + " belongs; set to " + shown(replacement));
        return replacement;
    }

    // A plain whole number in the range.
    Value plain(const Value& value, Range range, int fallback, const std::string& where) {
        // Numeric text is not converted: "2" counts as a wrong form and gives the fallback.
        if (!value.isNumber()) return wrongForm(value, Value(fallback), where, "a number");
        // The cast relies on cut, which returns neither NaN nor anything outside the range.
        return Value(static_cast<std::int64_t>(cut(value.toNumber(), range, where)));
    }

    // An encoded number in the range; `plainToo` where the game itself saves a plain one.
    Value encoded(const Value& value, Range range, const Value& fallback, const std::string& where,
                  bool plainToo = false) {
        // The value is decoded, cut and encoded anew: with the range 0 to 3, an encoded 5 comes
        // out as an encoded 3 with a note. An array that does not decode falls through to
        // wrongForm.
        if (codec_.isEncoded(value)) return codec_.TakeButton(cut(codec_.ButtontoUse(value), range, where));
        // Must stand before the general number case, which would note and encode a plain number
        // that is allowed here.
        if (value.isNumber() && plainToo) return Value(static_cast<std::int64_t>(cut(value.toNumber(), range, where)));
        if (value.isNumber()) {
            // This note is about the form only. If the number is also out of range, cut adds a
            // second one, and both count towards kMostMends.
            note(where, shown(value) + " is a plain number where an encoded one belongs; encoded");
            return codec_.TakeButton(cut(value.toNumber(), range, where));
        }
        // Callers reuse one fallback for many entries or pass one from the base tables, so each
        // entry gets its own copy.
        return wrongForm(value, fallback.deepCopy(), where, "an encoded number");
    }

    // Only presence counts: absent stays absent, any number stays, anything else is the marker.
    Value marker(const Value& value, int markerValue, const std::string& where) {
        // Numbers are not cut to a range here, since their size carries no meaning.
        if (!value.isPresent() || value.isNumber() || codec_.isEncoded(value)) return value.deepCopy();
        return wrongForm(value, codec_.TakeButton(markerValue), where, "a marker");
    }

    // Notes a list longer than its layout; the callers copy no more than `longest`.
    void bounded(const Value& list, int sub, std::size_t longest) {
        // Only reports; the cutting happens in the callers' loops, which must use the same limit.
        if (list.length() <= longest) return;
        note("playdata[" + std::to_string(sub) + "]",
             "has " + std::to_string(list.length()) + " entries; cut to " + std::to_string(longest));
    }

    // Notes a list too long or too short for its `count` entries; the callers fill the
    // entries past its end with new-game values, which `isPast` tells them.
    void fitted(const Value& list, int sub, std::size_t count) {
        // A list can be too long or too short but not both, so at most one note comes from here.
        bounded(list, sub, count);
        if (list.length() >= count) return;
        note("playdata[" + std::to_string(sub) + "]", "has " + std::to_string(list.length()) +
                                                          " entries; filled to " + std::to_string(count) +
                                                          " with new-game values");
    }
    // Tells the missing tail from a hole inside the list. A list of 28 where 30 belong gets one
    // note from fitted and two silent fills, while a hole within its length goes through the entry
    // check and is noted by itself.
    static bool isPast(const Value& list, std::size_t entry) { return entry >= list.length(); }

    Value scalars(const Value& list) {
        bounded(list, L::scalars, L::scalarCount);
        Value out = Value::array();
        // Ends at the list's own length, so scalars an older save lacks stay absent instead of
        // turning into zeros.
        for (int e = 0; e < L::scalarCount && static_cast<std::size_t>(e) < list.length(); ++e) {
            out.set(e, scalar(e, list.get(e)));
        }
        return out;
    }

    // The upgrade creates entries 2 to 7 when they are absent; 0 and 1 every save has.
    Value scalar(int entry, const Value& value) {
        const std::string where = at(L::scalars, entry);
        const Value zero = codec_.TakeButton(0);
        // Runs before the switch, where an absent value would be noted as a wrong form. It relies
        // on the two entries that must be present being the lowest, up to storyPosition.
        if (!value.isPresent() && entry > L::storyPosition) return value.deepCopy();
        switch (entry) {
            case L::firstCurrency: return encoded(value, {0, kMaxCurrency}, zero, where);
            case L::storyPosition:
            case L::encounterPosition:
            case L::challengePosition: return plain(value, {0, L::levels - 1}, 0, where);
            case L::storyPageLimit:
                return encoded(value, {0, L::storyPages - 1}, codec_.TakeButton(rule::storyPageLimit), where);
            case L::encounterPageLimit:
                return encoded(value, {0, L::encounterPages - 1}, codec_.TakeButton(rule::newEncounterPageLimit), where);
            // The one scalar that may be stored plain as well as encoded; a plain one is cut to
            // the same cap and stays plain.
            case L::secondCurrency: return encoded(value, {0, kMaxCurrency}, zero, where, true);
            // The remaining entries have no range here: any number is kept as it is.
            default: return value.isNumber() ? value.deepCopy() : wrongForm(value, Value(0), where, "a number");
        }
    }

    Value subArray(int sub, const Value& list) {
        switch (sub) {
            // The last two arguments are the allowed range and the value for a missing or
            // malformed entry.
            case L::storyStates: return levelList(sub, list, {-1, 3}, -1);
            case L::storyTiers:
            case L::encounterTiers: return levelList(sub, list, {0, 2}, 0);
            case L::encounterStars: return levelList(sub, list, {0, 3}, 0);
            case L::challengeBest: return levelList(sub, list, {0, kMaxChallengeResult}, 0);
            // The unit count comes from the loaded names, and the level limits from the matching
            // skill table.
            case L::bosses: return units(sub, list, tables_.bossNames.length(), tables_.bossSkillMax, tables_.bossSkillStart);
            case L::monsters: return units(sub, list, tables_.mobNames.length(), tables_.mobSkillMax, tables_.mobSkillStart);
            case L::relicLevels: return relics(list);
            case L::buildings: return markers(sub, list, tables_.buildNames.length(), rule::buildingUnlockMarker);
            case L::shop: return shop(list);
            // Only challengePrizes gets here. When absent it is passed on untouched, because
            // markers would turn it into an empty list.
            default: return list.isPresent() ? markers(sub, list, L::levels, rule::pivotValue) : list;
        }
    }

    // Thirty plain numbers; missing ones get their new-game value (story floor 0 is open).
    Value levelList(int sub, const Value& list, Range range, int fallback) {
        fitted(list, sub, L::levels);
        Value out = Value::array();
        for (std::size_t i = 0; i < static_cast<std::size_t>(L::levels); ++i) {
            // The start value serves both a missing entry and one of the wrong form: text in story
            // state 0 becomes 0, in story state 5 it becomes -1.
            const int start = sub == L::storyStates && i == 0 ? 0 : fallback;
            out.set(i, isPast(list, i) ? Value(start) : plain(list.get(i), range, start, at(sub, i)));
        }
        return out;
    }

    // Absent = not owned; an owned unit has four levels, each within its track.
    Value units(int sub, const Value& list, std::size_t count, const Value& maxima, const Value& starts) {
        bounded(list, sub, count);
        Value out = Value::array();
        for (std::size_t u = 0; u < count && u < list.length(); ++u) {
            const Value levels = list.get(u);
            const std::string where = at(sub, u);
            if (!levels.isPresent()) {
                // Units past the end of the list are not filled in, as absence already says that
                // they are not owned.
                out.set(u, levels.deepCopy());
            } else if (!levels.isArray() || levels.length() != static_cast<std::size_t>(L::skillTracks)) {
                // With three or five levels it is unclear which track each belongs to, so the
                // whole set is replaced by the unit's start levels.
                out.set(u, wrongForm(levels, starts.get(u).deepCopy(), where, "four skill levels"));
            } else {
                Value mended = Value::array();
                for (int t = 0; t < L::skillTracks; ++t) {
                    // The limit differs by unit and track and is stored encoded: if it decodes to
                    // 10, a level of 12 is cut to 10.
                    const Range range{0, codec_.ButtontoUse(maxima.get(u).get(t))};
                    mended.set(t, encoded(levels.get(t), range, starts.get(u).get(t), where + "[" + std::to_string(t) + "]"));
                }
                out.set(u, mended);
            }
        }
        return out;
    }

    Value relics(const Value& list) {
        fitted(list, L::relicLevels, L::relics);
        Value out = Value::array();
        // Serves both the relics past the end of the list and those of the wrong form.
        const Value start = codec_.TakeButton(rule::relicStartLevel);
        for (std::size_t r = 0; r < static_cast<std::size_t>(L::relics); ++r) {
            // relicMaxLevels needs an entry for each of the L::relics relics, in the same order.
            const Range range{0, static_cast<double>(rule::relicMaxLevels[r])};
            out.set(r, isPast(list, r) ? start.deepCopy() : encoded(list.get(r), range, start, at(L::relicLevels, r)));
        }
        return out;
    }

    Value markers(int sub, const Value& list, std::size_t count, int markerValue) {
        bounded(list, sub, count);
        Value out = Value::array();
        // Stops at the shorter of layout and list, so a short list stays short without a note.
        for (std::size_t i = 0; i < count && i < list.length(); ++i) out.set(i, marker(list.get(i), markerValue, at(sub, i)));
        return out;
    }

    // Five item counts, then the sold-out marks of the other slots.
    Value shop(const Value& list) {
        bounded(list, L::shop, L::shopSlots);
        // The test is needed because fitted also reports long lists: a shop with sold-out marks
        // would otherwise be noted as cut to itemKinds.
        if (list.length() < static_cast<std::size_t>(L::itemKinds)) fitted(list, L::shop, L::itemKinds);
        Value out = Value::array();
        const Value zero = codec_.TakeButton(0);
        for (std::size_t i = 0; i < static_cast<std::size_t>(L::shopSlots); ++i) {
            if (i < static_cast<std::size_t>(L::itemKinds)) {
                out.set(i, isPast(list, i) ? zero.deepCopy() : encoded(list.get(i), {0, kMaxItemCount}, zero, at(L::shop, i)));
            } else if (i < list.length()) {
                out.set(i, marker(list.get(i), rule::soldOutMarker, at(L::shop, i)));
            }
        }
        return out;
    }

    const DataManager& tables_;
    const BigInt& codec_;
    std::vector<std::string> problems_;
};

PlayerDataCheck::PlayerDataCheck(const DataManager& tables, const BigInt& codec) : tables_(tables), codec_(codec) {}

// The base tables must be loaded before this call: with empty name lists, the boss, monster and
// building lists would be cut to nothing.
PlayerDataCheck::Result PlayerDataCheck::check(const Value& playdata) const { return Pass(tables_, codec_).run(playdata); }

}  // namespace game
