/*
 * Checks the display tree, first the children of a container and then the geometry and lifetime of
 * single objects. Containers share ownership of their children, while a child knows its parent by
 * a plain pointer, so several tests check that both sides agree after a change. Most tests name
 * their containers and compare the joined names.
 */
#include "platform/display/Container.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/GameError.h"
#include "platform/display/DisplayTestSupport.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

using namespace platform;
using platform::testing::CapturedReports;
using platform::testing::texture;

namespace {

std::shared_ptr<Container> named(const std::string& name) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    return c;
}

// Joins the names from index 0, the bottom, to the top, so "cab" means that c is drawn first.
std::string order(const Container& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

TEST(ContainerTest, ChildOrderOperations) {
    auto layer = named("layer");
    auto a = named("a"), b = named("b"), c = named("c");
    layer->addChild(a);
    layer->addChild(b);
    layer->addChildAt(c, 0);
    EXPECT_EQ(order(*layer), "cab");
    // The index is the place in the finished order: c leaves the front of "cab" and ends at 2,
    // which gives "abc".
    layer->setChildIndex(c.get(), 2);
    EXPECT_EQ(order(*layer), "abc");
    layer->addChild(a);  // adding again moves it to the top
    EXPECT_EQ(order(*layer), "bca");
    EXPECT_EQ(layer->getChildIndex(c.get()), 1);
    EXPECT_EQ(layer->removeChildAt(0), b);
    EXPECT_EQ(order(*layer), "ca");
    // Looking past the end, or looking for or removing a child that is not there, is answered with
    // null or -1 and does not throw.
    EXPECT_EQ(layer->childAt(5), nullptr);
    EXPECT_EQ(layer->getChildIndex(b.get()), -1);
    EXPECT_EQ(layer->removeChild(b.get()), nullptr);
}

// A child has one parent at a time, so adding it elsewhere must also take it out of the first
// container's list.
TEST(ContainerTest, AddingToAnotherParentMovesTheChild) {
    auto first = named("first"), second = named("second"), child = named("child");
    first->addChild(child);
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());
}

TEST(ContainerTest, RefusedChangesThrowGameErrors) {
    auto outer = named("outer"), inner = named("inner");
    outer->addChild(inner);
    // This would close a loop, with outer inside inner inside outer, and a walk over the tree
    // would never end.
    EXPECT_THROW(inner->addChild(outer), core::GameError);
    EXPECT_THROW(outer->addChild(outer), core::GameError);
    EXPECT_THROW(outer->addChildAt(named("x"), 5), core::GameError);
    EXPECT_THROW(outer->removeChildAt(1), core::GameError);
    EXPECT_THROW(outer->setChildIndex(named("stranger").get(), 0), core::GameError);
    EXPECT_THROW(outer->addChild(std::make_shared<Stage>(1, 1)), core::GameError);
    // The refused calls left the children as they were.
    EXPECT_EQ(order(*outer), "inner");
}

TEST(ContainerTest, ATakenOffChildStaysValidWhileAHandleHoldsIt) {
    auto layer = named("layer");
    auto picture = std::make_shared<Image>(texture("image057", 10, 10));
    // Watches the picture without owning it, so it tells when the last owner has let go.
    std::weak_ptr<Image> table = picture;
    layer->addChild(picture);
    std::shared_ptr<DisplayObject> handle = picture;
    picture.reset();
    layer->removeChildren();
    ASSERT_FALSE(table.expired());
    // The parent pointer is cleared on removal, so a handle that outlives the layer is not left
    // pointing at it.
    EXPECT_EQ(handle->parent(), nullptr);
    handle.reset();
    EXPECT_TRUE(table.expired());
}

TEST(ContainerTest, RemoveChildrenTakesTheGivenRange) {
    auto layer = named("layer");
    for (const char* n : {"a", "b", "c", "d"}) layer->addChild(named(n));
    // Both ends are included: 1 to 2 takes b and c.
    layer->removeChildren(1, 2);
    EXPECT_EQ(order(*layer), "ad");
    layer->removeChildren();
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST(ContainerTest, StageEventsFollowConnection) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto layer = named("layer"), child = named("child");
    layer->addChild(child);
    std::vector<std::string> events;
    for (const char* type : {event::Added, event::Removed, event::AddedToStage, event::RemovedFromStage}) {
        child->addEventListener(type, [&events, type](Event& e) {
            if (e.target() == e.currentTarget()) events.push_back(type);
        });
    }
    // The child gets addedToStage but no added event, because its own parent stays the same.
    stage->addChild(layer);  // the child is connected through its parent
    stage->removeChild(layer.get());
    EXPECT_EQ(events, (std::vector<std::string>{"addedToStage", "removedFromStage"}));
    events.clear();
    // Off the stage it is the other way round: removed and added come without the stage events.
    layer->removeChild(child.get());
    layer->addChild(child);
    EXPECT_EQ(events, (std::vector<std::string>{"removed", "added"}));
}

