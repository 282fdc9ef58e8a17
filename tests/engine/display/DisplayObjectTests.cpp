// Position, scale, bounds, point conversion, masks, tween properties and the change flag.
#include "engine/display/DisplayObject.hpp"

#include <gtest/gtest.h>

#include "engine/display/Bitmap.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/time/Ticker.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
namespace {

// Covers what a display object derives from its setters and what happens to links, listeners and
// tweens when objects go away. Most cases start from a box, whose single fill begins at its own
// origin, so expected sizes follow from w, h and scale alone. Tree cases give children to a Sprite
// with addChild, which takes ownership and hands back a raw pointer that is good only while the
// tree holds the child. The later cases dispatch events and step a Ticker by hand, so an object
// can be destroyed at a chosen moment.
std::unique_ptr<Shape> box(double w, double h) {
    auto s = std::make_unique<Shape>();
    s->graphics().fillRect(0, 0, w, h, 0x336699);
    return s;
}

TEST(DisplayObject, width_and_height_include_scale) {
    auto s = box(10, 20);
    s->setScaleX(3);
    // A negative scale mirrors, but size stays positive: 20 * |-0.5| = 10.
    s->setScaleY(-0.5);
    EXPECT_DOUBLE_EQ(s->width(), 30);
    EXPECT_DOUBLE_EQ(s->height(), 10);
}

TEST(DisplayObject, setting_width_sets_scale_and_keeps_mirroring) {
    auto s = box(10, 20);
    // The setter solves for scale: 25 wanted over 10 unscaled gives 2.5.
    s->setWidth(25);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2.5);
    s->setScaleX(-1);
    // Only the magnitude is recomputed, 5 / 10 = 0.5; the minus sign from the line before
    // survives.
    s->setWidth(5);
    EXPECT_DOUBLE_EQ(s->scaleX(), -0.5);
    s->setHeight(40);
    EXPECT_DOUBLE_EQ(s->scaleY(), 2);
    // With no content the unscaled width is 0, so there is no ratio to take and the scale stays at
    // 1.
    Sprite empty;
    empty.setWidth(100);
    EXPECT_DOUBLE_EQ(empty.scaleX(), 1);
}

TEST(DisplayObject, local_and_global_points_through_nested_scale) {
    Sprite root;
    auto* outer = root.addChild(std::make_unique<Sprite>());
    outer->setPosition(100, 50);
    outer->setScale(2);
    auto* inner = outer->addChild(std::make_unique<Sprite>());
    inner->setPosition(10, 5);
    inner->setScaleX(-1);
    Point g = inner->localToGlobal({3, 4});
    // Each level scales first and then shifts. Inner turns (3, 4) into (10 - 3, 5 + 4) = (7, 9);
    // outer doubles that and adds its position, giving (114, 68).
    EXPECT_EQ(g, (Point{100 + 2 * (10 - 3), 50 + 2 * (5 + 4)}));
    EXPECT_EQ(inner->globalToLocal(g), (Point{3, 4}));
}

TEST(DisplayObject, bounds_in_another_space) {
    Sprite root;
    auto* a = root.addChild(std::make_unique<Sprite>());
    a->setPosition(10, 10);
    a->setScale(2);
    auto* shape = a->addChild(box(5, 5));
    shape->setPosition(1, 1);
    auto* b = root.addChild(std::make_unique<Sprite>());
    b->setPosition(-10, 0);
    // The null space is the outermost one: 10 + 2 * 1 = 12 for the corner, 5 * 2 = 10 for the
    // size.
    EXPECT_EQ(shape->getBounds(nullptr), (Rect{12, 12, 10, 10}));
    EXPECT_EQ(shape->getBounds(a), (Rect{1, 1, 5, 5}));
    // The target lies in another branch, so the rect goes up to the common root and down again: 12
    // - (-10) = 22.
    EXPECT_EQ(shape->getBounds(b), (Rect{22, 12, 10, 10}));
    // In its own space the shape's position does not count.
    EXPECT_EQ(shape->getBounds(shape), (Rect{0, 0, 5, 5}));
}

