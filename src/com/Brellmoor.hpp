// The document class: the root of the display tree and the road from launch to the home screen.
#pragma once

#include <memory>
#include <string>

#include "engine/display/Sprite.hpp"
#include "engine/signal/Registration.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace services {
class AnalyticsService;
}

namespace brellmoor {

class LoadingMediator;

class Brellmoor : public engine::Sprite {
public:
    // The analytics tracking identifier ("UA-", 8 digits, "-", 2 digits): a setting of the build,
    // a placeholder here; the real account is never kept in the code.
    static inline const std::string TRACKING_ID = "UA-00000000-00";

    Brellmoor();
    ~Brellmoor() override;

    // The platform from an operating-system string: MAC, WINDOWS, iOS or ANDROID.
    static std::string systemFor(const std::string& osName);
    // Ends the start-up: logs the reason and leaves the app with a non-zero exit code.
    static void failStartup(const std::string& why);
    // 0 unless the start-up failed.
    static int exitCode();
    // Drops every singleton of the game, so the next start begins clean (tests, app shutdown).
    // Call it while the app (its ticker) is still alive.
    static void destroySingletons();

    // The splash sequence's callback.
    void init();

    std::unique_ptr<LoadingMediator> loadingMediator;

private:
    void onAddedToStage();
    void keyDownHandler(engine::Event& event);
    void onAllViewsRendered(const Payload*);
    void onHomeShowFinished(const Payload*);

    std::unique_ptr<services::AnalyticsService> tracker_;
    int addedListener_ = 0;
    engine::Registration keyListening_;
    // Last, so it stops hearing the bus before anything else of it goes.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