TEST(ContainerTest, ChangingAFlattenedContainersChildrenIsReported) {
    CapturedReports reports;
    auto land = named("landstage");
    land->addChild(named("land0"));
    land->flatten();
    land->addChild(named("land1"));
    // Only the child added after flatten is reported; land0 came before it, and the removal below
    // comes after unflatten.
    EXPECT_EQ(reports.messages.size(), 1u);
    land->unflatten();
    land->removeChildren();
    EXPECT_EQ(reports.messages.size(), 1u);
}

TEST(DisplayObjectTest, ImageSizeIsTextureSizeTimesScaleAndSettingItSetsTheScale) {
    auto image = std::make_shared<Image>(texture("mob001", 40, 20));
    image->setScale(1.5);
    EXPECT_DOUBLE_EQ(image->width(), 60);
    EXPECT_DOUBLE_EQ(image->height(), 30);
    // The texture is 40 wide, so a width of 20 sets the scale to 20/40 = 0.5.
    image->setWidth(20);
    EXPECT_DOUBLE_EQ(image->scaleX(), 0.5);
    image->setScaleY(0);
    // At scale 0 the height is 0 and no ratio can be formed from it; measured at 1 it is 20, so
    // 10/20 gives 0.5.
    image->setHeight(10);  // a zero scale is measured at 1
    EXPECT_DOUBLE_EQ(image->scaleY(), 0.5);
    image->setTexture(texture("mob002", 80, 20));  // a new texture brings its own size
    // The scale of 0.5 is kept: 80 * 0.5 = 40.
    EXPECT_DOUBLE_EQ(image->width(), 40);
}

TEST(DisplayObjectTest, BoundsFollowPivotRotationAndNesting) {
    auto layer = named("layer");
    layer->setX(100);
    auto image = std::make_shared<Image>(texture("icon004", 20, 10));
    layer->addChild(image);
    image->setPivotX(10);
    image->setPivotY(5);
    image->setRotation(std::numbers::pi / 2);
    // The pivot is the middle of the 20 by 10 picture and lies on the layer's origin. A quarter
    // turn makes the picture 10 wide and 20 high, so it begins at -5 and -10.
    Rect inLayer = image->bounds(layer.get());
    EXPECT_NEAR(inLayer.x, -5, 1e-9);
    EXPECT_NEAR(inLayer.y, -10, 1e-9);
    EXPECT_NEAR(image->width(), 10, 1e-9);
    EXPECT_NEAR(image->height(), 20, 1e-9);
    // The layer stands at 100, so the left edge is 100 - 5 = 95.
    EXPECT_NEAR(layer->bounds(nullptr).x, 95, 1e-9);
    EXPECT_NEAR(layer->width(), 10, 1e-9);
    Rect empty = named("empty")->bounds(nullptr);
    EXPECT_EQ(empty.width, 0);
}

TEST(DisplayObjectTest, AlphaStaysWithinZeroAndOne) {
    auto c = named("c");
    c->setAlpha(1.5);
    EXPECT_EQ(c->alpha(), 1);
    c->setAlpha(-0.1);
    EXPECT_EQ(c->alpha(), 0);
    // A value inside the range is kept exactly and not rounded to 1.
    c->setAlpha(0.99999);
    EXPECT_EQ(c->alpha(), 0.99999);
}

TEST(DisplayObjectTest, DisposeDropsTheListenersOfTheWholeSubtree) {
    auto layer = named("layer"), child = named("child");
    layer->addChild(child);
    child->addEventListener(event::EnterFrame, [](Event&) {});
    layer->dispose();
    EXPECT_FALSE(child->hasEventListener(event::EnterFrame));
    EXPECT_TRUE(child->isDisposed());
    // Disposing ends the listening but does not take the tree apart.
    EXPECT_EQ(child->parent(), layer.get());
}

}  // namespace
