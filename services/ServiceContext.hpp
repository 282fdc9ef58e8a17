// Where the stand-ins of the outside services keep their journal and read their settings.
#pragma once

#include <memory>
#include <string>

#include "services/ServiceJournal.hpp"
#include "services/ServiceSettings.hpp"

namespace services {

class ServiceContext {
public:
    // Set once at start with the private storage folder; tests point it at a temp folder.
    static void setDataFolder(const std::string& folder);
    static const std::string& dataFolder();
    static ServiceJournal& journal();
    static const ServiceSettings& settings();
    // Forgets the journal and settings (tests, a new app).
    static void reset();
};

}  // namespace services
