// The save fixture on the game's own content, with the real built asset bundle (art, fonts) on a
// 720 x 1280 stage, a record of the bus, and snapshots: for the win panels and the wrong-answer effect.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.hpp"
#include "tests/game/support/GameDataFixture.hpp"

namespace testsupport {

class WinScreenFixture : public GameDataFixture {
protected:
    struct Heard {
        std::string signal;
        std::string id;  // the payload's "id" as text, when it has one
        double time;     // seconds since the fixture started
    };

    void SetUp() override;
    void TearDown() override;

    // Plays `seconds` of frames.
    void runSeconds(double seconds);
    double now() const { return now_; }
    // Starts recording the signals named (payload id and time).
    void record(const std::vector<std::string>& signals);
    std::vector<Heard> heardOf(const std::string& signal) const;
    // The random source gives uniform values from a seeded generator.
    void seededRandom(unsigned seed);
    // A PNG of `root` drawn on black over the stage, into the build's screenshot folder; its path.
    std::string snapshot(const std::string& name);

    std::unique_ptr<engine::Sprite> root_;
    std::vector<Heard> heard_;

private:
    int owner_ = 0;
};

}  // namespace testsupport