TEST(DisplayObject, clip_rect_limits_bounds) {
    auto s = box(100, 100);
    // The clip rect is in the object's own coordinates and cuts the 100x100 fill; width() follows
    // the cut bounds.
    s->setClipRect(Rect{10, 20, 30, 40});
    EXPECT_EQ(s->getBounds(s.get()), (Rect{10, 20, 30, 40}));
    EXPECT_DOUBLE_EQ(s->width(), 30);
}

TEST(DisplayObject, every_property_change_marks_the_root_changed) {
    Sprite root;
    auto* child = root.addChild(std::make_unique<Sprite>());
    auto* shape = child->addChild(box(4, 4));
    // One setter call, with a label for the failure message. The entries run in order on the same
    // tree: "remove" takes out the box that "order" added at index 1.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    std::vector<Change> changes = {
        {"x", [&] { shape->setX(3); }},
        {"y", [&] { shape->setY(3); }},
        {"scaleX", [&] { shape->setScaleX(2); }},
        {"scaleY", [&] { shape->setScaleY(2); }},
        {"alpha", [&] { shape->setAlpha(0.5); }},
        {"visible", [&] { shape->setVisible(false); }},
        {"clip",
         [&] {
             shape->setClipRect(Rect{0, 0, 1, 1});
         }},
        {"colour", [&] { shape->setColorTransform(ColorTransform::tint(0xFF0000)); }},
        {"fill", [&] { shape->graphics().fillRect(0, 0, 1, 1, 0); }},
        {"order", [&] { child->addChild(box(1, 1)); }},
        {"remove", [&] { child->removeChildAt(1); }},
    };
    for (auto& c : changes) {
        // Clears the flag left by the previous entry; without this, one working setter would hide
        // all the later ones that fail to mark the root.
        root.consumeTreeChanged();
        c.apply();
        EXPECT_TRUE(root.treeChanged()) << c.what;
    }
    root.consumeTreeChanged();
    // x is already 3 from the first table entry.
    shape->setX(3);  // same value: nothing changed
    EXPECT_FALSE(root.treeChanged());
}

TEST(DisplayObject, tween_properties_by_name) {
    auto s = box(10, 10);
    for (const char* name : {"x", "y", "scaleX", "scaleY", "alpha", "width", "height", "visible"})
        EXPECT_TRUE(s->hasTweenProperty(name)) << name;
    EXPECT_FALSE(s->hasTweenProperty("rotation"));
    s->setTweenProperty("x", 12.5);
    s->setTweenProperty("alpha", 0.25);
    // Goes through the same rule as setWidth, so 30 over an unscaled 10 shows up as scaleX 3.
    s->setTweenProperty("width", 30);
    // Properties travel as numbers, so the boolean is written and read back as 0.
    s->setTweenProperty("visible", 0);
    EXPECT_DOUBLE_EQ(s->x(), 12.5);
    EXPECT_DOUBLE_EQ(s->getTweenProperty("alpha"), 0.25);
    EXPECT_DOUBLE_EQ(s->scaleX(), 3);
    EXPECT_DOUBLE_EQ(s->getTweenProperty("width"), 30);
    EXPECT_FALSE(s->visible());
    EXPECT_DOUBLE_EQ(s->getTweenProperty("visible"), 0);
}

TEST(DisplayObject, alpha_is_kept_within_zero_and_one) {
    auto s = box(1, 1);
    s->setAlpha(1.5);
    EXPECT_DOUBLE_EQ(s->alpha(), 1);
    s->setAlpha(-2);
    EXPECT_DOUBLE_EQ(s->alpha(), 0);
}

TEST(DisplayObject, destroying_a_mask_unlinks_the_masked_object) {
    auto masked = box(10, 10);
    {
        auto mask = box(5, 5);
        // The link is a raw pointer and the test keeps ownership of the mask. When the mask dies
        // at the end of this block, masked must be told, or mask() would dangle.
        masked->setMask(mask.get());
        EXPECT_TRUE(mask->isMask());
        EXPECT_EQ(masked->mask(), mask.get());
    }
    EXPECT_EQ(masked->mask(), nullptr);
    // The opposite order: the masked object goes first, and the surviving mask must stop counting
    // as one.
    auto mask = box(5, 5);
    {
        auto other = box(1, 1);
        other->setMask(mask.get());
    }
    EXPECT_FALSE(mask->isMask());
}

