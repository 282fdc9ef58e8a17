// A pointer to an object that may go first: it reads the object while it lives and null after.
#include "engine/core/WeakRef.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Sprite.hpp"
#include "engine/time/Ticker.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace engine {
namespace {

// Checks that weak references follow an object's life without owning it: copies and references
// through a const base read the same object, and all of them turn null once it is destroyed.
TEST(WeakRef, reads_the_object_until_it_is_destroyed_then_null) {
    auto sprite = std::make_unique<Sprite>();
    Sprite* raw = sprite.get();
    WeakRef<Sprite> ref(raw);
    WeakRef<const DisplayObject> asBase(*sprite);
    const WeakRef<Sprite> copy = ref;
    EXPECT_EQ(ref.get(), raw);
    EXPECT_EQ(asBase.get(), raw);
    EXPECT_TRUE(copy);
    EXPECT_EQ(ref->x(), 0.0);

    sprite.reset();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(asBase.get(), nullptr);
    EXPECT_FALSE(copy);
}

TEST(WeakRef, one_never_made_from_an_object_or_reset_is_null) {
    Sprite sprite;
    WeakRef<Sprite> none;
    // The cast gives the null a Sprite pointer type, so this goes through the pointer form and not
    // the empty one.
    WeakRef<Sprite> fromNull(static_cast<Sprite*>(nullptr));
    WeakRef<Sprite> dropped(sprite);
    dropped.reset();
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_EQ(fromNull.get(), nullptr);
    EXPECT_EQ(dropped.get(), nullptr);
    EXPECT_FALSE(none);
}

TEST(WeakRef, a_reference_to_a_tween_engine_ends_with_its_ticker) {
    auto ticker = std::make_unique<Ticker>();
    WeakRef<TweenEngine> engine(ticker->tweens());
    EXPECT_EQ(engine.get(), &ticker->tweens());
    // The tween engine belongs to the ticker and is destroyed with it, without a reset of its own.
    ticker.reset();
    EXPECT_EQ(engine.get(), nullptr);
}

}  // namespace
}  // namespace engine
