// The base of the screen mediators: owns a view, hears the bus and drives the view.
#include "src/com/mediator/Mediator.hpp"

#include <exception>

#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace brellmoor {

Mediator::Mediator() : utils(Utils::getInstance()) {}

void Mediator::openURL(const std::string& url) {
    if (url.empty()) return;
    try {
        engine::Platform::current().openUrl(url);
    } catch (const std::exception&) {
        engine::Log::line("Error occurred!");
    }
}

}  // namespace brellmoor
