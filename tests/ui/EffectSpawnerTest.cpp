/*
 * Plays particle bursts on a stage moved one frame at a time and checks the count, place, fade and
 * end of their particles. The random draws come from a queue that gives 0 once it is empty, so
 * each start, speed and delay can be worked out by hand. A burst is only scheduled by its call:
 * its particles are counted on the next frame and join the layer on the one after. That is why
 * many tests advance two frames before they look at a picture.
 */
#include "ui/EffectSpawner.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameError.h"
#include "core/Random.h"
#include "support/QueuedRandom.h"
#include "platform/display/ErrorReporter.h"
#include "platform/display/Image.h"
#include "support/ErrorReporterGuard.h"
#include "support/RandomGuard.h"
#include "ui/UiFixture.h"

namespace game::test {
namespace {


class EffectSpawnerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen(360, 640);
        randomGuard = std::make_unique<RandomGuard>(random);
        reportGuard = std::make_unique<ErrorReporterGuard>(
            [this](const std::string& message) { errors.push_back(message); });
    }

    // Called again by tests that need another size; the effect layer is made after the screen it
    // belongs to.
    void screen(int width, int height) {
        useScreen(width, height);
        layer("effectstage");
    }
    void burst(const Burst& burst) { spawner.texiao(img, sysinfo, sparr, burst); }
    platform::Container& effects() { return sparr.at("effectstage"); }
    // Gives null for a child that is not an image. The returned pointer keeps the particle alive
    // after the layer drops it, so its end can still be checked.
    std::shared_ptr<platform::Image> particle(int index) {
        return std::dynamic_pointer_cast<platform::Image>(effects().childAt(index));
    }

    QueuedRandom random{0};
    EffectSpawner spawner;
    std::vector<std::string> errors;
    // The guards come after the random source and the error list they refer to, and so are
    // destroyed before them.
    std::unique_ptr<RandomGuard> randomGuard;
    std::unique_ptr<ErrorReporterGuard> reportGuard;
};

TEST_F(EffectSpawnerTest, AtMost300ParticlesLiveAcrossBursts) {
    burst({.Rtexture = "image012", .Rnum = 200, .Rtime = 10});
    burst({.Rtexture = "image013", .Rnum = 200, .Rtime = 10});
    frames(1);
    EXPECT_EQ(spawner.snum(), 300) << "the second burst makes 100 and skips 100";
    EXPECT_EQ(effects().numChildren(), 0) << "particles join on their own first frame";
    frames(1);
    EXPECT_EQ(effects().numChildren(), 300);

    burst({.Rtexture = "image014", .Rnum = 5});
    frames(1);
    EXPECT_EQ(spawner.snum(), 300) << "skipped, not queued";

    // Eleven steps from frame 2, gone on frame 13.
    frames(10);
    EXPECT_EQ(spawner.snum(), 0);
    EXPECT_EQ(effects().numChildren(), 0);

    // Only 2 places are left under the limit, so the second burst makes 2 particles and skips 3.
    burst({.Rtexture = "image012", .Rnum = 298, .Rtime = 10});
    burst({.Rtexture = "image013", .Rnum = 5, .Rtime = 10});
    frames(2);
    EXPECT_EQ(spawner.snum(), 300);
    EXPECT_EQ(effects().numChildren(), 300);
}

