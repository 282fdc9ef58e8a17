// The save's speed: a level's 25 characters read with their language overlays, a win's write (the
// character's row and the player's row in one transaction), and the first set-up's 225 single-row
// transactions (each may cost an fsync) on this machine's disk. The read and the write are also
// timed against the least sqlite3 itself needs for the same rows on the same file, in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/time/Ticker.hpp"
#include "services/ServiceContext.hpp"
#include "src/com/commands/DatabaseCommand.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tools/textdata/EmbeddedContent.hpp"

namespace {

using namespace brellmoor;

// Sets up one real save on disk for all the measurements and times that set-up; the destructor
// takes it down again.
struct Save {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "brellmoor-bench-save";
    engine::Ticker ticker;
    double setUpSeconds = 0;

    Save() {
        engine::Log::setStderr(false);
        registerEmbeddedContent();
        // Clears what an earlier run may have left, so the set-up starts from an empty folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The ticker and the data folders are put in place before the command below starts the
        // set-up.
        engine::Ticker::setCurrent(&ticker);
        services::ServiceContext::setDataFolder(folder.string());
        TWDataBase::setLocation({folder.string(), folder.string(), "Linux"});
        bool ready = false;
        int owner = 0;
        // Registered before the command is made, so a signal sent during its construction would be
        // caught too.
        SignalsManager::getInstance().addCallback(SignalsManager::ON_DATABASE_INITIALIZED, &owner, "bench",
                                                  [&](const Payload*) { ready = true; });
        auto start = std::chrono::steady_clock::now();
        // A named local, so the command stays alive for the whole loop.
        DatabaseCommand command;
        // Moves the ticker's clock on by 1/60 s per pass without waiting, so the time measured is
        // work and not frame pacing. If the signal never comes, the loop ends after 1999 passes,
        // about 33 s on that clock.
        for (int frame = 1; !ready && frame < 2000; ++frame) ticker.update(frame / 60.0);
        setUpSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ~Save() {
        // The singletons go first, while the ticker is still current and the folder still exists.
        engine::Singletons::destroyAll();
        engine::Ticker::setCurrent(nullptr);
        std::filesystem::remove_all(folder);
    }
};

// The save is built at the first call and shared by later ones. As a static, it is destroyed only
// at program exit, after main() has returned.
Save& save() {
    static Save s;
    return s;
}

void BM_ReadLevelWithOverlays(benchmark::State& state) {
    auto& db = TWDataBase::getInstance();
    auto& xml = XMLDataModel::getInstance();
    save();
    for (auto _ : state) {
        for (int place = 1; place <= 25; ++place) {
            auto id = xml.getCharacterLabelFromNum(3, place);
            benchmark::DoNotOptimize(db.getPersonajeInfo(*id, xml.getCharacterVersion(3, place)));
        }
    }
    // The rate is iterations / 1000 per second and is then inverted, which leaves milliseconds per
    // level: 200 iterations in 0.5 s give 0.2 / 0.5 = 0.4, inverted 2.5 ms.
    state.counters["ms_per_level"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadLevelWithOverlays)->Unit(benchmark::kMillisecond);

// A win as WinCharacterCommand books it: the solved row and the player's totals, together.
void winWrite(int round) {
    auto& db = TWDataBase::getInstance();
    // The row is read afresh on every call, so a measured win includes this read as well as the
    // two writes.
    CharacterModel row = db.getPersonajeInfo("zeus", 0);
    row.state = "completed";
    // Time and punctuation depend on the round, so successive writes store new values: round 7
    // writes 1007 and 7.
    row.time = 1000 + round;
    row.tries = 1;
    row.points = 100;
    db.runInTransaction([&] {
        db.updatePersonaje(row);
        db.updateUserProperty("punctuation", static_cast<double>(round));
    });
}

void BM_WinWrite(benchmark::State& state) {
    save();
    int round = 0;
    for (auto _ : state) winWrite(++round);
}
BENCHMARK(BM_WinWrite)->Unit(benchmark::kMillisecond);

// The reference: the same two rows written by hand with sqlite3, on a copy of the save in the same folder.
struct BareSave {
    // All handles start as null, so the destructor also works after a failed open or prepare:
    // sqlite3 accepts null in both finalize and close.
    sqlite3* db = nullptr;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* character = nullptr;
    sqlite3_stmt* player = nullptr;
    BareSave() {
        // A copy of the save, so that the two connections share no file and no lock.
        const auto copy = save().folder / "bare.db";
        std::filesystem::copy_file(save().folder / "bz1.db", copy, std::filesystem::copy_options::overwrite_existing);
        // Each step runs only if those before it succeeded, so the message printed at the end
        // belongs to the first failure.
        bool ok = sqlite3_open(copy.string().c_str(), &db) == SQLITE_OK;
        ok = ok && sqlite3_prepare_v2(db, "SELECT * FROM personajes WHERE name=?1 AND version=0", -1, &read, nullptr) ==
                       SQLITE_OK;
        ok = ok && sqlite3_prepare_v2(
                       db, "UPDATE personajes SET state='completed', time=?1, tries=1, points=100 WHERE name='zeus'",
                       -1, &character, nullptr) == SQLITE_OK;
        ok = ok &&
             sqlite3_prepare_v2(db, "UPDATE usuario SET punctuation=?1 WHERE id=33", -1, &player, nullptr) == SQLITE_OK;
        if (!ok) std::fprintf(stderr, "bare sqlite3: %s\n", sqlite3_errmsg(db));
    }
    ~BareSave() {
        // Statements must be finalized before the close, or sqlite3_close refuses with SQLITE_BUSY
        // and the connection stays open.
        sqlite3_finalize(read);
        sqlite3_finalize(character);
        sqlite3_finalize(player);
        sqlite3_close(db);
    }
    void readLevel() {
        auto& xml = XMLDataModel::getInstance();
        for (int place = 1; place <= 25; ++place) {
            const std::string id = *xml.getCharacterLabelFromNum(3, place);
            // Parameters count from 1 and result columns from 0, so the 1 here is the name and the
            // 1 below is the second column. SQLITE_TRANSIENT makes sqlite3 copy the text, since id
            // ends with this pass.
            sqlite3_bind_text(read, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(read) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(read, 1));
            // A statement must be reset before it can be bound again for the next character.
            sqlite3_reset(read);
        }
    }
    void win(int round) {
        // Without an explicit transaction each UPDATE would commit by itself, making two commits
        // where the game's win has one.
        int rc = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_int(character, 1, 1000 + round);
        // A finished UPDATE reports SQLITE_DONE, not SQLITE_OK. It is mapped to OK here so that rc
        // stays 0 only if every step succeeded.
        rc |= sqlite3_step(character) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
        // Resetting also ends the statement, so it is no longer running when COMMIT comes.
        sqlite3_reset(character);
        sqlite3_bind_int(player, 1, round);
        rc |= sqlite3_step(player) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
        sqlite3_reset(player);
        rc |= sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) std::fprintf(stderr, "bare sqlite3 win write: %s\n", sqlite3_errmsg(db));
    }
};

// Milliseconds per call of each, interleaved in rounds so that both see the same disk and load.
void paired(const char* what, int calls, const std::function<void(int)>& game, const std::function<void(int)>& bare) {
    // Keeps sums, so the results are means, and a single slow disk write does weigh on them.
    double gameMs = 0, bareMs = 0;
    auto time = [](const std::function<void(int)>& fn, int i) {
        auto start = std::chrono::steady_clock::now();
        fn(i);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < calls; ++i) {
        gameMs += time(game, i);
        bareMs += time(bare, i);
    }
    std::printf("%s: the game %.3f ms, bare sqlite3 %.3f ms, ratio %.2fx (%d calls each, interleaved)\n", what,
                gameMs / calls, bareMs / calls, gameMs / bareMs, calls);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // This first call to save() does the whole set-up, which keeps its cost out of the benchmarks
    // run afterwards.
    std::printf("save: first set-up of 225 characters (466 frames run back to back) took %.0f ms\n",
                save().setUpSeconds * 1000.0);
    benchmark::RunSpecifiedBenchmarks();
    {
        // Copies the save only now, after the benchmarks have written to it. The block closes the
        // copy before the shared save deletes its folder at exit.
        BareSave bare;
        auto& db = TWDataBase::getInstance();
        auto& xml = XMLDataModel::getInstance();
        paired(
            "a level's read (25 rows with their texts)", 400,
            [&](int) {
                // Asks for version 0 throughout, matching the bare query's fixed version=0, so
                // both sides look up the same 25 names.
                for (int place = 1; place <= 25; ++place)
                    benchmark::DoNotOptimize(db.getPersonajeInfo(*xml.getCharacterLabelFromNum(3, place), 0));
            },
            [&](int) { bare.readLevel(); });
        paired(
            "a win's write (two rows, one transaction)", 100, [](int i) { winWrite(i); }, [&](int i) { bare.win(i); });
    }
    benchmark::Shutdown();
    return 0;
}
