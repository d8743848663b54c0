/*
 * Drives the image factory against a real layer tree and checks the display objects it leaves
 * behind. A test sets a screen size where the scale matters, creates the layer "panel", then asks
 * the factory for pictures, buttons or pop-ups and reads the result back by two routes: the name
 * table `img`, and the child list of the layer. The two differ on purpose, since pop-ups live in
 * the layer without a name. Positions and sizes go in as design pixels and come out as screen
 * pixels, so expected values carry the scale, 1.5 for a 540 x 960 screen. Time passes through
 * `frames`, which steps the pop-ups.
 */
#include "ui/ImageFactory.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/GameError.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/UiFixture.h"

using platform::Button;
using platform::Image;
using platform::TouchPhase;

namespace {

// The helpers are tied to the layer "panel", so a test must call `layer("panel")` before using
// them: the factory throws for a layer it does not know. Cases that need another layer name call
// the factory directly.
class ImageFactoryTest : public game::test::UiFixture {
protected:
    // `pressed` decides what is made: left empty it gives a plain picture, filled it gives a
    // Button. `middle` is accepted together with `pressed` but refused without it. A
    // default-constructed position counts as 0.
    std::shared_ptr<platform::DisplayObject> make(const std::string& name, const std::string& texture,
                                                  game::Position x = {}, game::Position y = {},
                                                  const std::string& pressed = "", const std::string& middle = "",
                                                  double sizeX = 1, double sizeY = 1) {
        return images().createImage(sparr, img, sysinfo, name, texture, "panel", x, y, pressed, middle, sizeX,
                                    sizeY);
    }
    // Uses the overload without a number and hands nothing back, so tests fetch the pop-up from
    // `panel()` by child index, in the order of the calls.
    void popup(const std::string& texture, game::Position x, game::Position y, const game::PopupMotion& motion,
               int marker = 0) {
        images().showPopup(sparr, sysinfo, texture, x, y, motion, "panel", marker);
    }
    // Touch began and ended at a stage point.
    void tap(double x, double y) {
        // The point is in stage pixels, not design pixels. The two agree in the tap test, which
        // runs at scale 1.
        stage->dispatchTouch(TouchPhase::Began, x, y);
        stage->dispatchTouch(TouchPhase::Ended, x, y);
    }
    platform::Container& panel() { return sparr.at("panel"); }
};

// "image029" is 340 x 300 design pixels on a design screen of 360 x 640.
TEST_F(ImageFactoryTest, PlacesTheTopLeftCornerByEveryPositionFormAtBothScales) {
    struct Case {
        game::Position x, y;
        double designX, designY;
    };
    // Centring takes half of what the picture leaves free, and a trailing number shifts it: (360 -
    // 340) / 2 = 10 across, so "center-40" gives -30 and "center120" gives 130. "right70" and
    // "bottom58" measure from the far edge to the picture's far side: 360 - 340 - 70 = -50 and 640
    // - 300 - 58 = 282.
    const Case cases[] = {
        {20, 30, 20, 30},
        {"center", "center", 10, 170},
        {"center-40", "center-40", -30, 130},
        {"center120", 0, 130, 0},
        {"right70", "bottom58", -50, 282},
        {{}, {}, 0, 0},
    };
    for (double scale : {1.0, 1.5}) {
        useScreen(static_cast<int>(360 * scale), static_cast<int>(640 * scale));
        layer("panel");
        for (const Case& c : cases) {
            // The returned shared pointer dies at the end of this statement. The reference stays
            // valid because the layer still owns the picture, even after the next case reuses the
            // name "frame".
            const auto& made = *make("frame", "image029", c.x, c.y);
            const std::string what = c.x.describe() + ", " + c.y.describe() + " at scale " + std::to_string(scale);
            EXPECT_DOUBLE_EQ(made.x(), c.designX * scale) << what;
            EXPECT_DOUBLE_EQ(made.y(), c.designY * scale) << what;
            EXPECT_DOUBLE_EQ(made.width(), 340 * scale) << what;
            EXPECT_DOUBLE_EQ(made.height(), 300 * scale) << what;
        }
    }
}

TEST_F(ImageFactoryTest, StoresThePictureOnTopOfItsLayerAndAReusedNameLeavesTheOldOneInPlace) {
    layer("panel");
    auto first = make("versiontext", "info397", 0, 0);
    auto second = make("versiontext", "info367", 0, 0);
    // The name table follows the newest picture, while the layer goes on owning both. Code that
    // reuses a name can no longer reach the old picture through `img`.
    EXPECT_EQ(img.get("versiontext"), second);
    ASSERT_EQ(panel().numChildren(), 2);
    EXPECT_EQ(panel().childAt(0), first);
    EXPECT_EQ(panel().childAt(1), second);
    EXPECT_EQ(img.as<Image>("versiontext").texture(), texture("info367"));
    EXPECT_EQ(dynamic_cast<Button*>(second.get()), nullptr);
    EXPECT_FALSE(img.has("versiontextbuttonup"));
}

TEST_F(ImageFactoryTest, AButtonKeepsItsFaceAndMiddlePicturesUnderTheirNames) {
    useScreen(540, 960);
    layer("panel");
    auto made = make("ok", "button019", 100, 200, "button102", "button075");
    auto& button = img.as<Button>("ok");
    EXPECT_EQ(made.get(), &button);
    EXPECT_TRUE(button.enabled());
    EXPECT_EQ(button.downTexture(), texture("button102"));

    auto& face = img.as<Image>("okbuttonup");
    EXPECT_EQ(&face, button.face().get());
    EXPECT_EQ(face.texture(), texture("button019"));
    auto& middle = img.as<Image>("okbuttonmiddle");
    EXPECT_EQ(middle.texture(), texture("button075"));
    EXPECT_EQ(middle.parent(), &button);
    EXPECT_EQ(button.getChildIndex(&middle), 1) << "the middle picture lies over the face";
    // Face 60 x 40 and middle 40 x 20 design pixels: the middle stands centred on it.
    EXPECT_DOUBLE_EQ(face.width(), 90);
    // The middle picture is placed in the button's own coordinates: (60 - 40) / 2 = 10 design
    // pixels across and (40 - 20) / 2 = 10 down, times 1.5. The button itself stands at 100 and
    // 200 times 1.5 in the layer.
    EXPECT_DOUBLE_EQ(middle.x(), 15);
    EXPECT_DOUBLE_EQ(middle.y(), 15);
    EXPECT_DOUBLE_EQ(button.x(), 150);
    EXPECT_DOUBLE_EQ(button.y(), 300);

    // Callers swap either picture by name.
    images().setPicture(img, sysinfo, "okbuttonup", "button215");
    // The named face is the very object the button draws, so changing its picture by name also
    // changes what the button reports as its up texture.
    EXPECT_EQ(img.as<Button>("ok").upTexture(), texture("button215"));
    EXPECT_TRUE(images().showsPicture(img, sysinfo, "okbuttonup", "button215"));
    EXPECT_FALSE(images().showsPicture(img, sysinfo, "okbuttonup", "button019"));
    EXPECT_THROW(images().setPicture(img, sysinfo, "ok", "button019"), core::GameError) << "a button is no image";
    EXPECT_THROW(images().setPicture(img, sysinfo, "okbuttonup", "../x"), core::GameError);
    EXPECT_TRUE(images().showsPicture(img, sysinfo, "okbuttonup", "button215")) << "a refused name changes nothing";
}

TEST_F(ImageFactoryTest, AButtonWithoutAMiddlePictureHasNoMiddleEntry) {
    layer("panel");
    make("floorleft", "button017", 0, 0, "button101");
    EXPECT_TRUE(img.has("floorleftbuttonup"));
    EXPECT_FALSE(img.has("floorleftbuttonmiddle"));
    // A plain picture made under the name later takes the button's parts out of reach.
    make("floorleft", "image018", 0, 0);
    EXPECT_FALSE(img.has("floorleftbuttonup"));
}

TEST_F(ImageFactoryTest, AButtonSendsTriggeredOnlyWhenTappedWhileEnabled) {
    layer("panel");
    make("ok", "button019", 100, 200, "button102", "button075");
    auto& button = img.as<Button>("ok");
    int triggered = 0;
    button.addEventListener(platform::event::Triggered, [&](platform::Event&) { ++triggered; });

    tap(130, 220);  // over the middle picture, which is part of the button
    EXPECT_EQ(triggered, 1);
    // The touch starts inside the button, which spans 100 to 160 across and 200 to 240 down, and
    // ends outside it. A press alone must not trigger; the count staying at 1 shows that.
    stage->dispatchTouch(TouchPhase::Began, 110, 210);
    stage->dispatchTouch(TouchPhase::Ended, 300, 500);  // let go elsewhere
    EXPECT_EQ(triggered, 1);
    button.setEnabled(false);
    tap(130, 220);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ImageFactoryTest, TheTwoTrailingNumbersMultiplyTheScale) {
    useScreen(540, 960);
    layer("panel");
    // The backdrop, 36 x 64 design pixels, drawn ten times over covers the whole screen.
    const auto& backdrop = *make("panelbg", "image005", "center", "center", "", "", 10, 10);
    EXPECT_DOUBLE_EQ(backdrop.x(), 0);
    EXPECT_DOUBLE_EQ(backdrop.y(), 0);
    EXPECT_DOUBLE_EQ(backdrop.width(), 540);
    EXPECT_DOUBLE_EQ(backdrop.height(), 960);
    // The boss mark with its flag unset draws nothing.
    const auto& unset = *make("mark", "icon021", 0, 0, "", "", 1, 0);
    EXPECT_DOUBLE_EQ(unset.width(), 72);
    EXPECT_DOUBLE_EQ(unset.height(), 0);
    const auto& set = *make("mark", "icon021", 0, 0, "", "", 1, 1);
    EXPECT_DOUBLE_EQ(set.height(), 72);
}

TEST_F(ImageFactoryTest, PicturesLoseSmoothingFromTheNoSmoothingScaleOn) {
    for (int width : {540, 720}) {
        // Multiplying before dividing keeps the integer height exact: 960 for 540 and 1280 for
        // 720. The widths give scales 1.5 and 2, one on either side of the limit.
        useScreen(width, width * 16 / 9);
        layer("panel");
        make("ok", "button019", 0, 0, "button102", "button075");
        make("plain", "image029", 0, 0);
        const bool smooth = width == 540;
        EXPECT_EQ(img.as<Image>("plain").smoothing(), smooth) << width;
        EXPECT_EQ(img.as<Image>("okbuttonup").smoothing(), smooth) << width;
        EXPECT_EQ(img.as<Image>("okbuttonmiddle").smoothing(), smooth) << width;
    }
}

TEST_F(ImageFactoryTest, RefusesWhatCannotBeMadeBeforeMakingAnything) {
    layer("panel");
    struct Case {
        std::string what;
        std::function<void()> call;
    };
    // The last two cases have a valid face and a bad later name. They fail if the factory
    // registers or attaches the face before it has checked the remaining names.
    const Case cases[] = {
        {"unknown layer",
         [&] { images().createImage(sparr, img, sysinfo, "x", "image029", "nolayer", 0, 0); }},
        {"bottom across", [&] { make("x", "image029", "bottom58", 0); }},
        {"right down", [&] { make("x", "image029", 0, "right70"); }},
        {"unknown word", [&] { make("x", "image029", 0, "centre"); }},
        {"middle without pressed", [&] { make("x", "button019", 0, 0, "", "button075"); }},
        {"refused face", [&] { make("x", "../image029", 0, 0); }},
        {"refused pressed", [&] { make("x", "button019", 0, 0, "button 102"); }},
        {"refused middle", [&] { make("x", "button019", 0, 0, "button102", "a/b"); }},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.call(), core::GameError) << c.what;
        EXPECT_FALSE(img.has("x")) << c.what;
        EXPECT_FALSE(img.has("xbuttonup")) << c.what;
        // The cases share one layer, so the count must still be 0 after each refusal; a child left
        // by one case would also fail those after it.
        EXPECT_EQ(panel().numChildren(), 0) << c.what;
    }
}

