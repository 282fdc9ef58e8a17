// The root view: every screen in fixed layers, all section views and their mediators made in the
#include "src/com/views/MainView.hpp"

#include "engine/core/Singletons.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/extensions/charboost/CharboostPlugin.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/extensions/metrics/Metrics.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/BackgroundMediator.hpp"
#include "src/com/mediator/FBLightboxMediator.hpp"
#include "src/com/mediator/GridMediator.hpp"
#include "src/com/mediator/HomeMediator.hpp"
#include "src/com/mediator/InventoryMeditator.hpp"
#include "src/com/mediator/LevelsMediator.hpp"
#include "src/com/mediator/LightboxMediator.hpp"
#include "src/com/mediator/MenuMediator.hpp"
#include "src/com/mediator/ScoreMediator.hpp"
#include "src/com/mediator/SettingsMedator.hpp"
#include "src/com/mediator/TutorialLightboxMediator.hpp"

namespace brellmoor {

// The slot owns the instance until the display tree takes it.
MainView& MainView::getInstance() { return engine::SingletonSlot<MainView>::get(SingletonEnforcer{}); }

// Lets a caller ask for the view without building the whole tree, which getInstance() would do.
bool MainView::exists() { return engine::SingletonSlot<MainView>::exists(); }

// getInstance() comes first so that there is an instance to hand over, even if nobody has asked
// for the view before.
std::unique_ptr<MainView> MainView::release() {
    getInstance();
    return engine::SingletonSlot<MainView>::release();
}

// Everything init() reaches, mediators included, runs while this object is still under
// construction.
MainView::MainView(SingletonEnforcer) { init(); }

// After release() the view dies with its new owner and not through the slot, so it has to tell the
// slot itself.
MainView::~MainView() { engine::SingletonSlot<MainView>::forget(this); }

void MainView::init() {
    // The root registers before any child view or mediator is built, and so ahead of whatever they
    // register in their constructors.
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_INITIAL_LOADING_FINISHED, this, &MainView::onInitialLoadingFinished);
    hearings_ += bus.connect(SignalsManager::ON_ASSETS_COMPLETED, this, &MainView::onAssetsLoaded);

    // The order of the addChild calls sets the layers: background at the bottom, then the
    // sections, the overlays, and the lightboxes on top. The display tree owns the views; the
    // members are plain pointers into it.
    backgroundView_ = addChild(std::make_unique<BackgroundView>());
    holder = addChild(std::make_unique<engine::Sprite>());
    homeView_ = holder->addChild(std::make_unique<HomeView>());
    levelsView_ = holder->addChild(std::make_unique<LevelsView>());
    gridView_ = holder->addChild(std::make_unique<GridView>());
    // Added after the three sections, so the menu lies above them, with extrasHolder and
    // lateralMenu above the menu.
    menuView = holder->addChild(std::make_unique<MenuView>());
    extrasHolder = holder->addChild(std::make_unique<engine::Sprite>());
    lateralMenu = holder->addChild(std::make_unique<engine::Sprite>());
    overlayHolder = addChild(std::make_unique<engine::Sprite>());
    scoreView_ = overlayHolder->addChild(std::make_unique<ScoreView>());
    settingsView_ = overlayHolder->addChild(std::make_unique<SettingsView>());
    inventoryView_ = overlayHolder->addChild(std::make_unique<InventoryView>());
    lightboxView = addChild(std::make_unique<LightboxView>());
    fbLightboxView_ = addChild(std::make_unique<FBLightboxView>());
    tutorialLightboxView_ = addChild(std::make_unique<TutorialLightboxView>());
    backgroundView_->setName("BackgroundView");
    homeView_->setName("HomeView");
    levelsView_->setName("LevelsView");
    gridView_->setName("GridView");
    menuView->setName("MenuView");
    scoreView_->setName("ScoreView");
    settingsView_->setName("SettingsView");
    inventoryView_->setName("InventoryView");
    lightboxView->setName("LightboxView");
    fbLightboxView_->setName("FBLightboxView");
    tutorialLightboxView_->setName("TutorialLightboxView");

    // Stays hidden until onInitialLoadingFinished().
    menuView->setVisible(false);

    // Each constructor may bring singletons into being, which register on the bus first.
    addMediator<BackgroundMediator>(backgroundView_);
    addMediator<MenuMediator>(menuView);
    // mediators_array owns each mediator; the local pointers serve only the navigator calls below.
    // The order of these calls is also the order in which attachStageLoop() serves the mediators.
    auto* homeMediator = addMediator<HomeMediator>(homeView_);
    auto* levelsMediator = addMediator<LevelsMediator>(levelsView_);
    gridMediator_ = addMediator<GridMediator>(gridView_);
    auto* scoreMediator = addMediator<ScoreMediator>(scoreView_);
    auto* settingsMediator = addMediator<SettingsMedator>(settingsView_);
    auto* shopMediator = addMediator<InventoryMeditator>(inventoryView_);
    // Eight here. The three lightboxes are not counted, since their mediators are singletons that
    // get their views in onAssetsLoaded().
    totalViews = static_cast<int>(mediators_array.size());

    // The background and the menu are left out: they are not sections to navigate to.
    Navigator& navigator = Navigator::getInstance();
    navigator.add(homeMediator, Constants::HOME);
    navigator.add(levelsMediator, Constants::LEVELS);
    navigator.add(gridMediator_, Constants::GRID);
    navigator.add(scoreMediator, Constants::SCORE);
    navigator.add(shopMediator, Constants::INVENTORY);
    navigator.add(settingsMediator, Constants::SETTINGS);

    // Called only so that these three exist by the end of init(), after the mediators; the
    // returned references are not used.
    CharboostPlugin::getInstance();
    KorvoController::getInstance();
    Metrics::getInstance();
}

std::string MainView::getGrdiState() const { return gridMediator_->getState(); }

void MainView::onAssetsLoaded(const Payload*) {
    // A second signal would set the lightbox views again and replace the timer. Once all views
    // were served, that new timer would keep ticking, as attachStageLoop() then returns before it
    // can stop it.
    if (assetsHeard_) return;
    assetsHeard_ = true;
    LightboxMediator::getInstance().setView(lightboxView);
    FBLightboxMediator::getInstance().setView(fbLightboxView_);
    TutorialLightboxMediator::getInstance().setView(tutorialLightboxView_);
    // One mediator is served per tick, which spreads the rendering out instead of doing it all in
    // one go.
    temporizadorMediators = std::make_unique<engine::Timer>(100.0);
    temporizadorMediators->tick.add(this, &MainView::attachStageLoop);
    temporizadorMediators->start();
}

void MainView::attachStageLoop() {
    // Keeps the index below within mediators_array.
    if (loadedViews >= totalViews) return;
    Payload empty;
    // The payload lives on this call's stack, so a mediator must not keep the pointer.
    mediators_array[static_cast<std::size_t>(loadedViews)]->onAssetsLoaded(&empty);
    ++loadedViews;
    // With eight mediators, the eighth tick raises loadedViews from 7 to 8 and ends the loop. The
    // timer is stopped before the signal goes out, so listeners find the rendering finished. It
    // must not be destroyed here, because this method runs from its tick.
    if (loadedViews == totalViews) {
        temporizadorMediators->tick.remove(this, &MainView::attachStageLoop);
        temporizadorMediators->stop();
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_ALL_VIEWS_RENDERED, Payload{});
    }
}

void MainView::onInitialLoadingFinished(const Payload*) { menuView->setVisible(true); }

}  // namespace brellmoor
