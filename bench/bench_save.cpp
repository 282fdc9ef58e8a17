// The save's speed: a level's 25 characters read with their language overlays, and the first set-up's
// 225 single-row transactions (each may cost an fsync) on this machine's disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "EmbeddedContent.hpp"
#include "ServiceContext.hpp"
#include "com/commands/DatabaseCommand.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/lang/Lang.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/models/XMLDataModel.hpp"
#include "core/Log.hpp"
#include "core/Singletons.hpp"
#include "time/Ticker.hpp"

namespace {

using namespace brellmoor;

struct Save {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "brellmoor-bench-save";
    engine::Ticker ticker;
    double setUpSeconds = 0;

    Save() {
        engine::Log::setStderr(false);
        registerEmbeddedContent();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Ticker::setCurrent(&ticker);
        services::ServiceContext::setDataFolder(folder.string());
        TWDataBase::setLocation({folder.string(), folder.string(), "Linux"});
        bool ready = false;
        int owner = 0;
        SignalsManager::getInstance().addCallback(SignalsManager::ON_DATABASE_INITIALIZED, &owner, "bench",
                                                  [&](const Payload*) { ready = true; });
        auto start = std::chrono::steady_clock::now();
        DatabaseCommand command;
        for (int frame = 1; !ready && frame < 2000; ++frame) ticker.update(frame / 60.0);
        setUpSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    ~Save() {
        engine::Singletons::destroyAll();
        engine::Ticker::setCurrent(nullptr);
        std::filesystem::remove_all(folder);
    }
};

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
    state.counters["ms_per_level"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3, benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadLevelWithOverlays)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("save: first set-up of 225 characters (466 frames run back to back) took %.0f ms\n",
                save().setUpSeconds * 1000.0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