TEST_F(ImageFactoryTest, APopupShowsFadesAndRemovesItselfAfterItsLife) {
    useScreen(540, 960);
    layer("panel");
    // The first two motion values are frames at full strength and frames of fading, 30 + 120 = 150
    // in total. The -0.5 is the vertical step per frame in design pixels.
    popup("info215", 10, 20, {30, 120, 0, 0, 0, -0.5, 1});
    ASSERT_EQ(panel().numChildren(), 1);
    // Holding the shared pointer keeps the pop-up readable after the layer has let go of it, which
    // the checks at the end rely on.
    auto body = panel().childAt(0);
    EXPECT_TRUE(body->visible());
    EXPECT_DOUBLE_EQ(body->bounds(&panel()).x, 15);
    EXPECT_DOUBLE_EQ(body->bounds(&panel()).y, 30);

    frames(30);
    EXPECT_DOUBLE_EQ(body->alpha(), 1);
    EXPECT_DOUBLE_EQ(body->bounds(&panel()).y, 30 - 0.5 * 1.5 * 30) << "it rises from its first frame";
    frames(60);
    // After 90 frames, 60 of the 120 fading frames have passed, hence 1 - 60 / 120. At frame 149 a
    // remainder of 1 / 120 is left, so the pop-up is still there.
    EXPECT_DOUBLE_EQ(body->alpha(), 0.5);
    frames(59);
    EXPECT_EQ(panel().numChildren(), 1);
    EXPECT_GT(body->alpha(), 0);
    frames(1);
    EXPECT_EQ(panel().numChildren(), 0) << "gone 150 frames after it appeared";
    EXPECT_TRUE(body->isDisposed());
    EXPECT_FALSE(body->hasEventListener(platform::event::EnterFrame));
}

