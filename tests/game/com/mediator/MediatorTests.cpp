// The mediator base: its empty hooks and opening a URL.
#include "src/com/mediator/Mediator.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Platform.hpp"
#include "tests/game/support/GameDataFixture.hpp"

namespace {

// Each test gets a new mediator and a platform that remembers the addresses it was asked to open.
// The platform is made current before the mediator is built, and the mediator is destroyed before
// the current platform is cleared, so the mediator lives only while a platform is set.
class MediatorTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        engine::Platform::setCurrent(&platform);
        owner = std::make_unique<brellmoor::Mediator>();
    }
    void TearDown() override {
        owner.reset();
        engine::Platform::setCurrent(nullptr);
        GameDataFixture::TearDown();
    }
    engine::Platform platform;
    std::unique_ptr<brellmoor::Mediator> owner;
    brellmoor::Mediator& mediator() { return *owner; }
};

TEST_F(MediatorTest, an_empty_url_does_nothing_and_logs_nothing) {
    logLines.clear();
    mediator().openURL("");
    EXPECT_TRUE(platform.openedUrls().empty());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(MediatorTest, a_url_is_handed_to_the_device) {
    mediator().openURL("https://example.org/brellmoor");
    // The whole list is compared, so an address opened twice or altered on the way would fail as
    // surely as one not opened.
    EXPECT_EQ(platform.openedUrls(), std::vector<std::string>{"https://example.org/brellmoor"});
}

TEST_F(MediatorTest, the_base_hooks_have_no_section_view_and_do_nothing) {
    mediator().reset();
    mediator().init();
    brellmoor::Payload empty;
    mediator().onAssetsLoaded(&empty);
    EXPECT_EQ(mediator().sectionView(), nullptr);
    EXPECT_EQ(&mediator().utils, &brellmoor::Utils::getInstance());
}

}  // namespace
