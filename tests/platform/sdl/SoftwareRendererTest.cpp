/*
 * Renders flat-coloured textures in software and compares single pixels of the result with
 * positions and colours worked out by hand. A frame is opened with beginFrame, given its quads in
 * drawing order and closed with endFrame before its pixels are read back, directly or through a
 * saved PNG. The sample points lie inside a shape or just across its edge, so a wrong placement,
 * blend or filter shows as a wrong colour.
 */
#include "platform/sdl/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "support/TempFolder.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/texture/PixelPainter.h"

namespace fs = std::filesystem;
using platform::BlendMode;
using platform::Pixels;
using platform::PixelPainter;
using platform::Quad;
using platform::Rgba;
using platform::SoftwareRenderer;
using platform::Texture;

namespace {

// A Quad refers to its texture by plain pointer, so the caller holds the returned shared_ptr until
// the frame is drawn.
std::shared_ptr<const Texture> solid(int w, int h, Rgba colour) {
    auto pixels = std::make_shared<Pixels>(w, h);
    PixelPainter(*pixels).fillAll(colour);
    return std::make_shared<const Texture>("solid", pixels);
}

Quad placed(const Texture& texture, float x, float y, float scale = 1) {
    Quad quad;
    quad.texture = &texture;
    quad.a = quad.d = scale;
    quad.tx = x;
    quad.ty = y;
    return quad;
}

// Copies the whole frame, so the painter works on the copy and the const original stays untouched.
Rgba pixelAt(const Pixels& frame, int x, int y) {
    Pixels copy = frame;
    return PixelPainter(copy).at(x, y);
}

}  // namespace

TEST(SoftwareRendererTest, DrawsPlacedScaledAndRotatedQuadsOnBlack) {
    SoftwareRenderer renderer(100, 80);
    auto red = solid(10, 10, {255, 0, 0, 255});
    renderer.beginFrame(100, 80);
    renderer.submit(placed(*red, 5, 5));
    renderer.submit(placed(*red, 50, 10, 3));  // 30 x 30 from (50, 10)
    // A quarter turn about the texture's origin, moved to (40, 60): covers x 30..40, y 60..70.
    Quad turned = placed(*red, 40, 60);
    // With these values a texture point (x, y) lands at (40 - y, 60 + x), so y from 0 to 10 runs
    // leftwards from 40 to 30.
    turned.a = 0, turned.b = 1, turned.c = -1, turned.d = 0;
    renderer.submit(turned);
    renderer.endFrame();

    const Pixels frame = renderer.pixels();
    ASSERT_EQ(frame.width, 100);
    ASSERT_EQ(frame.height, 80);
    EXPECT_EQ(pixelAt(frame, 9, 9), (Rgba{255, 0, 0, 255}));
    // The first square ends at 5 + 10 = 15, so x = 16 already shows the opaque black background.
    EXPECT_EQ(pixelAt(frame, 16, 9), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(frame, 78, 38), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(frame, 82, 38), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(frame, 35, 65).r, 255);
    EXPECT_EQ(pixelAt(frame, 45, 65).r, 0);
}

TEST(SoftwareRendererTest, AlphaFadesAndAddBrightens) {
    SoftwareRenderer renderer(40, 20);
    auto grey = solid(20, 20, {100, 100, 100, 255});
    renderer.beginFrame(40, 20);
    renderer.submit(placed(*grey, 0, 0));
    renderer.submit(placed(*grey, 20, 0));
    Quad faded = placed(*grey, 0, 0);
    faded.alpha = 0.5f;
    renderer.submit(faded);  // grey over grey stays grey
    // Added to the grey beneath, 100 + 100 gives 200; an ordinary opaque draw would leave 100.
    Quad added = placed(*grey, 20, 0);
    added.blend = BlendMode::Add;
    renderer.submit(added);
    Quad invisible = placed(*grey, 0, 0);
    invisible.alpha = 0;
    renderer.submit(invisible);
    renderer.endFrame();
    const Pixels frame = renderer.pixels();
    EXPECT_NEAR(pixelAt(frame, 5, 5).r, 100, 2);
    EXPECT_NEAR(pixelAt(frame, 25, 5).r, 200, 2);

    // A new frame starts from black again: half of 100 over 0 gives 50, where grey left from the
    // first frame would give 100.
    renderer.beginFrame(40, 20);
    Quad half = placed(*grey, 0, 0);
    half.alpha = 0.5f;
    renderer.submit(half);
    renderer.endFrame();
    EXPECT_NEAR(pixelAt(renderer.pixels(), 5, 5).r, 50, 2);
}

TEST(SoftwareRendererTest, PixelatedQuadsKeepHardEdges) {
    auto checker = std::make_shared<Pixels>(2, 1);
    PixelPainter(*checker).fill(0, 0, 1, 1, {255, 255, 255, 255});
    PixelPainter(*checker).fill(1, 0, 1, 1, {0, 0, 0, 255});
    const Texture texture("checker", checker);
    SoftwareRenderer renderer(40, 20);
    renderer.beginFrame(40, 20);
    Quad quad = placed(texture, 0, 0, 20);
    // Stretched 20 times, the white texel covers x 0..19 and the black one 20..39; smoothing would
    // mix the two near that border.
    quad.smooth = false;
    renderer.submit(quad);
    renderer.endFrame();
    EXPECT_EQ(pixelAt(renderer.pixels(), 19, 5).r, 255);
    EXPECT_EQ(pixelAt(renderer.pixels(), 20, 5).r, 0);
}

TEST(SoftwareRendererTest, SavesTheFrameAsAPngOfTheScreenSize) {
    const TempFolder folder;
    const fs::path file = folder / "frame.png";
    SoftwareRenderer renderer(10, 10);
    auto blue = solid(4, 4, {0, 0, 255, 255});
    renderer.beginFrame(64, 48);  // a new size makes a new surface
    renderer.submit(placed(*blue, 2, 2));
    renderer.endFrame();
    std::string error;
    ASSERT_TRUE(renderer.savePng(file.string(), error)) << error;

    platform::SdlImageLoader loader;
    auto shot = loader.load(file, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 64);
    EXPECT_EQ(shot->height, 48);
    EXPECT_EQ(pixelAt(*shot, 3, 3), (Rgba{0, 0, 255, 255}));
    EXPECT_FALSE(renderer.savePng("/nonexistent-folder/x.png", error));
}
