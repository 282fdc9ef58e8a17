// Tests of Signal: order, one hold per callback, and changes made during a dispatch.
#include "engine/signal/Signal.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Exercises Signal through small listeners that append to a shared log, so that one comparison of
// the log checks who ran, in which order and with which argument. A callback is keyed either by an
// object with a method or by a bare address with a lambda. The later tests change the signal from
// inside its own dispatch: adding, removing, dispatching again, freeing captured objects and
// destroying the signal. Because listeners and the lambdas' captures are held by pointer or
// reference, they must stay alive while the signal can still call them.
struct Hearer {
    std::vector<std::string>* log;
    std::string name;
    void onValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void onOther(int v) { log->push_back(name + " other:" + std::to_string(v)); }
};

TEST(Signal, dispatch_calls_callbacks_in_order_of_adding_with_the_argument) {
    std::vector<std::string> log;
    Hearer a{&log, "a"}, b{&log, "b"};
    Signal<int> signal;
    signal.add(&b, &Hearer::onValue);
    signal.add(&a, &Hearer::onValue);
    // The address of log serves purely as a key here; the lambda reaches the log through its own
    // capture.
    signal.add(&log, [&log](int v) { log.push_back("key:" + std::to_string(v)); });
    signal.dispatch(7);
    EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a:7", "key:7"}));
}

TEST(Signal, a_callback_is_held_at_most_once_and_keeps_its_place) {
    std::vector<std::string> log;
    Hearer a{&log, "a"}, b{&log, "b"};
    Signal<int> signal;
    signal.add(&a, &Hearer::onValue);
    signal.add(&b, &Hearer::onValue);
    // Adding a again neither appends a second entry nor moves it behind b, hence the single "a:1"
    // in first place.
    signal.add(&a, &Hearer::onValue);
    int keyed = 0;
    signal.add(&keyed, [&keyed](int) { ++keyed; });
    // Same key, different lambda: the one already held wins. Had the second replaced it, keyed
    // would be 100 after the dispatch, and had both run, 101.
    signal.add(&keyed, [&keyed](int) { keyed += 100; });
    EXPECT_EQ(signal.size(), 3u);
    signal.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_EQ(keyed, 1);
}

TEST(Signal, identity_is_object_and_method) {
    std::vector<std::string> log;
    Hearer a{&log, "a"}, b{&log, "b"};
    Signal<int> signal;
    signal.add(&a, &Hearer::onValue);
    signal.add(&a, &Hearer::onOther);
    signal.add(&b, &Hearer::onValue);
    EXPECT_TRUE(signal.has(&a, &Hearer::onOther));
    // Takes away one pair only; onOther of the same object and onValue of b have to survive it.
    signal.remove(&a, &Hearer::onValue);
    EXPECT_FALSE(signal.has(&a, &Hearer::onValue));
    signal.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a other:2", "b:2"}));
}

struct Base {
    std::vector<std::string>* log;
    void onBase(int v) { log->push_back("base:" + std::to_string(v)); }
    void onConst(int v) const { log->push_back("const:" + std::to_string(v)); }
};
struct Derived : Base {
    int extra = 0;
};

TEST(Signal, methods_of_a_base_class_and_const_methods_can_be_held) {
    std::vector<std::string> log;
    Derived d;
    d.log = &log;
    Signal<int> signal;
    signal.add(&d, &Base::onBase);
    signal.add(&d, &Base::onConst);
    // Repeats the first add through a Derived pointer with a Base method, to show that such a pair
    // is also recognised as already held: the size stays 2.
    signal.add(&d, &Base::onBase);
    EXPECT_EQ(signal.size(), 2u);
    EXPECT_TRUE(signal.has(&d, &Base::onConst));
    signal.dispatch(1);
    signal.remove(&d, &Base::onConst);
    signal.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"base:1", "const:1", "base:2"}));
}

