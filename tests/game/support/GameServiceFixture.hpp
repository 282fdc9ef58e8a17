// The game-service controllers on a real save: a temp data folder, the real bus, the stand-in
// extension answering from services.json, wins booked by the win command, and the journal's
// game-service lines read back.
#pragma once

#include <string>
#include <vector>

#include "tests/game/support/GameDataFixture.hpp"

namespace testsupport {

class GameServiceFixture : public GameDataFixture {
protected:
    void SetUp() override;

    // An empty data folder and a new run: no save, no journal, no settings.
    void freshSave();
    // Writes services.json and makes the stand-ins read it afresh at their next call.
    void answers(const std::string& json);
    // The player, the save opened (or created), the extension made as the launch makes it.
    void startGame();
    // A right answer to character `place` of `level` at attempt `tries`, and the frames until the
    // win has been announced and the service has answered.
    void win(int place, int tries = 1, bool thunderbolt = false, int level = 1);
    // Frames enough for the service to answer what it was asked.
    void settle() { runFrames(5); }
    // The game-service calls journalled since the last take, as "call arg arg ...".
    std::vector<std::string> takeCalls();
    // The stored status of an achievement column.
    std::string status(const std::string& column) const;
    // Starts recording the signals named, as "ID payload-id".
    void record(const std::vector<std::string>& signals);

    std::vector<std::string> heard_;

private:
    std::size_t journalRead_ = 0;
    int owner_ = 0;
};

}  // namespace testsupport
