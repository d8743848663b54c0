/*
 * Feeds randomly damaged saves through opening the stores and restoring the newest backup, and
 * checks that each load ends in time with player data that passes the check, or with none. The
 * fixture builds one undamaged text; each round empties the folder, writes damaged copies of that
 * text, loads them and compares the main store with what was written. One generator, seeded once,
 * drives all the edits, so within one build a seed and a count fix the whole sequence, and a
 * failing round is reached again by running those before it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "tables/ErrorReporter.h"
#include "boot/PlayerDataBackup.h"
#include "core/ValueJson.h"
#include "data/DataFixture.h"
#include "data/PlayerDataCheck.h"
#include "support/ErrorReporterGuard.h"
#include "support/ReadText.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using core::Value;

// A bounded count in every run of the suite; UMBRAFOLD_FUZZ_COUNT asks for more
// (and UMBRAFOLD_FUZZ_SEED for another sequence).
std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    // An unset or empty variable gives the fallback. Text that does not begin with a number makes
    // strtoull return 0, so a count of "abc" runs no save at all.
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// Mutated saves: a whole save of the game, changed by a few random edits of the
// kinds a disk, a crash or a curious player makes.
class SaveMutator {
public:
    explicit SaveMutator(std::uint64_t seed) : random_(seed) {}

    std::string mutate(std::string text) {
        // pick(4) gives 0 to 3, so there are one to four edits. The loop stops early on empty text
        // because at() needs a last index, and size() - 1 would wrap around.
        const int edits = 1 + pick(4);
        for (int i = 0; i < edits && !text.empty(); ++i) edit(text);
        return text;
    }

private:
    // The distribution includes both ends, hence n - 1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::size_t at(const std::string& text) { return std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random_); }

    void edit(std::string& text) {
        static const char* const kValues[] = {"-1", "1e18", "-1e308", "4096", "99999999", "\"x\"", "[]", "{}",
                                              "null", "true", "2.5", "[[[[]]]]", "{\"$len\":4096}",
                                              "{\"$len\":10000000}", "\"\\u0000\\u001b\"", "\"\xff\xfe\""};
        const std::size_t where = at(text);
        switch (pick(7)) {
            case 0: text[where] = static_cast<char>(pick(256)); break;
            case 1: text.insert(where, 1, static_cast<char>(pick(256))); break;
            case 2: text.erase(where, 1 + pick(40)); break;
            // A cut at 0 leaves nothing, which ends the loop in mutate().
            case 3: text.resize(where); break;
            // substr() makes its own copy first, so the piece may overlap the place it goes to; it
            // stops by itself at the end of the text.
            case 4: text.insert(where, text.substr(at(text), pick(200))); break;
            case 5: replaceNumber(text, where, kValues[pick(std::size(kValues))]); break;
            default: text.insert(where, kValues[pick(std::size(kValues))]); break;
        }
    }

    // The number at or after `where` becomes another value.
    static void replaceNumber(std::string& text, std::size_t where, const char* value) {
        // The search may begin inside a number or find digits in a quoted text: starting at the 7
        // of 178, "[]" gives 1[]. With no digit or minus left, the text stays as it is.
        const std::size_t start = text.find_first_of("-0123456789", where);
        if (start == std::string::npos) return;
        const std::size_t end = text.find_first_not_of("-+.eE0123456789", start);
        text.replace(start, (end == std::string::npos ? text.size() : end) - start, value);
    }

    std::mt19937_64 random_;
};

class SaveReaderFuzzTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        sysinfo.data->loadBaseData(sysinfo);
        check = std::make_unique<PlayerDataCheck>(*sysinfo.data, codec);
    }

    // A save as the game leaves it: settings, a battle and player data with progress.
    std::string wholeSave() const {
        Value playdata = sysinfo.data->newPlayerData();
        playdata[1].set(0, 3);
        playdata[1].set(1, 2);
        // Copied deeply because a plain copy would share its arrays with the loaded table.
        playdata[5].set(4, sysinfo.data->mobSkillStart.get(4).deepCopy());
        playdata[6].set(2, encode(2));
        Value keys = Value::object({{"chn", "eng"}, {"soundoff", false}, {"t", 1.5}, {"playdata", playdata}});
        // Only entry 2 is set, so entries 0 and 1 are holes and the save also holds the length
        // form, {"$len":3,"2":[1003,1,20]}.
        Value battle = Value::array(3);
        battle.set(2, Value::array({1003, 1, 20}));
        keys.set("gamedata", battle);
        return core::ValueJson::writeStamped(keys, platform::Store::kGenerationName, 7).text;
    }

    std::unique_ptr<PlayerDataCheck> check;
};

TEST_F(SaveReaderFuzzTest, AnyMutatedSaveGivesSoundDataOrAReportWithinABound) {
    const std::uint64_t count = fromEnvironment("UMBRAFOLD_FUZZ_COUNT", 150);
    const std::uint64_t seed = fromEnvironment("UMBRAFOLD_FUZZ_SEED", 20261230);
    constexpr auto kBound = std::chrono::seconds(2);  // per load, with the sanitizers on
    SaveMutator mutator(seed);
    const std::string original = wholeSave();
    for (std::uint64_t run = 0; run < count; ++run) {
        const std::string mutated = mutator.mutate(original);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", save " + std::to_string(run));
        // Emptying the folder keeps one round's files out of the next; the test for errors.log
        // below relies on it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "Umbrafoldsysinfo.json", std::ios::binary) << mutated;
        // Rounds 0, 3, 6 also get a second store and rounds 0, 4, 8 a .bak file, so every twelfth
        // has all three files. Each temporary stream closes at the end of its statement, before
        // the stores open.
        if (run % 3 == 0) std::ofstream(folder / "Umbrafoldsysinfo2.json", std::ios::binary) << mutator.mutate(original);
        if (run % 4 == 0) std::ofstream(folder / "Umbrafoldsysinfo.json.bak", std::ios::binary) << mutator.mutate(original);
        reports.clear();
        const auto errors = std::make_shared<ErrorReporter>();
        errors->logFile = (folder / "errors.log").string();
        const ErrorReporterGuard reporting(errors);

        ::testing::internal::CaptureStderr();
        const auto started = std::chrono::steady_clock::now();
        stores = openStores();
        platform::Store& main = stores->open(kMainStore);
        platform::Store& backupStore = stores->open("Umbrafoldsysinfo2");
        PlayerDataBackup(main, backupStore, *check).restoreNewest();
        const auto took = std::chrono::steady_clock::now() - started;
        ::testing::internal::GetCapturedStderr();

        EXPECT_LT(took, kBound);
        const Value playdata = main.data().get("playdata");
        const bool reported = !reports.empty() || fs::exists(folder / "errors.log");
        if (playdata.isPresent()) {
            EXPECT_TRUE(check->isSound(playdata));
        }
        // Without a report the game goes on with exactly what the file holds.
        if (!reported) {
            Value fileSays;
            // When nothing was reported, the text must at least parse. A save that is no object,
            // or has no playdata, is expected to load as undefined.
            EXPECT_NO_THROW(fileSays = core::ValueJson::readStamped(mutated, platform::Store::kGenerationName).value);
            EXPECT_EQ(playdata, fileSays.isObject() ? fileSays.get("playdata") : Value()) << mutated.substr(0, 200);
        }
    }
}

}  // namespace
}  // namespace game::test
