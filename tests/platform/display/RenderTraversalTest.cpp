/*
 * Builds small display trees on a stage, renders them into a recording renderer and checks the
 * quads of its last frame for order, transform, alpha, blend mode, smoothing and shade. Tests add
 * leaves through picture() and render through drawn(), which returns the texture names in drawing
 * order and leaves the quads readable in the renderer. Stage and renderer are new for each test,
 * but the text rasterizer is installed through a static call on TextField, so the text test ends
 * by installing none.
 */
#include "platform/display/RenderTraversal.h"

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

#include "platform/display/Button.h"
#include "platform/display/CountingRenderer.h"
#include "platform/display/DisplayTestSupport.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

using namespace platform;
using platform::testing::CapturedReports;
using platform::testing::texture;

namespace {

class RenderTraversalTest : public ::testing::Test {
protected:
    // The name goes to the texture, because that is what drawn() reports. The default size suits
    // tests that compare names only; tests about geometry pass their own.
    std::shared_ptr<Image> picture(Container& parent, const std::string& name, int w = 10, int h = 10) {
        auto image = std::make_shared<Image>(texture(name, w, h));
        parent.addChild(image);
        return image;
    }
    // Each call renders one more frame, so a test that needs only the quads calls it and drops the
    // result.
    std::vector<std::string> drawn() {
        render(*stage, renderer);
        std::vector<std::string> names;
        for (const Quad& q : renderer.lastFrame()) names.push_back(q.texture->name());
        return names;
    }
    // Here u and v are texture pixels, not fractions from 0 to 1: the centre of a 20 x 10 texture
    // is (10, 5).
    Point screenOf(const Quad& q, double u, double v) { return {q.a * u + q.c * v + q.tx, q.b * u + q.d * v + q.ty}; }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(360, 640);
    CountingRenderer renderer;
};

TEST_F(RenderTraversalTest, VisiblePicturesDrawInTreeOrder) {
    auto back = std::make_shared<Container>();
    auto front = std::make_shared<Container>();
    stage->addChild(back);
    stage->addChild(front);
    // The front layer is filled first, so the expected order can only come from the tree and not
    // from the order of creation.
    picture(*front, "front");
    picture(*back, "back1");
    picture(*back, "back2")->setVisible(false);
    picture(*back, "back3")->setAlpha(0);
    auto hidden = std::make_shared<Container>();
    hidden->setVisible(false);
    back->addChild(hidden);
    // This picture is visible itself; only its parent's flag can keep it out of the frame.
    picture(*hidden, "inHidden");
    EXPECT_EQ(drawn(), (std::vector<std::string>{"back1", "front"}));
    EXPECT_EQ(renderer.screenWidth(), 360);
    EXPECT_EQ(renderer.frames(), 1u);
}

TEST_F(RenderTraversalTest, QuadsCarryTheWholeTransformAndTheAlphaOfTheTree) {
    auto layer = std::make_shared<Container>();
    layer->setX(100);
    layer->setY(50);
    layer->setScale(2);
    layer->setAlpha(0.5);
    stage->addChild(layer);
    auto image = picture(*layer, "unit", 20, 10);
    // Pivot and position are the same point, the picture's centre, so the rotation turns it in
    // place instead of swinging it round a corner.
    image->setPivotX(10);
    image->setPivotY(5);
    image->setX(10);
    image->setY(5);
    image->setRotation(std::numbers::pi / 2);
    image->setAlpha(0.5);
    drawn();
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    const Quad& q = renderer.lastFrame()[0];
    // The alphas multiply down the tree: 0.5 of the layer times 0.5 of the image.
    EXPECT_FLOAT_EQ(q.alpha, 0.25f);
    // The texture's centre stays on the pivot point: layer (10, 5) is screen (120, 60).
    Point centre = screenOf(q, 10, 5);
    // The tolerance is needed because pi / 2 is rounded, so its cosine is not exactly 0.
    EXPECT_NEAR(centre.x, 120, 1e-4);
    EXPECT_NEAR(centre.y, 60, 1e-4);
    // Its top-left corner turned a quarter clockwise: 2 x (5, -10) from the centre.
    Point corner = screenOf(q, 0, 0);
    // From the pivot the corner lies at (-10, -5); a quarter turn maps (x, y) to (-y, x), giving
    // (5, -10), and the layer's scale makes it (10, -20). Added to the centre (120, 60) that is
    // (130, 40).
    EXPECT_NEAR(corner.x, 130, 1e-4);
    EXPECT_NEAR(corner.y, 40, 1e-4);
}

TEST_F(RenderTraversalTest, AddBlendOnAContainerReachesItsPicturesAndSmoothingIsPerImage) {
    auto effects = std::make_shared<Container>();
    effects->setBlendMode(BlendMode::Add);
    stage->addChild(effects);
    picture(*effects, "spark")->setSmoothing(false);
    picture(*stage, "plain");
    drawn();
    ASSERT_EQ(renderer.lastFrame().size(), 2u);
    EXPECT_EQ(renderer.lastFrame()[0].blend, BlendMode::Add);
    EXPECT_FALSE(renderer.lastFrame()[0].smooth);
    // This picture hangs on the stage and draws after the spark, so it also shows that Add does
    // not carry over to a later sibling.
    EXPECT_EQ(renderer.lastFrame()[1].blend, BlendMode::Normal);
    EXPECT_TRUE(renderer.lastFrame()[1].smooth);
}

TEST_F(RenderTraversalTest, AButtonShowsItsDownFaceWhilePressedAndDimsWhileDisabled) {
    auto button = std::make_shared<Button>(texture("button019", 40, 20), texture("button102", 40, 20));
    button->addChild(std::make_shared<Image>(texture("button075", 10, 10)));
    stage->addChild(button);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"button019", "button075"}));
    stage->dispatchTouch(TouchPhase::Began, 5, 5);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"button102", "button075"}));
    EXPECT_EQ(button->face()->texture()->name(), "button019");  // the game's view is unchanged
    // The press is ended first, so the disabled look is checked on a button that is not held.
    stage->dispatchTouch(TouchPhase::Ended, 5, 5);
    button->setEnabled(false);
    drawn();
    for (const Quad& quad : renderer.lastFrame()) {
        EXPECT_FLOAT_EQ(quad.shade, Button::kDisabledShade) << "face and label alike";
        EXPECT_FLOAT_EQ(quad.alpha, 1) << "a label stays whole over its face";
    }
    // The dimming travels in the quads' shade; the alpha that the game reads back stays as it was.
    EXPECT_EQ(button->alpha(), 1);
}

