// The wrong-answer effect on the real bundle: the flash and the plate over time, what hides the
// plate, taps through the flash, and snapshots.
#include "src/com/components/loose/LooseEffect.hpp"

#include <gtest/gtest.h>

#include "engine/events/HitTester.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tests/game/support/WinScreenFixture.hpp"

using brellmoor::SignalsManager;

namespace {

class LooseEffectTest : public testsupport::WinScreenFixture {
protected:
    void SetUp() override {
        WinScreenFixture::SetUp();
        grid_ = root_->addChild(std::make_unique<engine::Sprite>());
        grid_->setName("gridView");
        auto& utils = brellmoor::Utils::getInstance();
        // The fill covers the whole stage, so a tap anywhere has something to hit beneath the
        // flash.
        grid_->graphics().fillRect(0, 0, utils.stageWidth, utils.stageHeight, 0x2A6E3F);
        effect_ = root_->addChild(std::make_unique<brellmoor::LooseEffect>(*grid_));
    }
    void send(const std::string& signal, const std::string& id = "") {
        brellmoor::Payload p;
        // An empty id is left out of the payload altogether, so the signal goes out without that
        // key.
        if (!id.empty()) p.set("id", id);
        SignalsManager::getInstance().dispatchSignal(signal, p);
    }

    engine::Sprite* grid_ = nullptr;
    brellmoor::LooseEffect* effect_ = nullptr;
};

TEST_F(LooseEffectTest, the_flash_fades_within_a_second_and_the_plate_stays_until_the_player_acts) {
    EXPECT_FALSE(effect_->flash->visible());
    EXPECT_FALSE(effect_->errorButton->visible());
    EXPECT_EQ(effect_->errorButton->parent(), grid_) << "the plate moves with the play screen";
    effect_->show();
    // The flash starts at half strength at once, with no frame run in between.
    EXPECT_NEAR(effect_->flash->alpha(), 0.5, 1e-9);
    EXPECT_TRUE(effect_->flash->visible());
    runSeconds(0.1);
    snapshot("loose_effect_flash");
    // At 0.55 s in all the plate has fully faded in. After the next half second, at 1.05 s, the
    // flash is gone and only the plate is left.
    runSeconds(0.45);
    EXPECT_NEAR(effect_->errorButton->alpha(), 1.0, 1e-9);
    runSeconds(0.5);
    EXPECT_FALSE(effect_->flash->visible());
    snapshot("loose_effect_plate");
    runSeconds(10);
    EXPECT_TRUE(effect_->errorButton->visible());
    // Called while the plate is still up: the flash starts over and the plate must not be lost
    // when it ends.
    effect_->show();
    EXPECT_NEAR(effect_->flash->alpha(), 0.5, 1e-9) << "a second wrong answer restarts the flash";
    runSeconds(1);
    EXPECT_TRUE(effect_->errorButton->visible());
}

TEST_F(LooseEffectTest, a_grid_release_an_arrow_or_the_back_button_hides_the_plate) {
    struct Case {
        std::string signal, id;
        bool hides;
    };
    // A button click is judged by its id, so the back button hides the plate while the submit key,
    // sent with the same signal, leaves it up. Typing leaves it up too.
    const std::vector<Case> cases = {
        {SignalsManager::ON_GRID_CLICKED, "", true},
        {SignalsManager::ON_CHARACTER_ARROW_CLICKED, "", true},
        {SignalsManager::ON_BUTTON_CLICKED, "back_button", true},
        {SignalsManager::ON_BUTTON_CLICKED, "keyboard_submit", false},
        {SignalsManager::ON_KEYBOARD_PRESSED, "A", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal + " " + c.id);
        effect_->show();
        // Long enough for the plate to be fully shown, so these cases test hiding from a finished
        // fade-in.
        runSeconds(0.6);
        send(c.signal, c.id);
        runSeconds(0.3);
        EXPECT_EQ(effect_->errorButton->visible(), !c.hides);
        // Clears the plate after the cases that leave it up, so that each case starts with it
        // hidden.
        send(SignalsManager::ON_GRID_CLICKED);
        runSeconds(0.3);
    }
    effect_->show();
    // The plate is still fading in at this point, unlike in the cases above.
    runSeconds(0.2);
    send(SignalsManager::ON_GRID_CLICKED);
    runSeconds(0.3);
    EXPECT_FALSE(effect_->errorButton->visible()) << "a hider during the fade-in fades the plate out";
}

TEST_F(LooseEffectTest, taps_go_through_the_flash) {
    effect_->show();
    runSeconds(0.1);
    // Without this the next check would prove nothing, as a flash already gone could not catch the
    // tap.
    ASSERT_TRUE(effect_->flash->visible());
    EXPECT_EQ(engine::HitTester::targetAt(*root_, {20, 20}), grid_);
}

}  // namespace
