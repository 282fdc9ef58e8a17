// A clean game-data world for tests: a temp data folder, a fresh ticker and bus, and embedded
// levels and character files made up for the test (9 levels of 25, or fewer).
#include "tests/game/support/GameDataFixture.hpp"
#include "engine/core/Singletons.hpp"
#include "tests/game/support/EmbeddedFixture.hpp"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "engine/core/EmbeddedFiles.hpp"
#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "services/ServiceContext.hpp"
#include "src/com/commands/DatabaseCommand.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/support/ChildCase.hpp"
#include "tests/support/TempFolder.hpp"

namespace testsupport {

// The id joins level and place: fixtureLevel(2) yields LEVEL2 with c2_1 to c2_25. Tests and the
// character files build the same ids, so a change of the pattern must be made in all of them.
std::string fixtureLevel(int n) {
    std::string data = "<level id=\"LEVEL" + std::to_string(n) + "\">\n";
    for (int k = 1; k <= 25; ++k) {
        std::string id = "c" + std::to_string(n) + "_" + std::to_string(k);
        data += "<char id=\"" + id + "\" label=\"name " + id +
                "\" link=\"x\" state=\"active\">"
                "<text id=\"clue1\">about " +
                id + "</text><text id=\"clue2\" bocadillo_side=\"left\">I am " + id +
                "</text><text id=\"clue3\" word=\"2\"></text></char>\n";
    }
    return data + "</level>\n";
}

// Repeats the ids, labels and first two clues of fixtureLevel for the same n. The third clue
// stands only in the level file.
std::string fixtureCharacters(int n) {
    std::string chars;
    for (int k = 1; k <= 25; ++k) {
        std::string id = "c" + std::to_string(n) + "_" + std::to_string(k);
        chars += "<char id=\"" + id + "\" label=\"name " + id + "\"><text id=\"clue1\">about " + id +
                 "</text><text id=\"clue2\">I am " + id + "</text></char>\n";
    }
    return chars;
}

// Wraps the given elements in a <data> root, so callers pass bare elements without a root of their
// own.
void registerLevelsFile(const std::string& levels, const std::string& characters) {
    putEmbeddedFixture(brellmoor::XMLDataModel::LEVELS_FILE,
                       "<?xml version=\"1.0\"?>\n<data>\n" + levels + "</data>\n");
    // All languages get the same text, so a change of language in a test does not change a name or
    // a clue.
    for (const char* lang : {"de", "en", "es", "es_spain", "fr", "it", "nl", "pl", "pt", "ru", "sv", "tr"}) {
        putEmbeddedFixture(brellmoor::XMLDataModel::characterFile(lang), "<data>\n" + characters + "</data>\n");
    }
}

// Levels are numbered from 1. Both strings grow in the same loop, so each character of a level has
// its entry in the character files.
void registerLevelsFixture(int levels) {
    std::string data, chars;
    for (int n = 1; n <= levels; ++n) {
        data += fixtureLevel(n);
        chars += fixtureCharacters(n);
    }
    registerLevelsFile(data, chars);
}

// The folder must be chosen before restartApp, which hands its path to the database and the
// services. The ticker is made current and the levels are registered first too, so the new run
// finds them in place.
void GameDataFixture::SetUp() {
    folder_ = testsupport::testFolder();
    engine::Ticker::setCurrent(&ticker_);
    registerLevelsFixture(9);
    restartApp();
}

void GameDataFixture::dropGameData() { engine::Singletons::destroyAll(); }

void GameDataFixture::TearDown() {
    // The singletons go while this fixture's ticker is still current. Only then is the global
    // pointer cleared, before the ticker member itself is destroyed.
    dropGameData();
    engine::Ticker::setCurrent(nullptr);
}

void GameDataFixture::restartApp() {
    dropGameData();
    // Written again at each start, so a value changed by one test does not carry over into the
    // next run.
    brellmoor::Constants::CLUES_REWARD_NUMBER = 15;
    brellmoor::Lang::setDevice({"en", {"en-GB"}});
    brellmoor::TWDataBase::setLocation({folder_.string(), folder_.string(), "Linux"});
    services::ServiceContext::setDataFolder(folder_.string());
}

void GameDataFixture::restartOnHandedFolder() {
    // Replaces the folder that SetUp chose. The restart has to follow, because the database and
    // services still hold the earlier path.
    folder_ = ChildCase::value("folder");
    restartApp();
}

// The result is the frame in which the signal came, counted from 1. It is 0 if the signal is sent
// while the command is being constructed, and -1 if the limit passes without it.
int GameDataFixture::initDatabase(int frameLimit) {
    bool ready = false;
    int readyFrame = -1, frame = 0, owner = 0;
    // Registered before the command is made, so a signal sent at once is heard too.
    brellmoor::SignalsManager::getInstance().addCallback(brellmoor::SignalsManager::ON_DATABASE_INITIALIZED, &owner,
                                                         "fixture", [&](const brellmoor::Payload*) {
                                                             ready = true;
                                                             readyFrame = frame;
                                                         });
    brellmoor::DatabaseCommand command;
    while (!ready && frame < frameLimit) {
        ++frame;
        // Time is simulated in steps of a sixtieth of a second: 60 frames are one second however
        // fast the test runs, and the default limit of 2000 is about 33 seconds. now_ carries on
        // across calls, so the ticker's time does not jump back.
        now_ += 1.0 / 60.0;
        ticker_.update(now_);
    }
    // The callback refers to local variables of this function, so it must be gone before they are.
    brellmoor::SignalsManager::getInstance().removeCallback(brellmoor::SignalsManager::ON_DATABASE_INITIALIZED, &owner,
                                                            "fixture");
    return readyFrame;
}

void GameDataFixture::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        now_ += 1.0 / 60.0;
        ticker_.update(now_);
    }
}

