// The play screen's parts on the real asset bundle and the game's own names: a stage of a
// chosen size, the sheet loaded, and helpers to change the names language and take snapshots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Stage.hpp"
#include "src/com/components/signals/Payload.hpp"
#include "tests/game/support/AssetsFixture.hpp"

namespace testsupport {

class PlayPartsFixture : public AssetsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the stage size (and the display scale from it), then loads the real bundle.
    void openStage(int width, int height);
    // Steps the names language until it is `code` (each step announced on the bus).
    void setNamesLanguage(const std::string& code);
    // Records every dispatch of `signal` from now on.
    void hear(const std::string& signal);
    std::vector<brellmoor::Payload> heardOf(const std::string& signal) const;
    // A PNG of the stage into the build's screenshot folder; returns its path.
    std::string snapshot(const std::string& name, std::uint32_t background = 0xFF000000) const;

    std::unique_ptr<engine::Stage> stage;

private:
    struct Heard {
        std::string signal;
        brellmoor::Payload copy;
    };
    std::vector<Heard> heard_;
    int owner_ = 0;
};

}  // namespace testsupport
