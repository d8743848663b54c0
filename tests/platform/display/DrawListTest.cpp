/*
 * Checks that a draw list brought up to date from changes alone holds the same quads, in the same
 * order, as one made by a walk over the whole tree. The stage keeps its list from one drawnQuads
 * call to the next, and expectSameAsWholeWalk sets it against a new DrawList after each step. One
 * test goes through named changes on a single tree, the other makes random ones over 400 frames.
 * Since the kept list is never started afresh, an error in one step can also show in a later one.
 */
#include "platform/display/DrawList.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "platform/display/Button.h"
#include "platform/display/DisplayTestSupport.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace platform;
using platform::testing::texture;

namespace {

// Keeps what it made, so that no new text texture takes the address of an old one.
class KeepingRasterizer : public TextRasterizer {
public:
    // The stored pointer is a second owner, so a texture lives at least as long as this rasterizer
    // even when its text field has dropped it.
    std::shared_ptr<const Texture> rasterize(const std::string& text, const TextStyle&, int w, int h) override {
        return made.emplace_back(texture("text:" + text, w, h));
    }
    TextBlock layOut(const std::string&, const TextStyle&, int) override { return {}; }
    std::vector<std::shared_ptr<const Texture>> made;
};

// The stage's kept list, brought up to date by what changed, set against a list
// made from nothing by walking the whole tree.
class DrawListTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this function, so the test goes on to its next step; the text in
    // "after" tells which step failed.
    void expectSameAsWholeWalk(const std::string& after) {
        const std::vector<Quad> kept = stage->drawnQuads(base);
        // A new list has no earlier frame to build on, so it has to visit everything.
        DrawList fresh;
        const std::vector<Quad>& whole = fresh.update(*stage, base);
        // The sizes are compared first, because the loop uses one index for both lists.
        ASSERT_EQ(kept.size(), whole.size()) << "after " << after;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            ASSERT_TRUE(kept[i] == whole[i]) << "quad " << i << " after " << after;
        }
    }
    // The number picks both the texture and the place: 4 gives the texture at 4 % 3 = 1 and x =
    // 28. Neighbouring pictures therefore differ in texture and in x, and quads in the wrong order
    // are noticed.
    std::shared_ptr<Image> picture(Container& parent, int shade) {
        auto image = std::make_shared<Image>(textures[static_cast<std::size_t>(shade) % textures.size()]);
        image->setX(shade * 7 % 300);
        parent.addChild(image);
        return image;
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(360, 640);
    // Handed to both lists as the outermost transform. One of the changes replaces it, which must
    // reach every kept quad although nothing in the tree has moved.
    Affine base = Affine::translation(0, 40);
    std::vector<std::shared_ptr<const Texture>> textures = {texture("a", 10, 10), texture("b", 20, 8),
                                                            texture("c", 6, 30)};
};

