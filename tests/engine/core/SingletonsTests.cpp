// The one registry of single instances: first-use registration, reverse-order teardown, kept resets.
#include "engine/core/Singletons.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Checks how single instances are made on first use, ended in reverse order and kept from
// outliving a teardown. Each tag type gives its own Instance class with its own slot; the
// constructor and destructor call the tag's hooks, and the destructor also adds the tag's name to
// one shared list. Tests make instances, tear everything down and compare that list with the
// expected order.
std::vector<std::string>& ended() {
    static std::vector<std::string> names;
    return names;
}

// A single instance per tag; the tag says what its constructor and destructor do besides.
template <class Tag>
class Instance {
    // The constructor must be public for the slot to call it; the private token type keeps other
    // code from naming its argument.
    class Token {
        friend class Instance;
        Token() = default;
    };

public:
    explicit Instance(Token) { Tag::onMade(); }
    ~Instance() {
        ended().push_back(Tag::name);
        Tag::onEnd();
    }
    static Instance& getInstance() { return SingletonSlot<Instance>::get(Token{}); }
    int value = 0;
};

// Hooks that do nothing. A tag replaces one by declaring a static function of the same name, which
// hides this one.
struct Quiet {
    static void onMade() {}
    static void onEnd() {}
};
struct FirstTag : Quiet {
    static constexpr const char* name = "First";
};
struct ThirdTag : Quiet {
    static constexpr const char* name = "Third";
};
using First = Instance<FirstTag>;
using Third = Instance<ThirdTag>;
// Asks for First inside its constructor.
struct SecondTag : Quiet {
    static constexpr const char* name = "Second";
    static void onMade() { First::getInstance(); }
};
using Second = Instance<SecondTag>;
// Its destructor asks for an instance that no longer exists: that one must end too.
struct ReviverTag : Quiet {
    static constexpr const char* name = "Reviver";
    static void onEnd() { Third::getInstance().value = 7; }
};
using Reviver = Instance<ReviverTag>;
struct FailingTag : Quiet {
    static constexpr const char* name = "Failing";
    static void onMade() { throw std::runtime_error("no"); }
};
using Failing = Instance<FailingTag>;
// Declared ahead because the alias needs the tag's name, and the tag's own hook needs the alias.
struct RecursiveTag;
using Recursive = Instance<RecursiveTag>;
struct RecursiveTag : Quiet {
    static constexpr const char* name = "Recursive";
    static void onMade() { Recursive::getInstance(); }
};

int keptResets = 0;
void countReset() { ++keptResets; }

class SingletonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ends leftovers before clearing the list, since ending them can add names to it.
        Singletons::destroyAll();
        ended().clear();
    }
    void TearDown() override { Singletons::destroyAll(); }
};

TEST_F(SingletonsTest, instances_end_in_reverse_creation_order_and_one_made_inside_another_outlives_it) {
    Third::getInstance();
    // Second registers only after its constructor is done, so the order is Third, First, Second,
    // and the teardown runs it backwards.
    Second::getInstance();  // makes First inside its constructor: First registers first
    EXPECT_EQ(Singletons::count(), 3u);
    Singletons::destroyAll();
    EXPECT_EQ(ended(), (std::vector<std::string>{"Second", "First", "Third"}));
    EXPECT_EQ(Singletons::count(), 0u);
    EXPECT_FALSE(SingletonSlot<Third>::exists());
}

TEST_F(SingletonsTest, an_instance_no_one_listed_cannot_outlive_the_teardown_and_the_next_one_starts_clean) {
    Third::getInstance().value = 5;
    Singletons::destroyAll();
    EXPECT_FALSE(SingletonSlot<Third>::exists());
    EXPECT_EQ(Third::getInstance().value, 0);
}

TEST_F(SingletonsTest, an_instance_made_while_others_end_ends_too) {
    Reviver::getInstance();
    // Third is made by Reviver's destructor while the teardown is already running, so the teardown
    // has to go on until nothing is left.
    Singletons::destroyAll();
    EXPECT_EQ(ended(), (std::vector<std::string>{"Reviver", "Third"}));
    EXPECT_EQ(Singletons::count(), 0u);
}

TEST_F(SingletonsTest, a_constructor_that_throws_leaves_nothing_registered_and_a_later_call_tries_again) {
    EXPECT_THROW(Failing::getInstance(), std::runtime_error);
    EXPECT_EQ(Singletons::count(), 0u);
    // The same exception type again shows that the constructor really ran a second time; a slot
    // still marked as under construction would give a logic_error instead.
    EXPECT_THROW(Failing::getInstance(), std::runtime_error);
}

TEST_F(SingletonsTest, asking_for_an_instance_inside_its_own_constructor_is_refused) {
    EXPECT_THROW(Recursive::getInstance(), std::logic_error);
    EXPECT_EQ(Singletons::count(), 0u);
}

TEST_F(SingletonsTest, a_released_instance_stays_the_instance_until_its_new_owner_ends_it) {
    struct Owned {
        ~Owned() { SingletonSlot<Owned>::forget(this); }
    };
    Owned& made = SingletonSlot<Owned>::get();
    // Ownership moves to the caller, yet the slot still points to the object. Only the
    // destructor's call to forget() empties it.
    std::unique_ptr<Owned> owner = SingletonSlot<Owned>::release();
    EXPECT_EQ(owner.get(), &made);
    EXPECT_EQ(SingletonSlot<Owned>::current(), &made);
    owner.reset();
    EXPECT_FALSE(SingletonSlot<Owned>::exists());
    Singletons::destroyAll();  // the registry's entry for it ends nothing
    EXPECT_EQ(Singletons::count(), 0u);
}

TEST_F(SingletonsTest, a_kept_reset_runs_on_every_teardown_and_is_registered_once) {
    // The reset stays registered after this test, so later teardowns move the counter and a
    // repeated run has to start from 0 again.
    keptResets = 0;
    Singletons::keep("SingletonsTest.counter", &countReset);
    Singletons::keep("SingletonsTest.counter", &countReset);
    Singletons::destroyAll();
    Singletons::destroyAll();
    EXPECT_EQ(keptResets, 2);
}

}  // namespace
}  // namespace engine
