// Ownership, ordering and stage events of containers.
#include "engine/display/DisplayObjectContainer.hpp"

#include <gtest/gtest.h>

#include "engine/app/Stage.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {
namespace {

// Checks how containers own, order and measure their children and how they tell a subtree about
// the stage. Small named sprites are handed over as unique pointers, while the raw pointer that
// comes back from adding them serves for later calls. The child order is read as one string of
// names, so each change can be compared at a glance.
std::unique_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_unique<Sprite>();
    s->setName(name);
    return s;
}

std::string order(const DisplayObjectContainer& c) {
    std::string out;
    for (int i = 0; i < c.numChildren(); ++i) out += c.getChildAt(i)->name();
    return out;
}

TEST(DisplayObjectContainer, adding_child_sets_parent_and_order) {
    Sprite root;
    auto* a = root.addChild(named("a"));
    root.addChild(named("b"));
    // Inserting at 0 pushes the others back: "ab" becomes "cab", and a moves from index 0 to 1.
    root.addChildAt(named("c"), 0);
    EXPECT_EQ(a->parent(), &root);
    EXPECT_EQ(order(root), "cab");
    EXPECT_EQ(root.getChildIndex(a), 1);
    EXPECT_EQ(root.getChildByName("b")->name(), "b");
    EXPECT_EQ(root.getChildByName("zz"), nullptr);
    EXPECT_TRUE(root.contains(a));
}

TEST(DisplayObjectContainer, remove_child_hands_ownership_back) {
    Sprite root;
    auto* a = root.addChild(named("a"));
    root.addChild(named("b"));
    std::unique_ptr<DisplayObject> back = root.removeChild(a);
    ASSERT_EQ(back.get(), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(order(root), "b");
    // The sprite is still alive, held by back, but it is no longer a child here, so a second
    // removal gives null instead of throwing.
    EXPECT_EQ(root.removeChild(a), nullptr);
    auto b = root.removeChildAt(0);
    EXPECT_EQ(b->name(), "b");
    EXPECT_EQ(root.numChildren(), 0);
    // A removed child can go elsewhere.
    Sprite other;
    other.addChild(std::move(back));
    EXPECT_EQ(a->parent(), &other);
}

TEST(DisplayObjectContainer, reordering_children) {
    Sprite root;
    auto* a = root.addChild(named("a"));
    auto* b = root.addChild(named("b"));
    auto* c = root.addChild(named("c"));
    // Starting from "abc", each step works on the result of the one before: "bca", "acb", "cab".
    // The last call moves c to where it already stands and must change nothing.
    root.setChildIndex(a, 2);
    EXPECT_EQ(order(root), "bca");
    root.swapChildren(b, a);
    EXPECT_EQ(order(root), "acb");
    root.swapChildrenAt(0, 1);
    EXPECT_EQ(order(root), "cab");
    root.setChildIndex(c, 0);
    EXPECT_EQ(order(root), "cab");
}

TEST(DisplayObjectContainer, bad_indices_and_foreign_children_throw) {
    Sprite root;
    root.addChild(named("a"));
    Sprite stranger;
    EXPECT_THROW(root.getChildAt(1), std::out_of_range);
    EXPECT_THROW(root.getChildAt(-1), std::out_of_range);
    EXPECT_THROW(root.addChildAt(named("x"), 3), std::out_of_range);
    EXPECT_THROW(root.setChildIndex(&stranger, 0), std::invalid_argument);
    EXPECT_THROW(root.swapChildren(root.getChildAt(0), &stranger), std::invalid_argument);
    EXPECT_THROW(root.addChild(std::unique_ptr<Sprite>()), std::invalid_argument);
    // Looking up a stranger is a plain question and answers -1; only the calls that would change
    // the order throw.
    EXPECT_EQ(root.getChildIndex(&stranger), -1);
}

TEST(DisplayObjectContainer, a_container_cannot_hold_its_ancestor) {
    auto top = named("top");
    auto* inner = top->addChild(named("inner"));
    // Accepting this would make top and inner own each other. std::move only casts, so a call that
    // throws before taking the pointer leaves it with the caller.
    EXPECT_THROW(inner->addChild(std::move(top)), std::invalid_argument);
    // The failed add left the tree as it was and the caller still owns it.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(inner->parent(), top.get());
}

TEST(DisplayObjectContainer, stage_events_reach_the_whole_subtree) {
    Stage stage(100, 100);
    auto branch = named("branch");
    auto* leaf = branch->addChild(named("leaf"));
    std::vector<std::string> heard;
    branch->addEventListener(EventType::AddedToStage, [&](Event& e) { heard.push_back("+" + e.target->name()); });
    leaf->addEventListener(EventType::AddedToStage, [&](Event& e) {
        heard.push_back("+" + e.target->name());
        EXPECT_EQ(e.target->stage(), &stage);
    });
    leaf->addEventListener(EventType::RemovedFromStage, [&](Event& e) {
        heard.push_back("-" + e.target->name());
        // The removal event arrives while the stage can still be reached; it is null only after
        // removeChild() has returned.
        EXPECT_EQ(e.target->stage(), &stage);
    });
    EXPECT_EQ(leaf->stage(), nullptr);
    auto* b = stage.addChild(std::move(branch));
    EXPECT_EQ(leaf->stage(), &stage);
    // Holding the removed branch keeps leaf alive for the check that follows.
    auto gone = stage.removeChild(b);
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"+branch", "+leaf", "-leaf"}));
}

TEST(DisplayObjectContainer, contains_children_bounds_with_their_scale) {
    Sprite root;
    auto* s = root.addChild(std::make_unique<Shape>());
    s->graphics().fillRect(0, 0, 10, 20, 0xFF0000);
    s->setPosition(5, 5);
    s->setScale(2);
    auto* t = root.addChild(std::make_unique<Shape>());
    t->graphics().fillRect(-10, 0, 5, 5, 0xFF0000);
    // The scaled shape covers x 5 to 25 and y 5 to 45, the other x -10 to -5 and y 0 to 5.
    // Together that is x -10 to 25, width 35, and y 0 to 45.
    EXPECT_EQ(root.contentBounds(), (Rect{-10, 0, 35, 45}));
    EXPECT_DOUBLE_EQ(root.width(), 35);
}

TEST(DisplayObjectContainer, destroying_a_tree_frees_everything) {
    // Run under ASan: no leaks and no use after free through deep trees with listeners.
    auto top = named("top");
    DisplayObjectContainer* node = top.get();
    for (int i = 0; i < 50; ++i) {
        // Steps down into the new child each time, so the result is a chain 50 levels deep and not
        // 50 siblings.
        node = node->addChild(named("n" + std::to_string(i)));
        node->addEventListener(EventType::Click, [](Event&) {});
    }
    top.reset();
    SUCCEED();
}

}  // namespace
}  // namespace engine