TEST_F(DrawListTest, EveryKindOfChangeLeavesTheQuadsOfAWholeWalk) {
    // Both rasterizers live to the end of the test, so textures from the one and the other cannot
    // share an address.
    auto rasterizer = std::make_shared<KeepingRasterizer>();
    auto another = std::make_shared<KeepingRasterizer>();
    TextField::installRasterizer(rasterizer);
    auto back = std::make_shared<Container>();
    auto front = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    stage->addChild(back);
    stage->addChild(front);
    front->addChild(inner);
    auto first = picture(*back, 1);
    auto second = picture(*back, 2);
    auto deep = picture(*inner, 3);
    auto button = std::make_shared<Button>(textures[0], textures[1]);
    button->addChild(std::make_shared<Image>(textures[2]));
    button->setX(100);
    button->setY(100);
    front->addChild(button);
    auto field = std::make_shared<TextField>(50, 12, "gold");
    front->addChild(field);
    expectSameAsWholeWalk("the first frame");

    // The order matters, since each change starts from what the ones before it left. A picture is
    // moved while hidden and then shown, so the move must not be lost; the button must be pressed
    // before its pressed face is moved and then let go; "first" gets its texture back before it
    // changes containers. The closures hold the locals by reference and run only in the loop
    // below.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a move", [&] { first->setX(33); }},
        {"a move deep inside", [&] { deep->setY(12); }},
        {"a turn and a scale", [&] { second->setRotation(std::numbers::pi / 3), second->setScale(1.5); }},
        {"a container moved", [&] { inner->setX(-5); }},
        {"a container faded and added", [&] { front->setAlpha(0.5), front->setBlendMode(BlendMode::Add); }},
        {"a picture hidden", [&] { second->setVisible(false); }},
        {"a move while hidden", [&] { second->setX(90); }},
        {"a picture shown", [&] { second->setVisible(true); }},
        {"a container hidden", [&] { inner->setVisible(false); }},
        {"a move inside a hidden container", [&] { deep->setX(70); }},
        {"a container shown", [&] { inner->setVisible(true); }},
        {"an alpha of 0 and a scale of 0", [&] { first->setAlpha(0), deep->setScaleX(0); }},
        {"both back", [&] { first->setAlpha(0.7), deep->setScaleX(1); }},
        {"a texture changed", [&] { first->setTexture(textures[2]); }},
        {"a texture taken away", [&] { first->setTexture(nullptr); }},
        {"a texture given back", [&] { first->setTexture(textures[1]); }},
        {"a picture added", [&] { picture(*inner, 4); }},
        {"a picture removed", [&] { back->removeChild(second.get()); }},
        {"a picture moved to another container", [&] { inner->addChild(first); }},
        {"a picture raised", [&] { inner->setChildIndex(first.get(), 0); }},
        {"a button pressed", [&] { stage->dispatchTouch(TouchPhase::Began, button->x() + 2, button->y() + 2); }},
        {"a pressed button's face moved", [&] { button->face()->setX(3); }},
        {"a button let go", [&] { stage->dispatchTouch(TouchPhase::Ended, 300, 600); }},
        {"a button disabled", [&] { button->setEnabled(false); }},
        {"a text changed", [&] { field->setText("gold 12"); }},
        {"another rasterizer", [&] { TextField::installRasterizer(another); }},
        {"nothing at all", [] {}},
        {"another view port", [&] { base = Affine::translation(10, 0); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        expectSameAsWholeWalk(what);
    }
    // The rasterizer is shared by all text fields, so it is taken out again before other tests
    // run.
    TextField::installRasterizer(nullptr);
}

// Many changes of every sort at random between frames, a few in a frame.
TEST_F(DrawListTest, ChangesAtRandomLeaveTheQuadsOfAWholeWalk) {
    // The fixed seed gives the same sequence in every run, so a failing frame can be reached
    // again.
    std::mt19937 random(20261230);
    std::vector<std::shared_ptr<Container>> containers;
    std::vector<std::shared_ptr<Image>> pictures;
    // Containers 0 to 2 go on the stage and 3 to 5 into 0 to 2, so a change to an outer one must
    // also reach the pictures two levels down.
    for (int c = 0; c < 6; ++c) {
        auto container = std::make_shared<Container>();
        (c < 3 ? static_cast<Container&>(*stage) : *containers[static_cast<std::size_t>(c - 3)]).addChild(container);
        containers.push_back(container);
        for (int p = 0; p < 5; ++p) pictures.push_back(picture(*container, c * 5 + p));
    }
    // Gives a reference to an element of the list. The lists own their objects, so a picture that
    // is off the tree can still be picked, changed and put back.
    auto any = [&](auto& list) -> auto& { return list[random() % list.size()]; };
    for (int frame = 0; frame < 400; ++frame) {
        // From 0 to 3 changes: a frame without any must leave the kept quads as they are.
        const int changes = static_cast<int>(random() % 4);
        for (int c = 0; c < changes; ++c) {
            auto& image = any(pictures);
            auto& container = any(containers);
            switch (random() % 9) {
                case 0: image->setX(static_cast<double>(random() % 300)); break;
                case 1: image->setVisible(!image->visible()); break;
                case 2: container->setVisible(!container->visible()); break;
                case 3: container->setY(static_cast<double>(random() % 50)); break;
                // Gives 0, 0.5 or 1, so pictures also vanish and return through their alpha alone.
                case 4: image->setAlpha(random() % 3 * 0.5); break;
                // About one time in four the picture loses its texture and has nothing to draw.
                case 5: image->setTexture(random() % 4 ? any(textures) : nullptr); break;
                // Depending on where the picture is, this moves it from another parent, brings it
                // back to the tree or raises it to the top.
                case 6: container->addChild(image); break;
                case 7: image->removeFromParent(); break;
                case 8: container->setAlpha(random() % 3 * 0.5); break;
            }
        }
        expectSameAsWholeWalk("frame " + std::to_string(frame));
    }
}

}  // namespace