TEST_F(ImageFactoryTest, ADelayedPopupWaitsHiddenInItsPlaceAndFlipBookFramesPlayInOrder) {
    layer("panel");
    for (int frame = 0; frame < 3; ++frame) {
        // The third motion value is the delay. With 4 frames of life each, the pictures show over
        // frames 0 to 4, 3 to 7 and 6 to 10, so neighbours overlap by one frame and no gap
        // appears.
        popup("image20" + std::to_string(3 + frame), 0, 0, {4, 0, 3.0 * frame, 0, 0, 0, 1},
              game::ImageFactory::kFlash);
    }
    // Delayed pop-ups join the layer at once and wait invisible, so their stacking follows the
    // order of the calls and not the moment they appear.
    ASSERT_EQ(panel().numChildren(), 3);
    const auto first = panel().childAt(0), second = panel().childAt(1), third = panel().childAt(2);
    EXPECT_EQ(third->blendMode(), platform::BlendMode::Add);
    EXPECT_TRUE(first->visible());
    EXPECT_FALSE(second->visible());

    frames(2);
    EXPECT_FALSE(second->visible());
    frames(1);  // frame 3: the second appears over the first, in its last frame
    EXPECT_TRUE(second->visible());
    EXPECT_TRUE(first->visible());
    EXPECT_LT(panel().getChildIndex(first.get()), panel().getChildIndex(second.get()));
    frames(1);  // frame 4: the first is over
    EXPECT_EQ(panel().getChildIndex(first.get()), -1);
    frames(3);  // frame 7: the second is over
    EXPECT_EQ(panel().getChildIndex(second.get()), -1);
    EXPECT_TRUE(third->visible());
    frames(3);
    EXPECT_EQ(panel().numChildren(), 0);
}

