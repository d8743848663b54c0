/*
 * Checks that the player is told of a failed save once, and again only after a save has worked in
 * between. The game runs on a disk that the test can fill and empty at will; saves are made
 * directly or in the background, and the notices are counted as pictures in the display tree.
 * Since a notice leaves by itself, each stage of a test lets the old one pass before counting
 * anew.
 */
#include "tables/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "platform/store/PosixFileSystem.h"
#include "platform/store/Store.h"
#include "support/RunningGame.h"
#include "tables/SystemCore.h"

namespace game::test {
namespace {

// The real disk, which can fill up: every write then fails, as on a full disk.
class FillingDisk : public platform::PosixFileSystem {
public:
    // Atomic, so that the test can switch it while a background save may be reading it.
    std::atomic<bool> full{false};
    void write(Handle handle, const std::string& bytes) override {
        // Thrown before the real write, so none of these bytes reach the file.
        if (full) throw platform::FileSystemError("no space left on the device");
        PosixFileSystem::write(handle, bytes);
    }
};

// Counts the object itself, then goes down through its children if it is a container; the
// comparison gives 1 or 0.
int picturesOf(const platform::DisplayObject& object, const std::string& texture) {
    int count = object.textureName() == texture;
    if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
        for (const auto& child : container->children()) count += picturesOf(*child, texture);
    }
    return count;
}

class SaveFailureNoticeTest : public RunningGame {
protected:
    void SetUp() override {
        // Set before the base set-up, which boots on what `media` holds.
        media.files = disk;
        RunningGame::SetUp();
    }
    int notices() { return picturesOf(*root(), SaveFailureNotice::kMessage); }
    // A message's whole life, and a frame; the next one is a new picture.
    void letTheMessagePass() {
        frames(static_cast<int>(SystemCore::kMessageFrames + SystemCore::kMessageFadeFrames) + 1);
    }

    const std::shared_ptr<FillingDisk> disk = std::make_shared<FillingDisk>();
};

TEST_F(SaveFailureNoticeTest, AFullDiskIsToldOnceUntilASaveReachesTheDiskAgain) {
    boot();
    ASSERT_EQ(notices(), 0);
    disk->full = true;
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(notices(), 1) << "told at the first failed save";
    letTheMessagePass();
    ASSERT_EQ(notices(), 0);
    EXPECT_FALSE(store().flush());
    store().flushInBackground("gamedata", core::Value(1));
    // The store is closed before the count, so that the background save has ended and its failure
    // would already show.
    store().close();
    EXPECT_EQ(notices(), 0) << "once: the player knows already";

    disk->full = false;
    EXPECT_TRUE(store().flush());
    disk->full = true;
    store().flushInBackground("gamedata", core::Value(2));
    store().close();
    EXPECT_EQ(notices(), 1) << "a failure after a save that worked is news again";

    letTheMessagePass();
    disk->full = false;
    store().flushInBackground("gamedata", core::Value(3));  // a kill's save, behind the game
    store().close();
    disk->full = true;
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(notices(), 1) << "a save behind the game that worked counts as well";
}

TEST_F(SaveFailureNoticeTest, AFailureBeforeTheSceneCanShowItIsToldWhenItCan) {
    // Full before the boot, so the first save can fail while there is no scene yet; the notice
    // must wait and still be up after the frames `boot` runs.
    disk->full = true;
    boot();
    EXPECT_EQ(notices(), 1);
}

}  // namespace
}  // namespace game::test