// Counts its calls and names each result after the text, so drawn() shows which text reached the
// screen. The text "bad" is counted and then throws.
class FakeRasterizer : public TextRasterizer {
public:
    std::shared_ptr<const Texture> rasterize(const std::string& text, const TextStyle&, int w, int h) override {
        ++calls;
        if (text == "bad") throw std::runtime_error("no glyphs");
        return texture("text:" + text, w, h);
    }
    platform::TextBlock layOut(const std::string&, const TextStyle&, int) override { return {}; }
    int calls = 0;
};

TEST_F(RenderTraversalTest, TextIsRasterisedOnlyWhenItChanges) {
    auto rasterizer = std::make_shared<FakeRasterizer>();
    TextField::installRasterizer(rasterizer);
    auto field = std::make_shared<TextField>(120, 30, "LOG:");
    stage->addChild(field);
    drawn();
    drawn();
    EXPECT_EQ(rasterizer->calls, 1);
    field->setText("LOG:");  // the same text
    // The field was built without a style, so setting a default one must not cost a new texture
    // either.
    field->setStyle(TextStyle{});
    drawn();
    EXPECT_EQ(rasterizer->calls, 1);
    field->setText("LOG: hello");
    EXPECT_EQ(drawn(), (std::vector<std::string>{"text:LOG: hello"}));
    EXPECT_EQ(rasterizer->calls, 2);
    EXPECT_DOUBLE_EQ(field->width(), 120);
    {
        // A throwing rasterizer must not stop the render: the field draws nothing and the error
        // arrives as a report.
        CapturedReports reports;
        field->setText("bad");
        EXPECT_TRUE(drawn().empty());
        drawn();
        EXPECT_EQ(reports.messages.size(), 1u);  // reported once, not every frame
    }
    // The rasterizer is shared by all text fields, so the fake must not stay behind for later
    // tests. The field must also cope with having none.
    TextField::installRasterizer(nullptr);
    field->setText("no rasterizer");
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