TEST_F(EffectSpawnerTest, DelaysFollowTheLifeOfAParticle) {
    // Particle 0 draws a delay of 0, particle 1 one of round(0.75 * 4) = 3.
    random.draws = {0, 0, 0, 0.75};
    // With a direction given, a particle takes two draws, the first for its speed and the second
    // for its delay.
    burst({.Rtexture = "image015", .Rnum = 2, .Rtime = 3, .Ntime = 4, .Rr = 0, .Sp = 1});
    frames(1);
    EXPECT_EQ(effects().numChildren(), 0);

    frames(1);  // particle frame 1: the undelayed one joins and steps at once
    ASSERT_EQ(effects().numChildren(), 1);
    auto first = particle(0);
    EXPECT_DOUBLE_EQ(first->x(), 1);
    EXPECT_DOUBLE_EQ(first->alpha(), 1 - 1.0 / 3);

    frames(2);  // particle frame 3: the delayed one joins, unmoved and opaque
    ASSERT_EQ(effects().numChildren(), 2);
    auto second = particle(1);
    EXPECT_DOUBLE_EQ(second->x(), 0);
    EXPECT_DOUBLE_EQ(second->alpha(), 1);
    EXPECT_NEAR(first->alpha(), 0, 1e-12) << "faded out on step Rtime";

    frames(1);  // it fades over its delay and its life: 1/6 a step
    EXPECT_DOUBLE_EQ(second->alpha(), 1 - 1.0 / 6);
    EXPECT_EQ(spawner.snum(), 2) << "the first one takes Rtime + 1 steps";
    frames(1);
    EXPECT_EQ(spawner.snum(), 1);
    // The test's own pointer still holds the picture here, so leaving the layer and being disposed
    // can be told apart from being freed.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(first->isDisposed());

    frames(5);  // Rtime + delay + 1 = 7 steps: faded out on the sixth, ends on the next frame
    EXPECT_NEAR(second->alpha(), 0, 1e-12);
    EXPECT_EQ(second->parent(), &effects());
    frames(1);
    EXPECT_EQ(spawner.snum(), 0);
    EXPECT_EQ(effects().numChildren(), 0);
}

TEST_F(EffectSpawnerTest, ALifeOf0FadesOutOnTheFirstStep) {
    burst({.Rtexture = "image047", .Rtime = 0});
    frames(2);
    ASSERT_EQ(effects().numChildren(), 1);
    // A share of 1 / Rtime a step has no finite value for a life of 0, yet the picture must be
    // fully transparent while it is still on the layer.
    EXPECT_EQ(particle(0)->alpha(), 0);
}

TEST_F(EffectSpawnerTest, ParticlesMoveBySpeedTimesTheScaleSquared) {
    screen(540, 960);  // t = 1.5: 359 by 639 design pixels of screen
    // u = round(0.5 * Sp) = 1, so the speed is (2 + 1 * 0.5) * 1.5 = 3.75 and a step
    // 3.75 * 1.5 = 5.625 screen pixels.
    random.draws = {0.5, 0, 0.5, 0};
    // The spread is divided by the number of particles: the second one starts 30 / 2 = 15 to the
    // right of the first and 10 / 2 = 5 below it.
    burst({.Rtexture = "image078", .Rnum = 2, .Lr = 0.1, .Rx = "center-10.7", .Ry = "bottom5", .Rr = 270,
           .Sp = 2, .Rp = 0.5, .Lx = 30, .Ly = 10});
    frames(2);
    ASSERT_EQ(effects().numChildren(), 2);
    // The offset is cut to -10: (359 / 2 - 10, 639 - 5) design pixels, then the spread.
    const double starts[2][2] = {{169.5, 634}, {169.5 + 15, 634 + 5}};
    for (int i = 0; i < 2; ++i) {
        const platform::Image& image = *particle(i);
        // Compared with a tolerance because the cosine of 270 degrees is not exactly 0 in floating
        // point. The height already includes one step, as a particle moves on the frame it joins.
        EXPECT_NEAR(image.x(), starts[i][0] * 1.5, 1e-9) << i;
        EXPECT_DOUBLE_EQ(image.y(), starts[i][1] * 1.5 - 5.625) << "straight up";
        // Lr is added to the screen's scale, 1.5 + 0.1, and not multiplied with it.
        EXPECT_DOUBLE_EQ(image.scaleX(), 1.6);
        EXPECT_DOUBLE_EQ(image.scaleY(), 1.6);
        EXPECT_DOUBLE_EQ(image.pivotX(), 24) << "pivoted at its centre";
        EXPECT_EQ(image.blendMode(), platform::BlendMode::Add);
        EXPECT_TRUE(image.smoothing());
    }
}

TEST_F(EffectSpawnerTest, ADirectionIsDrawnForEachParticleWhenNoneIsGiven) {
    // Direction round(0.25 * 360) = 90: down the screen, at 1 * 1 a frame.
    random.draws = {0.25, 0, 0};
    // Without Rr a particle takes three draws, its direction ahead of the speed and the delay. The
    // centre is half of 639 design pixels, 319.5.
    burst({.Rtexture = "image016", .Rx = 100, .Ry = "center", .Sp = 1});
    frames(2);
    ASSERT_EQ(effects().numChildren(), 1);
    EXPECT_NEAR(particle(0)->x(), 100, 1e-9);
    EXPECT_DOUBLE_EQ(particle(0)->y(), 319.5 + 1);
}

