// Which section is on screen: six registered sections, one current with one previous, one overlay
#include "src/com/components/navigator/Navigator.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/HomeMediator.hpp"
#include "src/com/mediator/Mediator.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

namespace {
// A null payload gives "", the same as a payload without an id, so the handlers below leave both
// cases to viewOf.
std::string idOf(const Payload* payload) { return payload ? payload->text("id") : std::string(); }
}  // namespace

Navigator& Navigator::getInstance() { return engine::SingletonSlot<Navigator>::get(Token{}); }

// Nothing is on screen after construction: the first section comes with
// ON_INITIAL_LOADING_FINISHED or an explicit set().
Navigator::Navigator(Token) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_INITIAL_LOADING_FINISHED, this, &Navigator::onInitialLoadingFinished);
    hearings_ += bus.connect(SignalsManager::ON_NAVIGATION_REQUESTED, this, &Navigator::onNavigationRequested);
    hearings_ += bus.connect(SignalsManager::ON_CLOSE_OVERLAY, this, &Navigator::onCloseOverlay);
    hearings_ += bus.connect(SignalsManager::ON_OVERLAY_SECTION_REQUESTED, this, &Navigator::onOverlaySectionRequested);
}

Navigator::~Navigator() = default;

// Registering an id again replaces its mediator. The pointer is kept but not owned, so the
// mediator has to stay alive as long as it is registered. The view is made invisible directly,
// without hide(), so no exit runs at registration.
void Navigator::add(Mediator* mediator, const std::string& id) {
    sections_dic[id] = mediator;
    if (View* view = mediator ? mediator->sectionView() : nullptr) view->setVisible(false);
}

// Three cases give null: the id is not in the map, it was registered with a null mediator, or its
// mediator has no view. The request text is used only in the log line.
View* Navigator::viewOf(const std::string& id, const char* request) const {
    auto it = sections_dic.find(id);
    View* view = it == sections_dic.end() || !it->second ? nullptr : it->second->sectionView();
    if (!view)
        engine::Log::line(std::string("Navigator: ") + request + " for an unknown section \"" + id + "\" ignored");
    return view;
}

void Navigator::set(const std::string& id) {
    // Checked before anything changes, so a bad id leaves the current section on screen.
    if (!viewOf(id, "set")) return;
    // On the very first call there is no old section to hide, and the delay stays 0.
    double hideDelay = 0;
    if (current_section) {
        // current_section only ever takes ids that passed the check above. The result is used
        // without a null test, so a current section must keep its mediator and view.
        View* old = viewOf(*current_section, "hide");
        hideDelay = old->hide();
        previous_section = current_section;
        // Sent before current_section changes, so a hearer that asks for the current section
        // during this signal still gets the one being left.
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_UNLOAD,
                                                     Payload{{"view", old}, {"id", *current_section}});
    }
    current_section = id;
    // The delay is what the old view's hide() returned, which gives its exit time to play before
    // the next view appears. getCurrentSection() already gives the new id during that wait. show()
    // runs before ON_VIEW_LOAD, so hearers get a view that has been shown.
    pendingShows_ += engine::DelayedCall(hideDelay, [this, id] {
        if (!current_section) return;
        View* shown = sections_dic[*current_section]->sectionView();
        shown->show();
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_LOAD,
                                                     Payload{{"view", shown}, {"id", id}});
    });
    // The title goes out at once, without waiting for the delayed show. Before loading ends it is
    // held back, since titleOf may need a text from the assets. The grid section sends no title.
    if (isAssetsLoaded && id != Constants::GRID) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_NEW_SECTION_TITLE,
                                                     Payload{{"label", titleOf(id)}});
    }
}

std::string Navigator::titleOf(const std::string& id) const {
    if (id != Constants::LEVELS) return id;
    std::string unlocked = engine::UnicodeCase::toUpper(Assets::getInstance().getText("gameplay_unlocked_plural"));
    // The cast drops any fraction, so a level held as 12.0 reads "12" in front of the slash and
    // the level count.
    return unlocked + " " + std::to_string(static_cast<long long>(User::getInstance().level)) + " / " +
           std::to_string(Constants::LEVEL_COUNT);
}

void Navigator::gotoPreviousSection() {
    if (previous_section) set(*previous_section);
}

void Navigator::onInitialLoadingFinished(const Payload*) {
    // Has to be set before the call to set() below, or the home section would send no title.
    isAssetsLoaded = true;
    auto it = sections_dic.find(Constants::HOME);
    // start() runs before the home section is shown. It is skipped when home is not registered or
    // its mediator is of another class; set() then still does its own check.
    if (auto* home = it == sections_dic.end() ? nullptr : dynamic_cast<HomeMediator*>(it->second)) home->start();
    set(Constants::HOME);
}

void Navigator::onNavigationRequested(const Payload* payload) {
    std::string id = idOf(payload);
    // set() reports nothing back, so the id is checked here as well; otherwise the menu state
    // would be sent for a section that was never opened.
    if (!viewOf(id, "navigation")) return;
    set(id);
    const std::string& state = id == Constants::HOME ? Constants::MENU_STATE_HOME : Constants::MENU_STATE_ALL;
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_RESOLVE_VIEW, Payload{{"id", state}});
}

// An overlay opens over the current section: current_section and previous_section do not change,
// and the section below is not hidden.
void Navigator::onOverlaySectionRequested(const Payload* payload) {
    std::string id = idOf(payload);
    View* view = viewOf(id, "overlay");
    if (!view) return;
    view->show();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_LOAD, Payload{{"view", view}, {"id", id}});
    // Stored after the signal, so hearers of ON_VIEW_LOAD still read the earlier value of
    // overlaySectionActive.
    overlaySectionActive = id;
}

void Navigator::onCloseOverlay(const Payload* payload) {
    std::string id = idOf(payload);
    View* view = viewOf(id, "overlay close");
    if (!view) return;
    // The delay hide() returns is not used here: the unload signal and the cancel sound follow at
    // once, even if the view is still fading.
    view->hide();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_UNLOAD, Payload{{"view", view}, {"id", id}});
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED,
                                                 Payload{{"id", Constants::SOUND_CANCEL}});
    // Cleared last, so hearers of the two signals above can still read which overlay was active.
    overlaySectionActive = "";
}

}  // namespace brellmoor
