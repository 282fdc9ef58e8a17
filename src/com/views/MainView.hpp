// The root view: every screen in fixed layers, all section views and their mediators made in the
// order the bus relies on, and the staggered rendering once the assets have loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.hpp"
#include "engine/signal/Registration.hpp"
#include "engine/time/Timer.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace brellmoor {

class BackgroundView;
class FBLightboxView;
class GridMediator;
class GridView;
class HomeView;
class InventoryView;
class LevelsView;
class LightboxView;
class Mediator;
class MenuView;
class ScoreView;
class SettingsView;
class TutorialLightboxView;

class MainView : public engine::Sprite {
    class SingletonEnforcer {
        friend class MainView;
        SingletonEnforcer() = default;
    };

public:
    explicit MainView(SingletonEnforcer);
    ~MainView() override;
    // The first call builds the whole screen tree.
    static MainView& getInstance();
    static bool exists();
    // Hands the instance to the display tree (the document class adds it to the root).
    static std::unique_ptr<MainView> release();

    // The play screen's state, for the back key's debug line.
    std::string getGrdiState() const;
    GridMediator* gridMediator() const { return gridMediator_; }

    engine::Sprite* holder = nullptr;
    MenuView* menuView = nullptr;
    engine::Sprite* extrasHolder = nullptr;
    engine::Sprite* lateralMenu = nullptr;
    engine::Sprite* overlayHolder = nullptr;
    LightboxView* lightboxView = nullptr;

    int totalViews = 0;
    int loadedViews = 0;

private:
    void init();
    void onAssetsLoaded(const Payload*);
    void onInitialLoadingFinished(const Payload*);
    void attachStageLoop();

    BackgroundView* backgroundView_ = nullptr;
    HomeView* homeView_ = nullptr;
    LevelsView* levelsView_ = nullptr;
    GridView* gridView_ = nullptr;
    ScoreView* scoreView_ = nullptr;
    SettingsView* settingsView_ = nullptr;
    InventoryView* inventoryView_ = nullptr;
    FBLightboxView* fbLightboxView_ = nullptr;
    TutorialLightboxView* tutorialLightboxView_ = nullptr;
    GridMediator* gridMediator_ = nullptr;
    std::vector<std::unique_ptr<Mediator>> mediators_array;
    // Makes a section's mediator in its place of the construction order and keeps it.
    template <class M, class V>
    M* addMediator(V* view) {
        auto mediator = std::make_unique<M>(view);
        M* raw = mediator.get();
        mediators_array.push_back(std::move(mediator));
        return raw;
    }
    std::unique_ptr<engine::Timer> temporizadorMediators;
    bool assetsHeard_ = false;

    // Last, so it stops hearing the bus before anything else of it goes.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
