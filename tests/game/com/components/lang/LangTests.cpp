// The two language settings: the choice from the device, stepping, direct choice, announcements.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Singletons.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"

using brellmoor::Lang;
using brellmoor::Payload;
using brellmoor::SignalsManager;

namespace {
// Each test picks its own device settings through start. The language object chooses its codes
// when it is first made, so a new choice needs the singletons destroyed first.
class LangTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Singletons::destroyAll();
        // The device setting lives outside the singletons and would otherwise reach into the next
        // test.
        Lang::setDevice({});
    }
    Lang& start(std::string language, std::vector<std::string> tags = {}) {
        // Order matters: the old object goes, the device is set, and only then is the new one
        // made, which reads it. A reference returned by an earlier call is no longer valid
        // afterwards.
        engine::Singletons::destroyAll();
        Lang::setDevice({std::move(language), std::move(tags)});
        return Lang::getInstance();
    }
};

struct DeviceCase {
    std::string language;
    std::vector<std::string> tags;
    // The interface and the names choose separately: French is offered for the interface, while
    // the names fall back to English.
    std::string lang, names;
    // True only for Spanish with the es-ES tag. Spanish with es-MX or es-419 does not set it, and
    // neither does es-ES as a second tag behind another language.
    bool spain;
};
}  // namespace

TEST_F(LangTest, start_choice_follows_the_device) {
    // clang-format off
    const std::vector<DeviceCase> cases = {
        {"ja", {"ja-JP"}, "en", "en", false},          {"fr", {"fr-FR"}, "fr", "en", false},
        {"pt", {"pt-BR"}, "pt", "pt", false},          {"ru", {"ru-RU"}, "ru", "ru", false},
        {"es", {"es-ES"}, "es", "es", true},           {"es", {"es-MX"}, "es", "es", false},
        {"es", {"es-419", "es-US"}, "es", "es", false}, {"en", {"en-GB", "es-ES"}, "en", "en", false},
        {"zh-CN", {"zh-CN", "es-ES"}, "en", "en", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        auto& lang = start(c.language, c.tags);
        SCOPED_TRACE(c.language);
        EXPECT_EQ(lang.getLang(), c.lang);
        EXPECT_EQ(lang.getRurureLang(), c.names);
        EXPECT_EQ(lang.isSpain, c.spain);
    }
}

TEST_F(LangTest, stepping_wraps_both_ways_and_announces_the_new_code) {
    // Turkish is the last interface language and Spanish the first, so one step forward and one
    // back cross the end of the list both ways.
    auto& lang = start("tr");
    std::vector<std::string> heard;
    int owner = 0;
    auto& bus = SignalsManager::getInstance();
    bus.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, &owner, "lang", [&](const Payload* p) {
        EXPECT_EQ(p->text("lang"), Lang::getInstance().getLang());  // already switched when heard
        heard.push_back(p->text("lang"));
    });
    // The prefix lets both kinds of announcement share one list, which then also shows their
    // order.
    bus.addCallback(SignalsManager::ON_NEW_HERO_LANGUAGE_READY, &owner, "hero",
                    [&](const Payload* p) { heard.push_back("hero:" + p->text("heroLang")); });
    bus.dispatchSignal(SignalsManager::ON_NEXT_LANG, nullptr);       // tr -> es
    bus.dispatchSignal(SignalsManager::ON_PREV_LANG, nullptr);       // es -> tr
    // The names have their own, shorter cycle. It also starts at Spanish, and stepping back from
    // there wraps to Russian.
    bus.dispatchSignal(SignalsManager::ON_PREV_HERO_LANG, nullptr);  // en -> es
    bus.dispatchSignal(SignalsManager::ON_PREV_HERO_LANG, nullptr);  // es -> ru
    bus.dispatchSignal(SignalsManager::ON_NEXT_HERO_LANG, nullptr);  // ru -> es
    EXPECT_EQ(heard, (std::vector<std::string>{"es", "tr", "hero:es", "hero:ru", "hero:es"}));
    // Three steps through the names have left the interface language alone.
    EXPECT_EQ(lang.getLang(), "tr");
}

TEST_F(LangTest, direct_choice_then_stepping_continues_from_it) {
    auto& lang = start("en");
    Payload es{{"lang", "es"}};
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CLICK_NEW_LANG, &es);
    EXPECT_EQ(lang.getLang(), "es");
    // Stepping goes on from the chosen code, not from the one at start: es, then en, then pt.
    lang.nextLang();
    EXPECT_EQ(lang.getLang(), "en");
    lang.nextLang();
    EXPECT_EQ(lang.getLang(), "pt");
    EXPECT_EQ(lang.getRurureLang(), "en");  // the names language stays put
}

TEST_F(LangTest, direct_choice_of_the_current_code_still_announces) {
    // The code asked for equals the current one, and the announcement has to come all the same.
    auto& lang = start("en");
    int count = 0, owner = 0;
    SignalsManager::getInstance().addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, &owner, "n",
                                              [&](const Payload*) { ++count; });
    lang.setLang("en");
    EXPECT_EQ(count, 1);
}

TEST_F(LangTest, nothing_is_announced_at_start_and_the_arrows_are_heard_in_order) {
    // Done by hand instead of through start, because the listeners must be in place before the
    // language object is made. Otherwise an announcement sent while it is being made would go
    // unheard.
    engine::Singletons::destroyAll();
    Lang::setDevice({"de", {"de-DE"}});
    int announced = 0, owner = 0;
    auto& bus = SignalsManager::getInstance();
    for (const auto& id : {SignalsManager::ON_NEW_LANGUAGE_READY, SignalsManager::ON_NEW_HERO_LANGUAGE_READY})
        bus.addCallback(id, &owner, "count", [&](const Payload*) { ++announced; });
    // This first call makes the object, which registers itself for the five signals counted below.
    auto& lang = Lang::getInstance();
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(lang.getLang(), "de");
    EXPECT_EQ(lang.getRurureLang(), "en");
    for (const auto& id :
         {SignalsManager::ON_CLICK_NEW_LANG, SignalsManager::ON_PREV_LANG, SignalsManager::ON_NEXT_LANG,
          SignalsManager::ON_PREV_HERO_LANG, SignalsManager::ON_NEXT_HERO_LANG})
        EXPECT_EQ(bus.callbackCount(id), 1u) << id;
    // A payload-less step still works: the arrows' payloads are not read.
    bus.dispatchSignal(SignalsManager::ON_NEXT_LANG, nullptr);
    EXPECT_EQ(lang.getLang(), "it");
    // Only the interface language is announced, since a step of one setting does not announce the
    // other.
    EXPECT_EQ(announced, 1);
}
