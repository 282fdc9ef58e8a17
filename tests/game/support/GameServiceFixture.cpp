// The game-service controllers on a real save, with the stand-in's journal read back.
#include "tests/game/support/GameServiceFixture.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "services/GameServiceExtension.hpp"
#include "services/ServiceContext.hpp"
#include "src/com/commands/WinCharacterCommand.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"

namespace testsupport {

void GameServiceFixture::SetUp() {
    GameDataFixture::SetUp();
    journalRead_ = 0;
}

void GameServiceFixture::freshSave() {
    // The restart drops the singletons, and the open save with them, before the files under them
    // are deleted.
    restartApp();
    for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(e.path());
    // The next journal starts at its first line, so the count of lines already read must start
    // again as well.
    journalRead_ = 0;
}

void GameServiceFixture::answers(const std::string& json) {
    // The unnamed stream is closed when this statement ends, so the file is complete before the
    // reset makes the services read it again.
    std::ofstream(folder_ / "services.json") << json;
    services::ServiceContext::reset();
}

void GameServiceFixture::startGame() {
    brellmoor::User::getInstance();
    initDatabase();
    if (services::GameServiceExtension::isSupported()) services::GameServiceExtension::create();
}

void GameServiceFixture::win(int place, int tries, bool thunderbolt, int level) {
    auto& user = brellmoor::User::getInstance();
    // The current level and character are set as they would stand in play when the answer is
    // given, before the win command runs.
    user.currentGridNum = level;
    user.setCurrentCharacterNumber(place, level);
    const std::string id = "c" + std::to_string(level) + "_" + std::to_string(place);
    brellmoor::WinCharacterCommand(id, 1000, tries, thunderbolt, 0);
    // 40 frames are two thirds of a second on the fixture's clock.
    runFrames(40);
}

std::vector<std::string> GameServiceFixture::takeCalls() {
    std::vector<std::string> calls;
    std::ifstream in(folder_ / "services.log");
    std::size_t n = 0;
    for (std::string line; std::getline(in, line); ++n) {
        // journalRead_ counts the lines of all services, not just those returned. The filter by
        // service therefore comes after this skip, and n ends as the full line count that the next
        // call starts from.
        if (n < journalRead_) continue;
        auto entry = nlohmann::ordered_json::parse(line);
        if (entry["service"] != services::GameServiceExtension::name) continue;
        std::string call = entry["call"];
        for (const auto& [key, value] : entry["args"].items()) {
            // A percent of 100 is left out and other values stay: args of id "a" and percent 100
            // add only " a", while percent 50 adds " a 50". The ordered JSON type keeps the
            // arguments in the order they were journalled.
            if (key == "percent" && value == 100) continue;
            call += " " + (value.is_string() ? value.get<std::string>() : value.dump());
        }
        calls.push_back(call);
    }
    journalRead_ = n;
    return calls;
}

std::string GameServiceFixture::status(const std::string& column) const {
    // The column must exist, since the field is dereferenced without a test.
    return *brellmoor::TWDataBase::getInstance().getAchievements().field(column);
}

void GameServiceFixture::record(const std::vector<std::string>& signals) {
    for (const auto& id : signals) {
        brellmoor::SignalsManager::getInstance().addCallback(
            id, &owner_, "game-service-fixture", [this, id](const brellmoor::Payload* p) {
                // A signal whose payload has an "id" is kept as "ID a". One without it, or without
                // a payload, is kept as its bare name.
                heard_.push_back(p && p->has("id") ? id + " " + p->text("id") : id);
            });
    }
}

}  // namespace testsupport
