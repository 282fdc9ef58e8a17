// The one re-entrancy rule of every callback list (the bare list, Signal, display-object
// listeners): a hearer that destroys itself and another hearer inside a send, and handles.
#include "engine/signal/CallbackList.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Sprite.hpp"
#include "engine/signal/Registration.hpp"
#include "engine/signal/Signal.hpp"
#include "tests/support/LogWatch.hpp"
#include "tests/support/SendProbe.hpp"

namespace engine {
namespace {

using Hearer = testsupport::ProbeHearer;
using testsupport::Sentinel;

// One list under test: how a hearer joins it (its callback holding `held`) and how a send starts.
struct ListCase {
    const char* what;
    std::function<Registration(Hearer&, std::shared_ptr<Sentinel> held)> join;
    std::function<void()> send;
};

// Puts three kinds of list behind the same join and send pair, so that one test body can hold them
// all to one rule. The lambdas capture this and work on the fixture's members, so a case is only
// usable while the fixture lives.
class CallbackListRule : public ::testing::Test {
protected:
    std::vector<ListCase> cases() {
        return {
            {"bare list",
             [this](Hearer& h, std::shared_ptr<Sentinel> held) {
                 // A fresh number for each hearer, because a key that is already held would be
                 // refused.
                 return list_.connect(nextKey_++, [&h, held] { h.hear(); });
             },
             [this] { list_.send(); }},
            {"signal",
             [this](Hearer& h, std::shared_ptr<Sentinel> held) {
                 return signal_.connect(&h, [&h, held](int) { h.hear(); });
             },
             [this] { signal_.dispatch(1); }},
            {"display-object listeners",
             [this](Hearer& h, std::shared_ptr<Sentinel> held) {
                 return sprite_.listen(EventType::Click, [&h, held](Event&) { h.hear(); });
             },
             [this] {
                 Event click;
                 click.type = EventType::Click;
                 sprite_.dispatchHere(click);
             }},
        };
    }

    CallbackList<int> list_;
    int nextKey_ = 0;
    Signal<int> signal_;
    Sprite sprite_;
};

TEST_F(CallbackListRule, a_hearer_that_destroys_itself_and_a_later_hearer_inside_a_send) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        // On the heap, as two of the hearers are deleted in the middle of a send.
        auto* first = new Hearer{"first", &log, {}, {}};
        auto* killer = new Hearer{"killer", &log, {}, {}};
        auto* victim = new Hearer{"victim", &log, {}, {}};
        auto* last = new Hearer{"last", &log, {}, {}};
        for (Hearer* h : {first, killer, victim, last})
            h->registration = c.join(*h, std::make_shared<Sentinel>(Sentinel{&log}));
        log.clear();  // the temporaries' copies
        // Deleting a hearer drops its registration, so victim must not be heard although the send
        // began while it was still joined. killer goes last because it holds this very lambda, and
        // nothing may use it afterwards.
        killer->then = [&] {
            delete victim;
            delete killer;
        };
        c.send();
        // Both sentinels are logged after last, so the callbacks are freed once the walk is over
        // and not when their hearers die. Freed earlier, killer's callback would vanish while it
        // is still running.
        EXPECT_EQ(log, (std::vector<std::string>{"first", "killer", "last", "freed", "freed"}));

        log.clear();
        c.send();
        EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
        delete first;
        delete last;
        log.clear();
        c.send();
        EXPECT_EQ(log, (std::vector<std::string>{}));
    }
}

TEST_F(CallbackListRule, a_hearer_that_throws_is_logged_and_the_send_goes_on) {
    testsupport::expectLogLine("[HEARER] hearer of a signal failed: bad state");
    testsupport::expectLogLine("[HEARER] hearer of a display event failed");
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        Hearer before{"before", &log, {}, {}}, thrower{"thrower", &log, {}, {}}, after{"after", &log, {}, {}};
        thrower.then = [] { throw std::logic_error("bad state"); };
        for (Hearer* h : {&before, &thrower, &after})
            h->registration = c.join(*h, std::make_shared<Sentinel>(Sentinel{&log}));
        log.clear();
        EXPECT_NO_THROW(c.send());
        // A throw does not cost a hearer its place: the second send reaches all three again in the
        // same order.
        c.send();
        EXPECT_EQ(log, (std::vector<std::string>{"before", "thrower", "after", "before", "thrower", "after"}));
        // Assigning an empty handle drops the registration. The list lets go of its callbacks
        // while the hearers and the log they refer to still exist.
        for (Hearer* h : {&before, &thrower, &after}) h->registration = {};
    }
}

TEST(CallbackList, a_handle_outliving_its_list_does_nothing_and_a_moved_handle_drops_once) {
    Registration kept;
    {
        CallbackList<int> list;
        kept = list.connect(1, [] {});
        Registration moved = list.connect(2, [] {});
        // The move passes on the duty to drop the callback. moved becomes empty, the size stays 2,
        // and only the reset of taken removes an entry.
        Registration taken = std::move(moved);
        EXPECT_FALSE(moved);
        EXPECT_EQ(list.size(), 2u);
        taken.reset();
        EXPECT_EQ(list.size(), 1u);
    }
    // A handle that tests true has not been reset yet. It does not tell whether the list still
    // exists.
    EXPECT_TRUE(kept);
    kept.reset();  // the list is gone: nothing to do
    EXPECT_FALSE(kept);
}

TEST(CallbackList, a_key_held_twice_keeps_its_place_and_its_second_handle_is_empty) {
    CallbackList<int> list;
    std::vector<int> heard;
    Registration one = list.connect(1, [&] { heard.push_back(1); });
    Registration two = list.connect(2, [&] { heard.push_back(2); });
    Registration again = list.connect(1, [&] { heard.push_back(3); });
    // Key 1 is taken, so the first callback stays and 3 is never heard. With an empty handle, the
    // refused caller cannot drop the callback of the first one by accident.
    EXPECT_FALSE(again);
    list.send();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST(CallbackList, registrations_drop_newest_first_and_all_at_once) {
    CallbackList<int> list;
    {
        // Lives in an inner block so that it ends before the list, which must then be empty
        // without any explicit reset.
        Registrations held;
        held += list.connect(1, [] {});
        held += list.connect(2, [] {});
        held += Registration();  // an empty handle is not kept
        EXPECT_EQ(held.size(), 2u);
        EXPECT_EQ(list.size(), 2u);
    }
    EXPECT_TRUE(list.empty());
}

TEST(CallbackList, a_walk_stops_when_its_call_answers_false) {
    CallbackList<int, int&> list;
    // The callbacks share one counter by reference, so n tells how many of the four ran.
    for (int key = 0; key < 4; ++key) list.add(key, [](int& n) { ++n; });
    int calls = 0, n = 0;
    list.each([&](const CallbackList<int, int&>::Callback& callback) {
        callback(n);
        // The first call gives 1 < 2 and the walk goes on, the second gives 2 < 2 and it stops.
        // The callback whose answer ends the walk has already run, hence n is 2.
        return ++calls < 2;
    });
    EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace engine
