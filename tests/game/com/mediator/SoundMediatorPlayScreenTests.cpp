// The sounds the play screen's own flows ask for, heard through the sound library: a tile
// zoomed in, the keyboard opened on the character, a key typed, a step back to the grid.
#include <gtest/gtest.h>

#include "engine/sound/SoundJournal.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;

class SoundMediatorPlayScreenTest : public testsupport::PlayScreenFixture {
protected:
    // Effect starts in the journal since it was last cleared (the soundtrack left out).
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const auto& e : engine::SoundJournal::entries())
            if (e.what == "start" && e.name != "Brellmoor_Voruzu_MainTheme_Kestrow_Loop") out.push_back(e.name);
        return out;
    }
};

TEST_F(SoundMediatorPlayScreenTest, the_play_screens_taps_are_heard_with_their_ids) {
    ASSERT_TRUE(launchToHome());
    openLevel("LEVEL1");
    engine::SoundJournal::clear();
    const auto centre = tileCentre(1, 0);
    driver_->tap(centre.x, centre.y);
    driver_->advanceFrames(2);
    EXPECT_EQ(effects(), std::vector<std::string>{Constants::SOUND_ZOOM_IN});
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    driver_->advance(0.6);
    engine::SoundJournal::clear();
    tapCharacter();
    ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
    driver_->advance(0.6);
    EXPECT_EQ(effects(), std::vector<std::string>{Constants::SOUND_OPEN_KEYBOARD});
    engine::SoundJournal::clear();
    ASSERT_TRUE(tapKey("A"));
    driver_->advanceFrames(1);
    EXPECT_EQ(effects(), std::vector<std::string>{Constants::SOUND_LETTER});
    // Every effect at the effects volume.
    for (const auto& e : engine::SoundJournal::entries()) {
        if (e.what != "start") continue;
        EXPECT_DOUBLE_EQ(e.volume, 0.2) << e.name;
    }
}

}  // namespace