TEST(Signal, removed_callbacks_are_not_called_and_may_be_added_again_at_the_end) {
    std::vector<std::string> log;
    Hearer a{&log, "a"}, b{&log, "b"};
    Signal<int> signal;
    signal.add(&a, &Hearer::onValue);
    signal.add(&b, &Hearer::onValue);
    signal.remove(&a, &Hearer::onValue);
    signal.remove(&a, &Hearer::onValue);  // not held: no effect
    // A removed callback loses its old place, so a now comes after b although it was added first.
    signal.add(&a, &Hearer::onValue);
    signal.dispatch(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b:3", "a:3"}));
    signal.removeAll();
    signal.dispatch(4);
    EXPECT_EQ(log.size(), 2u);
}

TEST(Signal, callbacks_added_during_a_dispatch_run_from_the_next_dispatch) {
    std::vector<std::string> log;
    Hearer late{&log, "late"};
    Signal<int> signal;
    signal.add(&log, [&](int v) {
        log.push_back("first:" + std::to_string(v));
        // Runs in both dispatches, yet late is heard once: the first add takes effect after
        // dispatch 1, and the second, made during dispatch 2, finds the pair already held.
        signal.add(&late, &Hearer::onValue);
    });
    signal.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1"}));
    signal.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "first:2", "late:2"}));
}

TEST(Signal, callbacks_removed_during_a_dispatch_are_skipped_if_not_yet_reached) {
    std::vector<std::string> log;
    Hearer a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    Signal<int> signal;
    signal.add(&a, &Hearer::onValue);
    signal.add(&log, [&](int) {
        signal.remove(&a, &Hearer::onValue);  // already reached: ran
        signal.remove(&c, &Hearer::onValue);  // not reached: skipped
        signal.remove(&log);                  // itself
    });
    signal.add(&b, &Hearer::onValue);
    signal.add(&c, &Hearer::onValue);
    signal.dispatch(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:5", "b:5"}));
    // Four were added and the lambda removed a, c and itself, which leaves b.
    EXPECT_EQ(signal.size(), 1u);
}

TEST(Signal, a_callback_may_dispatch_again) {
    std::vector<int> seen;
    Signal<int> signal;
    signal.add(&seen, [&](int v) {
        seen.push_back(v);
        // The inner dispatch finishes before the outer one moves on. So 1, 2 and 3 are logged on
        // the way in, and the second callback then runs for the innermost value first: 103, 102,
        // 101.
        if (v < 3) signal.dispatch(v + 1);
    });
    int after = 0;
    signal.add(&after, [&](int v) { seen.push_back(100 + v); });
    signal.dispatch(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 103, 102, 101}));
}

// Held only by one of the signal's callbacks; takes its own callback away when it goes.
struct SelfRemovingOwner {
    Signal<>* signal;
    int* heard;
    ~SelfRemovingOwner() { signal->remove(this); }
};

// Freeing a removed callback may free an object that removes callbacks of its own: the list
// must be whole for it.
TEST(Signal, a_freed_callback_may_free_an_object_that_removes_its_own_callbacks) {
    const int holderKey = 0;
    struct Case {
        const char* what;
        std::function<void(Signal<>&)> removeHolder;
    };
    const std::vector<Case> cases = {
        {"removed by key", [&](Signal<>& s) { s.remove(&holderKey); }},
        {"all removed", [](Signal<>& s) { s.removeAll(); }},
        {"removed during a dispatch", [](Signal<>& s) { s.dispatch(); }},
    };
    for (const Case& c : cases) {
        Signal<> signal;
        int heard = 0;
        // The temporary passed to make_shared is destroyed as well and calls remove with its own
        // address. Nothing is held under that key yet, so this has no effect.
        auto owner = std::make_shared<SelfRemovingOwner>(SelfRemovingOwner{&signal, &heard});
        signal.add(owner.get(), [&heard] { ++heard; });
        // The copy of owner inside this closure keeps the object alive. Destroying the closure
        // therefore runs the owner's destructor, which calls remove on the same signal while the
        // outer removal may still be under way.
        signal.add(&holderKey, [owner, &signal, &holderKey] { signal.remove(&holderKey); });
        // Leaves the closure as sole owner; without this the destructor would not run inside the
        // removal under test.
        owner.reset();
        c.removeHolder(signal);
        EXPECT_EQ(signal.size(), 0u) << c.what;
        signal.dispatch();
        // The case that dispatches hears the owner's callback once, before the holder is removed;
        // the other two never hear it. The extra dispatch above must add nothing.
        EXPECT_LE(heard, 1) << c.what;
    }
}

TEST(Signal, a_callback_may_destroy_the_signal) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    signal->add(&calls, [&] {
        ++calls;
        // Destroys the signal, and its list, in the middle of its own dispatch. The dispatch must
        // then end without calling the second callback, so other stays 0.
        signal.reset();
    });
    int other = 0;
    signal->add(&other, [&] { ++other; });
    signal->dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(signal, nullptr);
}

}  // namespace
}  // namespace engine
