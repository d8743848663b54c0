/*
 * Checks that placeholder pictures painted on worker threads match those painted on the calling
 * thread, and that sizes, lifetimes and reports hold while that work is still going on. The
 * fixture writes small size, text and look tables to a scratch folder and builds a TextureSource
 * on them with a chosen number of painters. A rasterizer with a gate can hold painters back at
 * their first text, so that a test can look at a texture before its pixels can exist. A test that
 * uses it must release the gate before it reads pixels.
 */
#include "platform/texture/PlaceholderPainters.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/texture/BitmapTextRasterizer.h"
#include "platform/texture/PixelPainter.h"
#include "platform/texture/TextureSource.h"
#include "support/TempFolder.h"

using platform::AssetFolder;
using platform::BitmapTextRasterizer;
using platform::PlaceholderPainters;
using platform::TextRasterizer;
using platform::TextStyle;
using platform::TextureSource;

namespace {

// The bitmap face, but the rasterizers it shares out draw only once the gate opens
// and report from their own thread every text they draw.
class GatedRasterizer : public BitmapTextRasterizer {
public:
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        // The predicate covers a wake without a notify as well as a gate released before anyone
        // came, where the wait returns at once.
        void pass() {
            std::unique_lock lock(mutex);
            opened.wait(lock, [this] { return open; });
        }
        void release() {
            {
                // The flag changes under the mutex, so that no waiter can find it false and then
                // miss the notify.
                std::lock_guard lock(mutex);
                open = true;
            }
            opened.notify_all();
        }
    };

    // The sink also tells two kinds apart: made without one, as the tests do, a rasterizer neither
    // waits at the gate nor reports.
    explicit GatedRasterizer(std::shared_ptr<Gate> gate, core::ErrorSink report = {})
        : gate_(std::move(gate)), report_(std::move(report)) {}

    platform::TextBlock layOut(const std::string& utf8, const TextStyle& style, int wrapWidth) override {
        if (report_) {
            gate_->pass();
            report_("drew " + utf8);
        }
        return BitmapTextRasterizer::layOut(utf8, style, wrapWidth);
    }
    // The new rasterizer shares the gate, so a single release() lets all the painters of a source
    // through.
    std::unique_ptr<TextRasterizer> another(core::ErrorSink report) const override {
        return std::make_unique<GatedRasterizer>(gate_, std::move(report));
    }

private:
    std::shared_ptr<Gate> gate_;
    core::ErrorSink report_;
};

class PlaceholderPaintersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(scratch.path() / "text");
        std::ofstream(scratch.path() / "sizes") << "* 40 30\nimage029 200 120\ninfo215 90 60\n";
        std::ofstream(scratch.path() / "text" / "eng") << "info215\tNot enough gold\nmob014n\tFire Caster\n";
        std::ofstream(scratch.path() / "looks") << "mob* round 2F66C8 F n\nmap2* tile 3E8A4C G\n";
    }

    TextureSource source(std::shared_ptr<TextRasterizer> text, int painters) {
        return TextureSource(AssetFolder(scratch.path()), "eng", std::move(text), nullptr,
                             [this](const std::string& message) {
                                 // Both lists grow together and neither has a lock, which relies
                                 // on the sink being called on the thread that owns the source.
                                 reports.push_back(message);
                                 reportedOn.push_back(std::this_thread::get_id());
                             },
                             painters);
    }

    TempFolder scratch;
    std::vector<std::string> reports;
    std::vector<std::thread::id> reportedOn;
};

}  // namespace

TEST(PlaceholderPaintersThreads, OneCoreIsLeftToTheGame) {
    // One core is kept back, with a floor of 1 and a cap of 4: 3 cores give 2 threads, 16 give 4.
    // Zero is what hardware_concurrency() returns when it cannot tell.
    const std::pair<unsigned, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 4}, {16, 4}};
    for (const auto& [cores, threads] : cases) EXPECT_EQ(PlaceholderPainters::threadsFor(cores), threads) << cores;
}

TEST(PlaceholderPaintersThreads, NoneForTextThatCannotBeSharedOut) {
    class Unshared : public TextRasterizer {
        platform::TextBlock layOut(const std::string&, const TextStyle&, int) override { return {}; }
    };
    EXPECT_EQ(PlaceholderPainters::make(Unshared(), 4), nullptr);
    EXPECT_EQ(PlaceholderPainters::make(BitmapTextRasterizer(), 0), nullptr);
    EXPECT_NE(PlaceholderPainters::make(BitmapTextRasterizer(), 2), nullptr);
}

// A picture has its size before it is painted, so a scene can be laid out
// while its words are still being drawn.
TEST_F(PlaceholderPaintersTest, APictureHasItsSizeBeforeItsPixels) {
    auto gate = std::make_shared<GatedRasterizer::Gate>();
    TextureSource textures = source(std::make_shared<GatedRasterizer>(gate), 2);
    auto words = textures.getTexture("info215");
    auto frame = textures.getTexture("image029");
    EXPECT_EQ(words->width(), 90);
    EXPECT_EQ(words->height(), 60);
    EXPECT_EQ(frame->width(), 200);
    EXPECT_EQ(frame->height(), 120);
    // The sizes above were read with the gate shut. It has to open before pixels(), which cannot
    // be complete until the words are laid out.
    gate->release();
    EXPECT_EQ(words->pixels().width, 90);
    EXPECT_EQ(frame->pixels().height, 120);
    EXPECT_TRUE(platform::PixelPainter::inkExtent(words->pixels()));
}

TEST_F(PlaceholderPaintersTest, PicturesPaintedOnThreadsAreThosePaintedHere) {
    const std::string names[] = {"info215", "image029", "num7r", "numxw", "button103", "image237", "mob014", "map203"};
    TextureSource here = source(nullptr, 0);
    TextureSource threads = source(nullptr, 3);
    // The whole list is asked for before any of it is read, so that several pictures can be in
    // work at once; the loop below gets them again by name.
    for (const std::string& name : names) threads.getTexture(name);
    for (const std::string& name : names) {
        const auto& painted = threads.getTexture(name)->pixels();
        const auto& expected = here.getTexture(name)->pixels();
        EXPECT_EQ(painted.width, expected.width) << name;
        EXPECT_EQ(painted.rgba, expected.rgba) << name;
    }
}

// Textures outlive their source in the pictures that show them: a source that goes
// paints what it was asked for first.
TEST_F(PlaceholderPaintersTest, ASourceThatGoesLeavesItsPicturesPainted) {
    std::vector<std::shared_ptr<const platform::Texture>> held;
    {
        TextureSource textures = source(nullptr, 2);
        // Forty pictures for two threads make it likely that some are still waiting when the
        // source is destroyed at the end of this block.
        for (int i = 0; i < 40; ++i) held.push_back(textures.getTexture("mob" + std::to_string(100 + i)));
    }
    for (const auto& texture : held) {
        EXPECT_EQ(texture->pixels().width, 40) << texture->name();
        EXPECT_TRUE(platform::PixelPainter::inkExtent(texture->pixels())) << texture->name();
    }
}

TEST_F(PlaceholderPaintersTest, WhatThePaintersReportIsDeliveredOnTheOwnersThread) {
    auto gate = std::make_shared<GatedRasterizer::Gate>();
    gate->release();
    TextureSource textures = source(std::make_shared<GatedRasterizer>(gate), 2);
    textures.getTexture("info215");
    textures.finishPainting();
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(std::find(reports.begin(), reports.end(), "drew Not enough gold"), reports.end());
    for (const std::thread::id& thread : reportedOn) EXPECT_EQ(thread, std::this_thread::get_id());
}