TEST(DisplayObject, listener_can_be_removed_by_id) {
    Sprite s;
    int heard = 0;
    int id = s.addEventListener(EventType::Click, [&](Event&) { ++heard; });
    Event e;
    e.type = EventType::Click;
    s.dispatchHere(e);
    EXPECT_TRUE(s.removeEventListener(id));
    // An id works once; removing it again reports false and changes nothing.
    EXPECT_FALSE(s.removeEventListener(id));
    s.dispatchHere(e);
    EXPECT_EQ(heard, 1);
}

TEST(DisplayObject, a_listener_may_destroy_its_own_object) {
    Sprite root;
    auto* child = root.addChild(std::make_unique<Sprite>());
    int parentHeard = 0;
    root.addEventListener(EventType::Click, [&](Event&) { ++parentHeard; });
    // Root owns the child, so this destroys the object whose dispatch is still running.
    child->addEventListener(EventType::Click, [&](Event& e) { root.removeChild(e.currentTarget); });
    // Registered second, so its turn would come just after the child is gone; the dispatch has to
    // skip it.
    child->addEventListener(EventType::Click, [&](Event&) { ADD_FAILURE() << "ran after its object was destroyed"; });
    Event e;
    e.type = EventType::Click;
    // The child pointer dangles after this call, so the checks use only root and the counter. The
    // event still bubbles to the parent.
    child->dispatchBubbling(e);
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_EQ(parentHeard, 1);
}

// Held only by one listener; removes a listener of its own when it goes.
struct ListenerOwner {
    // Not owned; it must outlive this struct, because the destructor calls into it.
    DisplayObject* object;
    // Filled in after registration, since the id is not known before.
    int ownId = 0;
    ~ListenerOwner() { object->removeEventListener(ownId); }
};

TEST(DisplayObject, a_removed_listener_may_free_an_object_that_removes_its_own_listener) {
    Sprite s;
    auto owner = std::make_shared<ListenerOwner>();
    owner->object = &s;
    int heard = 0;
    owner->ownId = s.addEventListener(EventType::EnterFrame, [&heard](Event&) { ++heard; });
    // The lambda holds its own copy of the shared pointer, which becomes the last one after the
    // reset below.
    int holderId = s.addEventListener(EventType::EnterFrame, [owner](Event&) {});
    s.addEventListener(EventType::Click, [](Event&) {});
    owner.reset();
    // Freeing this lambda runs ~ListenerOwner, which calls removeEventListener on the same object
    // while the outer call is still at work. Both EnterFrame listeners go and the Click one stays.
    s.removeEventListener(holderId);
    EXPECT_FALSE(s.hasEventListener(EventType::EnterFrame));
    EXPECT_TRUE(s.hasEventListener(EventType::Click));
}

// A tween of a child must not outlive it when its parent goes, as when a screen is left while
// its pieces still move.
TEST(DisplayObject, destroying_an_object_ends_its_tweens_without_callbacks) {
    Ticker ticker;
    // Tween::to takes no ticker, so the current one has to be set before the tweens are made.
    Ticker::setCurrent(&ticker);
    int calls = 0;
    auto parent = std::make_unique<Sprite>();
    auto* child = parent->addChild(box(4, 4));
    TweenHandle moving = Tween::to(*child, 1.0, {{"x", 50.0}, {"autoAlpha", 0.0}},
                                   {.onComplete = [&] { ++calls; }, .onUpdate = [&] { ++calls; }});
    TweenHandle waiting = Tween::to(*parent, 0.5, {{"y", 9.0}}, {.delay = 0.25, .onComplete = [&] { ++calls; }});
    // One frame, about 0.017 s: the first tween updates once, the second is still inside its 0.25
    // s delay.
    ticker.update(1 / 60.0);
    ASSERT_EQ(calls, 1);
    parent.reset();
    EXPECT_FALSE(Tween::isActive(moving));
    EXPECT_FALSE(Tween::isActive(waiting));
    // Runs on to about 1.98 s, past both planned ends (1.0 s and 0.75 s), so a surviving tween
    // would have raised the count.
    for (int frame = 2; frame < 120; ++frame) ticker.update(frame / 60.0);
    EXPECT_EQ(calls, 1);
    // The ticker is a local, so the shared pointer is cleared before it goes out of scope.
    Ticker::setCurrent(nullptr);
}

}  // namespace
}  // namespace engine
