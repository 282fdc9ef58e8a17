// The one registry of the program's single instances: registration and the one teardown.
#include "engine/core/Singletons.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {

namespace {
struct Entry {
    std::string name;
    Singletons::Teardown teardown;
};

struct Registry {
    std::vector<Entry> live;
    std::vector<Entry> kept;
};

Registry& registry() {
    static Registry r;
    return r;
}

// A teardown that keeps making new instances would never let destroyAll() end.
constexpr int maxTeardowns = 10000;
}  // namespace

void Singletons::add(std::string name, Teardown teardown) { registry().live.push_back({std::move(name), teardown}); }

void Singletons::keep(std::string name, Teardown reset) {
    auto& kept = registry().kept;
    if (std::any_of(kept.begin(), kept.end(), [&](const Entry& e) { return e.name == name; })) return;
    kept.push_back({std::move(name), reset});
}

void Singletons::destroyAll() {
    auto& live = registry().live;
    int ended = 0;
    while (!live.empty()) {
        if (++ended > maxTeardowns) {
            Log::line("single instances keep making new ones while they end; " + std::to_string(live.size()) + " left");
            break;
        }
        Entry last = live.back();
        live.pop_back();
        last.teardown();
    }
    // A reset may register more resets; walk by index.
    auto& kept = registry().kept;
    for (std::size_t i = kept.size(); i-- > 0;) kept[i].teardown();
}

std::vector<std::string> Singletons::names() {
    std::vector<std::string> out;
    for (const auto& e : registry().live) out.push_back(e.name);
    return out;
}

std::size_t Singletons::count() { return registry().live.size(); }

}  // namespace engine