std::int64_t GameDataFixture::scalar(const std::string& sql) const {
    // A separate read-only connection sees what has been committed to the file, not what the game
    // still holds in an open transaction.
    engine::SqlConnection c(dbPath().string(), engine::SqlOpenMode::ReadOnly);
    auto st = c.prepare(sql);
    auto row = st.first();
    return row ? row->columns().front().second.toInt() : -1;
}

void GameDataFixture::execOnFile(const std::string& sql) const {
    engine::SqlConnection c(dbPath().string(), engine::SqlOpenMode::ReadWrite);
    c.exec(sql);
}

// Read in binary so that each byte survives the trip to putSaveBack. A file that cannot be opened
// gives an empty string.
std::string GameDataFixture::saveBytes() const {
    std::ifstream in(dbPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void GameDataFixture::putSaveBack(const std::string& bytes) {
    // A journal left by a killed run would be rolled back into the restored file when SQLite next
    // opens it, and spoil the bytes put back.
    std::filesystem::remove(dbPath().string() + "-journal");
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the restart opens the save.
    std::ofstream(dbPath(), std::ios::binary | std::ios::trunc) << bytes;
    restartApp();
}

void GameDataFixture::expectSaveIntact() const {
    engine::SqlConnection c(dbPath().string(), engine::SqlOpenMode::ReadOnly);
    EXPECT_EQ(c.prepare("PRAGMA integrity_check").first()->columns().front().second.toText(), "ok");
}

std::vector<std::filesystem::path> GameDataFixture::asideFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(folder_)) {
        std::string name = e.path().filename().string();
        // A find from position 0 that returns 0 means "starts with". "bz1.db.broken-17" is
        // counted, while "bz1.db.broken-17-journal" is left out, so each save put aside counts
        // once.
        if (name.rfind("bz1.db.broken-", 0) == 0 && name.find("-journal") == std::string::npos)
            found.push_back(e.path());
    }
    return found;
}

}  // namespace testsupport
