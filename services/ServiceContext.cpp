// Where the stand-ins of the outside services keep their journal and read their settings.
#include "services/ServiceContext.hpp"

#include "engine/core/Singletons.hpp"

namespace services {

namespace {
// Holds one journal and one settings object for the whole program, each built from the current
// folder on first request and then reused. Changing the folder drops both, so the next request
// builds them again for the new place.
struct State {
    std::string folder = ".";
    std::unique_ptr<ServiceJournal> journal;
    std::unique_ptr<ServiceSettings> settings;
};

State& state() {
    static State s;
    static const engine::Singletons::Kept resetAtTeardown{"services::ServiceContext", &ServiceContext::reset};
    return s;
}
}  // namespace

void ServiceContext::setDataFolder(const std::string& folder) {
    reset();
    state().folder = folder;
}

const std::string& ServiceContext::dataFolder() { return state().folder; }

ServiceJournal& ServiceContext::journal() {
    auto& s = state();
    if (!s.journal) s.journal = std::make_unique<ServiceJournal>(s.folder);
    return *s.journal;
}

const ServiceSettings& ServiceContext::settings() {
    auto& s = state();
    if (!s.settings) s.settings = std::make_unique<ServiceSettings>(ServiceSettings::load(s.folder));
    return *s.settings;
}

// The folder stays as set. References handed out earlier by journal() or settings() dangle after
// this, so callers fetch them anew.
void ServiceContext::reset() {
    auto& s = state();
    s.journal.reset();
    s.settings.reset();
}

}  // namespace services