TEST_F(ImageFactoryTest, APopupGrowsAboutItsCentre) {
    layer("panel");
    // The fifth motion value is growth per frame: after 20 frames the size is 1 + 20 x 0.05 = 2
    // times the start. The width goes from 48 to 96 while the centre stays at 180, so the left
    // edge moves from 156 to 132.
    popup("image091", "center", 100, {60, 0, 0, 0, 0.05, 0, 1});
    auto body = panel().childAt(0);
    const platform::Rect start = body->bounds(&panel());
    EXPECT_DOUBLE_EQ(start.x, (360 - 48) / 2.0);
    frames(20);
    const platform::Rect grown = body->bounds(&panel());
    EXPECT_DOUBLE_EQ(grown.width, 2 * start.width);
    EXPECT_DOUBLE_EQ(grown.centre().x, start.centre().x);
    EXPECT_DOUBLE_EQ(grown.centre().y, start.centre().y);
}

TEST_F(ImageFactoryTest, APopupValueFollowsThePictureAsDigits) {
    useScreen(540, 960);
    layer("panel");
    // Passed to the overload that takes a number, and expected to stay empty: the digits of a
    // pop-up are not registered by name.
    game::Img unused;
    images().showPopup(sparr, sysinfo, "num+w", -5, -48, {60, 0, 30, 0, 0, -0.5, 1}, "panel",
                       game::ImageFactory::kWithDigits, 25, unused);
    images().showPopup(sparr, sysinfo, "num+w", 0, 0, {60, 0, 0, 0, 0, 0, 1}, "panel",
                       game::ImageFactory::kWithDigits, -7, unused);
    ASSERT_EQ(panel().numChildren(), 2);
    auto digits = std::dynamic_pointer_cast<platform::Container>(panel().childAt(0));
    ASSERT_EQ(digits->numChildren(), 3);
    // Glyphs 12 design pixels wide step by 12 - 2, that is 15 screen pixels at 1.5.
    const std::string names[] = {"num+w", "num2w", "num5w"};
    for (int i = 0; i < 3; ++i) {
        const auto& glyph = dynamic_cast<const Image&>(*digits->childAt(i));
        EXPECT_EQ(glyph.texture(), texture(names[i]));
        EXPECT_DOUBLE_EQ(glyph.x(), 15.0 * i);
    }
    auto negative = std::dynamic_pointer_cast<platform::Container>(panel().childAt(1));
    // A negative value takes its digit from the "r" pictures instead of the "w" ones, and the sign
    // adds no child: -7 gives two children, as the two-digit 25 gives three.
    ASSERT_EQ(negative->numChildren(), 2);
    EXPECT_EQ(dynamic_cast<const Image&>(*negative->childAt(1)).texture(), texture("num7r"));
    EXPECT_TRUE(unused.entries().empty());
}

