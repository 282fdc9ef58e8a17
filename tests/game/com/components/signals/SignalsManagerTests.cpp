#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "com/components/signals/SignalsManager.hpp"
#include "core/Log.hpp"

using brellmoor::Payload;
using brellmoor::SignalsManager;

namespace {

class Hearer {
public:
    Hearer(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void onSignal(const Payload* p) { journal_.push_back(name_ + (p ? ":" + p->text("id", "?") : ":null")); }
    void onOther(const Payload*) { journal_.push_back(name_ + ":other"); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class SignalsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SignalsManager::destroyInstance(); }
    void TearDown() override { SignalsManager::destroyInstance(); }
    SignalsManager& bus() { return SignalsManager::getInstance(); }
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(SignalsManagerTest, ids_equal_their_names_except_level_completed) {
    EXPECT_EQ(SignalsManager::ON_BUTTON_CLICKED, "ON_BUTTON_CLICKED");
    EXPECT_EQ(SignalsManager::ON_SOUND_TRIGGEDED, "ON_SOUND_TRIGGEDED");
    EXPECT_EQ(SignalsManager::ON_LEVEL_COMPLETED, "ON_LEVEL_CLEARED");
    EXPECT_TRUE(bus().hasSignal(SignalsManager::ON_LEVEL_COMPLETED));
    EXPECT_FALSE(bus().hasSignal(SignalsManager::ON_ASK_FOR_HELP_FACEBOOK));
    EXPECT_EQ(SignalsManager::signalIds().size(), 117u);
}

TEST_F(SignalsManagerTest, hearers_run_in_registration_order_and_once_each) {
    Hearer a(journal, "a"), b(journal, "b");
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &a, &Hearer::onSignal);
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &b, &Hearer::onSignal);
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &a, &Hearer::onSignal);  // already there
    bus().addCallback(SignalsManager::ON_BUTTON_CLICKED, &a, &Hearer::onOther);   // another method: new
    Payload p{{"id", "score"}};
    bus().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, &p);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:score", "b:score", "a:other"}));
}

TEST_F(SignalsManagerTest, a_send_inside_a_hearer_completes_before_the_next_hearer) {
    Hearer inner(journal, "inner");
    bus().addCallback(SignalsManager::ON_RESOLVE_VIEW, &inner, &Hearer::onSignal);
    int owner1 = 0, owner2 = 0;
    bus().addCallback(SignalsManager::ON_NAVIGATION_REQUESTED, &owner1, "first", [&](const Payload*) {
        journal.push_back("first");
        Payload state{{"id", "MENU_STATE_HOME"}};
        bus().dispatchSignal(SignalsManager::ON_RESOLVE_VIEW, &state);
    });
    bus().addCallback(SignalsManager::ON_NAVIGATION_REQUESTED, &owner2, "second",
                      [&](const Payload*) { journal.push_back("second"); });
    bus().dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "inner:MENU_STATE_HOME", "second"}));
}

TEST_F(SignalsManagerTest, unknown_ids_do_nothing) {
    Hearer a(journal, "a");
    bus().addCallback("NOT_AN_ID", &a, &Hearer::onSignal);
    bus().addCallback(SignalsManager::ON_ASK_FOR_HELP_FACEBOOK, &a, &Hearer::onSignal);
    bus().dispatchSignal("NOT_AN_ID", nullptr);
    bus().dispatchSignal(SignalsManager::ON_ASK_FOR_HELP_FACEBOOK, nullptr);
    bus().removeCallback("NOT_AN_ID", &a, &Hearer::onSignal);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SignalsManagerTest, a_second_add_signal_warns_and_keeps_the_hearers) {
    std::vector<std::string> lines;
    int sink = engine::Log::addSink([&](std::string_view l) { lines.emplace_back(l); });
    Hearer a(journal, "a");
    bus().addCallback(SignalsManager::ON_GRID_MOVED, &a, &Hearer::onSignal);
    bus().addSignal(SignalsManager::ON_GRID_MOVED);
    engine::Log::removeSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "WARNING! Adding to a non existent signal! [ON_GRID_MOVED]");
    EXPECT_EQ(bus().callbackCount(SignalsManager::ON_GRID_MOVED), 1u);
}

TEST_F(SignalsManagerTest, a_failing_hearer_is_logged_and_the_send_goes_on) {
    std::vector<std::string> lines;
    int sink = engine::Log::addSink([&](std::string_view l) { lines.emplace_back(l); });
    int o1 = 0, o2 = 0;
    bus().addCallback(SignalsManager::ON_WIN_CHARACTER, &o1, "throws",
                      [](const Payload*) { throw std::runtime_error("boom"); });
    bus().addCallback(SignalsManager::ON_WIN_CHARACTER, &o2, "after", [&](const Payload*) { journal.push_back("after"); });
    bus().dispatchSignal(SignalsManager::ON_WIN_CHARACTER, nullptr);
    engine::Log::removeSink(sink);
    EXPECT_EQ(journal, std::vector<std::string>{"after"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ON_WIN_CHARACTER"), std::string::npos);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST_F(SignalsManagerTest, hearers_added_to_other_ids_during_a_send_are_kept) {
    Hearer late(journal, "late");
    int owner = 0;
    bus().addCallback(SignalsManager::ON_ASSETS_COMPLETED, &owner, "adds", [&](const Payload*) {
        bus().addCallback(SignalsManager::ON_LIGHTBOX_SHOW, &late, &Hearer::onSignal);
    });
    bus().dispatchSignal(SignalsManager::ON_ASSETS_COMPLETED, nullptr);
    bus().dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW, nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"late:null"});
}

TEST(Payload, missing_keys_differ_from_null_zero_false_and_empty) {
    Payload p{{"null", nullptr}, {"zero", 0}, {"no", false}, {"empty", ""}};
    EXPECT_FALSE(p.has("x"));
    EXPECT_FALSE(p.get("x").has_value());
    for (const char* k : {"null", "zero", "no", "empty"}) EXPECT_TRUE(p.get(k).has_value()) << k;
    EXPECT_TRUE(p.get("null")->isNull());
    EXPECT_EQ(p.integer("x", 7), 7);
    EXPECT_EQ(p.integer("zero", 7), 0);
    EXPECT_EQ(p.text("empty", "d"), "");
}