TEST_F(EffectSpawnerTest, NormalBlendingAndNoSmoothingWhenAsked) {
    screen(720, 1280);
    burst({.Rtexture = "image012", .Bmode = ""});
    frames(2);
    ASSERT_EQ(effects().numChildren(), 1);
    EXPECT_EQ(particle(0)->blendMode(), platform::BlendMode::Normal);
    EXPECT_FALSE(particle(0)->smoothing());
}

TEST_F(EffectSpawnerTest, RespawnsReturnToTheirStartPointAndGiveTheCountBack) {
    // Two particles from x 0 and 5 that move 1 to the right a frame, from their first.
    burst({.Rtexture = "image013", .Rnum = 2, .Rtime = 1, .reload = 2, .Rr = 0, .Sp = 1, .Lx = 10});
    // Each life shows a new picture object, so two particles with two respawns give six entries.
    // `emplace` keeps the first position seen, which is one step past the start: 0 + 1 and 5 + 1.
    std::map<std::shared_ptr<platform::DisplayObject>, double> firstSeenAt;  // held, so no address is reused
    for (int frame = 1; frame <= 9; ++frame) {
        frames(1);
        // A particle keeps its place in the count between lives. Each life of Rtime 1 takes three
        // frames, two steps and the end, so after the first frame three lives run out on frame 10.
        EXPECT_EQ(spawner.snum(), 2) << "frame " << frame;
        for (const auto& child : effects().children()) firstSeenAt.emplace(child, child->x());
    }
    std::multiset<double> places;
    for (const auto& [picture, x] : firstSeenAt) places.insert(x);
    EXPECT_EQ(places, (std::multiset<double>{1, 1, 1, 6, 6, 6})) << "each particle shown three times";
    frames(1);
    EXPECT_EQ(spawner.snum(), 0);
    EXPECT_EQ(effects().numChildren(), 0);
}

TEST_F(EffectSpawnerTest, ABurstWaitsAndPlaysItsSoundEvenWithoutParticles) {
    std::vector<std::string> played;
    spawner.setSoundPlayer([&](const std::string& name) { played.push_back(name); });
    // A hold of 2 lets two frames pass and plays the sound on the third; the frames after that
    // show it is not repeated.
    burst({.Rnum = 0, .hold = 2, .sound = "res/sound/get.mp3"});
    frames(2);
    EXPECT_TRUE(played.empty());
    frames(1);
    EXPECT_EQ(played, std::vector<std::string>{"res/sound/get.mp3"});
    frames(3);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(EffectSpawnerTest, AMissingPictureIsReportedOnceAndCostsNoCount) {
    burst({.Rtexture = "image012", .Rnum = 3, .Rtime = 20});
    burst({.Rtexture = "no such picture", .Rnum = 5, .Rtime = 20});
    // The call itself does not throw for an unknown picture. The error reaches the reporter when
    // the burst starts, once for the burst and not once for each of its 5 particles.
    frames(1);
    EXPECT_EQ(spawner.snum(), 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no such picture"), std::string::npos) << errors[0];
    frames(25);
    EXPECT_EQ(spawner.snum(), 0);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(EffectSpawnerTest, RefusesBurstsThatCannotPlay) {
    const Burst refused[] = {
        {.Rtexture = "image012", .Rx = "right5"},
        {.Rtexture = "image012", .Ry = "top"},
        {.Rtexture = "image012", .Rx = "middle"},
        {.Rtexture = "image012", .sp = "nolayer"},
        {.Rtexture = "image012", .Bmode = "screen"},
    };
    // These are refused by the call itself, before anything is scheduled, so the frames that
    // follow make no particle and send nothing to the error reporter.
    for (const Burst& b : refused) EXPECT_THROW(burst(b), core::GameError);
    frames(3);
    EXPECT_EQ(spawner.snum(), 0);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game::test
