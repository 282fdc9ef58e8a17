// Which section is on screen: six registered sections, one current with one previous, one overlay
// slot, and what the bus hears of each change (views shown and hidden, titles, menu states).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/signal/Registration.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace brellmoor {

class Mediator;
class View;

class Navigator {
    class Token {
        friend class Navigator;
        Token() = default;
    };

public:
    explicit Navigator(Token);
    ~Navigator();
    static Navigator& getInstance();

    // Registers a section and makes its view invisible.
    void add(Mediator* mediator, const std::string& id);
    // Switches the current section. An id that was never registered is logged and ignored.
    void set(const std::string& id);
    // "" before the first set.
    std::string getCurrentSection() const { return current_section.value_or(""); }
    bool hasCurrentSection() const { return current_section.has_value(); }
    std::string getPreviousSection() const { return previous_section.value_or(""); }
    void gotoPreviousSection();

    // The title the top menu shows for a section (the levels screen's counts the open levels).
    std::string titleOf(const std::string& id) const;

    std::string overlaySectionActive;
    bool isAssetsLoaded = false;

private:
    void onInitialLoadingFinished(const Payload*);
    void onNavigationRequested(const Payload* payload);
    void onCloseOverlay(const Payload* payload);
    void onOverlaySectionRequested(const Payload* payload);
    // The view of a registered section; null (with a log line naming the request) otherwise.
    View* viewOf(const std::string& id, const char* request) const;

    std::map<std::string, Mediator*> sections_dic;
    std::optional<std::string> current_section;
    std::optional<std::string> previous_section;
    // The shows that wait for the hidden section's exit; none runs after the navigator is gone.
    engine::DelayedCalls pendingShows_;

    // Last, so it stops hearing the bus before anything else of it goes.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
