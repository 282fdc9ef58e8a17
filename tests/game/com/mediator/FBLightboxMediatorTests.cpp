// The Facebook warning lightbox in the whole game on its own bundle: shown on its warning, taking
// every tap while up, hidden by its two buttons and at the start of a share, its login button
// handing over to the social controller.
#include <gtest/gtest.h>

#include <fstream>

#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/FBLightboxMediator.hpp"
#include "tests/game/support/StartupFixture.hpp"

namespace {

using brellmoor::Payload;
using brellmoor::SignalsManager;

class FBLightboxTest : public testsupport::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_TRUE(launchToHome());
        lightbox = driver_->find("FBLightboxView");
        ASSERT_NE(lightbox, nullptr);
    }
    void send(const std::string& id, const Payload& payload = Payload{}) {
        SignalsManager::getInstance().dispatchSignal(id, payload);
    }
    int journalCalls(const std::string& call) const {
        int n = 0;
        for (const auto& line : journal()) n += line.find("\"call\":\"" + call + "\"") != std::string::npos;
        return n;
    }
    std::size_t taps(const std::string& id) const {
        std::size_t n = 0;
        for (const auto& h : heardOf(SignalsManager::ON_BUTTON_CLICKED)) n += h.payloadId == id;
        return n;
    }
    engine::DisplayObject* lightbox = nullptr;
};

TEST_F(FBLightboxTest, a_hide_while_hidden_changes_nothing_and_the_warning_fades_in) {
    send(SignalsManager::ON_FB_LIGHTBOX_HIDE);
    driver_->advance(1.0);
    EXPECT_FALSE(lightbox->visible());
    EXPECT_EQ(lightbox->alpha(), 0.0);
    send(SignalsManager::ON_FACEBOOK_WARNING);
    EXPECT_TRUE(lightbox->visible());
    driver_->advance(0.25);
    EXPECT_GT(lightbox->alpha(), 0.0);
    EXPECT_LT(lightbox->alpha(), 1.0);
    driver_->advance(0.3);
    EXPECT_EQ(lightbox->alpha(), 1.0);
    screenshot("fb_warning_lightbox");
    // A share's start takes it down.
    send(SignalsManager::ON_FB_LIGHTBOX_HIDE);
    driver_->advance(0.6);
    EXPECT_FALSE(lightbox->visible());
}

TEST_F(FBLightboxTest, while_up_it_takes_every_tap_and_its_close_button_takes_it_down_without_a_login) {
    send(SignalsManager::ON_FACEBOOK_WARNING);
    driver_->advance(0.6);
    // The home screen's buttons lie under the dim layer: taps all over the screen reach none.
    const auto before = heardOf(SignalsManager::ON_BUTTON_CLICKED).size();
    for (double y = 40; y < 1280; y += 80)
        for (double x : {30.0, 690.0}) driver_->tap(x, y);  // beside the panel
    driver_->advance(0.2);
    EXPECT_EQ(heardOf(SignalsManager::ON_BUTTON_CLICKED).size(), before);
    EXPECT_TRUE(lightbox->visible());
    ASSERT_TRUE(driver_->tapNamed("closeFBLightbox"));
    driver_->advance(0.6);
    EXPECT_FALSE(lightbox->visible());
    EXPECT_EQ(taps("closeFBLightbox"), 1u);
    EXPECT_EQ(journalCalls("authenticate"), 0);
}

TEST_F(FBLightboxTest, its_login_button_takes_it_down_and_starts_the_login) {
    send(SignalsManager::ON_FACEBOOK_WARNING);
    driver_->advance(0.6);
    ASSERT_TRUE(driver_->tapNamed("facebook_login"));
    driver_->advance(0.6);
    EXPECT_FALSE(lightbox->visible());
    EXPECT_EQ(journalCalls("authenticate"), 1);
    // Its id is kept for the sharing code and changes nothing on the screen.
    brellmoor::FBLightboxMediator::getInstance().setAcceptID("acceptFBPostGrid");
    EXPECT_FALSE(lightbox->visible());
}

}  // namespace
