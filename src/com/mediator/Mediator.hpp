// The base of the screen mediators: owns a view, hears the bus and drives the view.
#pragma once

#include <string>

#include "engine/signal/Registration.hpp"
#include "src/com/components/signals/Payload.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

class View;

class Mediator {
public:
    Mediator();
    virtual ~Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    virtual void reset() {}
    virtual void init() {}
    // Opens the URL in a new browser window; an empty URL is ignored.
    void openURL(const std::string& url);
    // Called once per mediator by the root view after the assets have loaded.
    virtual void onAssetsLoaded(const Payload*) {}
    // The section view that the navigator shows and hides; null for mediators without a section.
    virtual View* sectionView() { return nullptr; }

    Utils& utils;

protected:
    // The one way a mediator hears: `hearings_ += bus.connect(id, this, &X::onIt);`. They are
    // dropped when the mediator goes, after its own members (no destructor sends on the bus).
    engine::Registrations hearings_;
};

}  // namespace brellmoor