TEST_F(ImageFactoryTest, RefusesPopupsItCannotShow) {
    layer("panel");
    game::Img unused;
    // A motion that is fine by itself, so the refusals below come from the other arguments.
    const game::PopupMotion motion{60, 0, 0, 0, 0, 0, 1};
    EXPECT_THROW(images().showPopup(sparr, sysinfo, "num+w", 0, 0, motion, "panel", -1, 2.5, unused),
                 core::GameError);
    EXPECT_THROW(images().showPopup(sparr, sysinfo, "num+w", 0, 0, motion, "panel", 99, 3, unused),
                 core::GameError);
    // This overload carries no number, so asking it for digits is refused instead of showing the
    // picture alone.
    EXPECT_THROW(popup("num+w", 0, 0, motion, game::ImageFactory::kWithDigits), core::GameError);
    EXPECT_THROW(popup("num+w", 0, "right5", motion), core::GameError);
    EXPECT_THROW(images().showPopup(sparr, sysinfo, "num+w", 0, 0, motion, "nolayer"), core::GameError);
    EXPECT_EQ(panel().numChildren(), 0);
}

TEST_F(ImageFactoryTest, ClearLayerDisposesEveryChildAndKeepsTheLayer) {
    auto& cleared = layer("panel");
    make("a", "image029", 0, 0);
    make("b", "button019", 0, 0, "button102", "button075");
    popup("info215", 0, 0, {30, 120, 0, 0, 0, -0.5, 1});
    // A copy of the child list, needed because clearing empties the layer's own. Its shared
    // pointers keep the objects alive for the checks on disposal.
    const auto children = cleared.children();
    ASSERT_EQ(children.size(), 3u);

    images().clearLayer(sparr, "panel");
    EXPECT_EQ(cleared.numChildren(), 0);
    for (const auto& child : children) EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(sparr.get("panel").get(), &cleared);
    EXPECT_EQ(cleared.parent(), &sparr.at("stage"));
    // 200 frames outlast the pop-up's 150, so a frame handler that survived the clearing would
    // have run through to its end here.
    frames(200);  // the cleared pop-up's life does not go on
    EXPECT_EQ(children[2]->parent(), nullptr);
    EXPECT_THROW(images().clearLayer(sparr, "nolayer"), core::GameError);
}

}  // namespace
