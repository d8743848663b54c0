#include "boot/PlayerDataBackup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "boot/ErrorReporter.h"
#include "core/ValueJson.h"
#include "platform/store/StoreRegistry.h"
#include "support/TempFolder.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using core::Value;

Value twelveLists() {
    Value data = Value::array();
    for (int i = 0; i < 12; ++i) data.push(Value::array({i}));
    return data;
}

TEST(PlayerDataUsability, TakesWhatTheUpgradeAndTheDerivationsCanWorkOn) {
    Value withoutPrizes = twelveLists();
    withoutPrizes.setLength(11);
    Value nullPrizes = twelveLists();
    nullPrizes.set(11, Value::null());
    Value numberMonsters = twelveLists();
    numberMonsters.set(5, 3);
    Value noFirst = twelveLists();
    noFirst.set(0, Value::null());
    const std::pair<const char*, Value> cases[] = {
        {"absent", Value()},         {"null", Value::null()},   {"a number", 5},
        {"a text", "[[]]"},          {"empty", Value::array()}, {"one list", core::ValueJson::read("[[1]]")},
        {"monsters a number", numberMonsters}, {"no first entry", noFirst},
    };
    for (const auto& [label, value] : cases) EXPECT_FALSE(PlayerDataBackup::isUsable(value)) << label;
    EXPECT_TRUE(PlayerDataBackup::isUsable(twelveLists()));
    EXPECT_TRUE(PlayerDataBackup::isUsable(withoutPrizes)) << "the upgrade makes sub-array 11";
    EXPECT_TRUE(PlayerDataBackup::isUsable(nullPrizes));
}

class PlayerDataBackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        stores = std::make_unique<platform::StoreRegistry>(folder.string(), [](const std::string&) {});
        main = &stores->open("Umbrafoldsysinfo");
        copy = &stores->open("Umbrafoldsysinfo2");
        backup = std::make_unique<PlayerDataBackup>(*main, *copy);
    }

    Value backupOnDisk() const {
        platform::StoreRegistry fresh(folder.string(), [](const std::string&) {});
        return fresh.open("Umbrafoldsysinfo2").data().get("playdata");
    }

    TempFolder temp;
    const fs::path folder = temp.path();
    std::unique_ptr<platform::StoreRegistry> stores;
    platform::Store* main = nullptr;
    platform::Store* copy = nullptr;
    std::unique_ptr<PlayerDataBackup> backup;
};

TEST_F(PlayerDataBackupTest, MirrorsEveryChangeAsACopyOfItsOwn) {
    main->data().set("playdata", twelveLists());
    backup->mirror();
    EXPECT_EQ(backupOnDisk(), twelveLists());
    main->data().get("playdata")[1].set(0, 9);
    EXPECT_EQ(copy->data().get("playdata").get(1).get(0), Value(1)) << "shares nothing";
    backup->mirror();
    EXPECT_EQ(backupOnDisk().get(1).get(0), Value(9));
}

TEST_F(PlayerDataBackupTest, NeverMirrorsPlayerDataThatCannotBeUsed) {
    copy->data().set("playdata", twelveLists());
    for (const char* bad : {"[]", "7"}) {
        main->data().set("playdata", core::ValueJson::read(bad));
        backup->mirror();
        EXPECT_EQ(copy->data().get("playdata"), twelveLists()) << bad;
    }
    main->data().set("playdata", Value());
    backup->mirror();
    EXPECT_EQ(copy->data().get("playdata"), twelveLists());
}

TEST_F(PlayerDataBackupTest, AnUnchangedCopyIsNotWrittenAgain) {
    main->data().set("playdata", twelveLists());
    copy->data().set("playdata", twelveLists());
    backup->mirror();
    EXPECT_FALSE(fs::exists(copy->path()));
}

TEST_F(PlayerDataBackupTest, AnUnusableSaveIsKeptAsideAndDroppedWithoutABackup) {
    ErrorReporter errors;
    errors.logFile = (folder / "errors.log").string();
    main->data().set("playdata", core::ValueJson::read("[[1], 2]"));
    ::testing::internal::CaptureStderr();
    backup->restoreIfLost(errors);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("kept as 'playdataunusable'"), std::string::npos);
    EXPECT_FALSE(main->data().get("playdata").isDefined());
    platform::StoreRegistry fresh(folder.string(), [](const std::string&) {});
    EXPECT_EQ(fresh.open("Umbrafoldsysinfo").data().get(PlayerDataBackup::kAsideKey),
              core::ValueJson::read("[[1], 2]"));
}

TEST_F(PlayerDataBackupTest, AMissingSaveWithoutABackupTouchesNothing) {
    ErrorReporter errors;
    main->data().set("gamedata", 1);
    backup->restoreIfLost(errors);
    EXPECT_EQ(main->data().get("gamedata"), Value(1));
    EXPECT_FALSE(fs::exists(main->path()));
}

}  // namespace
}  // namespace game::test
