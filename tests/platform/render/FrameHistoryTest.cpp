/*
 * Checks when a frame counts as different from the one before it, which decides whether it has to
 * be drawn. The helper frame() runs the needed order, begin(), add() for each quad, then
 * changed(), and the frame it passes in becomes the base for the next comparison. The history
 * lives through a whole test, so the order of the frame() calls matters.
 */
#include "platform/render/FrameHistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using platform::FrameHistory;
using platform::Pixels;
using platform::Quad;
using platform::Texture;

namespace {

std::shared_ptr<const Texture> picture(const char* name) {
    return std::make_shared<const Texture>(name, std::make_shared<const Pixels>(4, 4));
}

class FrameHistoryTest : public ::testing::Test {
protected:
    bool frame(const std::vector<Quad>& quads, int width = 540, int height = 960) {
        history.begin(width, height);
        for (const Quad& quad : quads) history.add(quad);
        return history.changed();
    }
    // The quad holds only the texture's address, so the texture must outlive it; the fixture keeps
    // its two textures in members for that.
    static Quad at(const Texture& texture, float x) {
        Quad quad;
        quad.texture = &texture;
        quad.tx = x;
        return quad;
    }

    FrameHistory history;
    std::shared_ptr<const Texture> title = picture("button001");
    std::shared_ptr<const Texture> other = picture("button002");
};

}  // namespace

TEST_F(FrameHistoryTest, OnlyAFrameThatLooksDifferentIsDrawn) {
    const Quad still = at(*title, 10);
    EXPECT_TRUE(frame({still})) << "the first frame is always drawn";
    EXPECT_FALSE(frame({still}));
    EXPECT_FALSE(frame({still}));

    struct Change {
        const char* what;
        std::vector<Quad> quads;
        int width;
    };
    // Each copy differs from the still quad in a single field, so a failing row points to the
    // field that the comparison overlooks.
    Quad faded = still, added = still, turned = still, sharp = still, darkened = still;
    faded.alpha = 0.5f;
    added.blend = platform::BlendMode::Add;
    turned.b = 0.1f;
    sharp.smooth = false;
    darkened.shade = 0.6f;  // a button disabled on a screen that is otherwise still
    const std::vector<Change> changes = {
        {"moved", {at(*title, 11)}, 540},      {"another picture", {at(*other, 10)}, 540},
        {"faded", {faded}, 540},               {"blended", {added}, 540},
        {"turned", {turned}, 540},             {"unsmoothed", {sharp}, 540},
        {"darkened", {darkened}, 540},         {"one more quad", {still, still}, 540},
        {"nothing left", {}, 540},
        {"a resized screen", {still}, 600},
    };
    for (const Change& change : changes) {
        // Restores the base before each row. Without it "faded" would be compared with "another
        // picture" and would pass whether or not alpha is looked at.
        frame({still}, 540);
        EXPECT_TRUE(frame(change.quads, change.width)) << change.what;
    }
    frame({still});
    // Only the latest frame is kept: one quad here, although an earlier row had two.
    EXPECT_EQ(history.quads().size(), 1u);
}

TEST_F(FrameHistoryTest, ANewTextureAtAFreedOnesAddressIsAChange) {
    std::optional<Texture> slot;  // one address for both, as after a free and a new allocation
    slot.emplace("info215", std::make_shared<const Pixels>(4, 4));
    EXPECT_TRUE(frame({at(*slot, 0)}));
    EXPECT_FALSE(frame({at(*slot, 0)}));
    slot.reset();
    slot.emplace("info216", std::make_shared<const Pixels>(4, 4));
    // The quad is equal in every field, address included, so comparing quads alone would miss the
    // change. The first texture is already destroyed and can no longer be asked.
    EXPECT_TRUE(frame({at(*slot, 0)}));
}

TEST_F(FrameHistoryTest, AForgottenFrameIsDrawnAgain) {
    const Quad still = at(*title, 10);
    frame({still});
    history.forget();
    // The same quads count as changed once after forget(), and the frame after that is still
    // again.
    EXPECT_TRUE(frame({still})) << "the window was uncovered";
    EXPECT_FALSE(frame({still}));
}
