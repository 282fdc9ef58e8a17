// The whole game headless on the real asset bundle, started to HOME, with every bus signal recorded.
#include "tests/game/support/ScreensFixture.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/MenuView.hpp"
#include "src/com/views/sections/LevelsView.hpp"

namespace testsupport {

using brellmoor::SignalsManager;

// Launches the game, records the bus signals in one list and runs until HOME has faded in; the
// tests then tap, send signals and ask that list what was heard. Recording starts once launch has
// returned, so signals sent inside it are not in the list. The setters at the end change the
// stored save directly, without playing.
void ScreensFixture::SetUp() { StartupFixture::SetUp(); }

void ScreensFixture::startToHome(int width, int height) {
    launch(width, height);
    // Emptied at each start, so after a restart the list holds the new run alone.
    sent_.clear();
    auto& bus = SignalsManager::getInstance();
    for (const std::string& id : SignalsManager::signalIds()) {
        bus.addCallback(id, &recorder_, "screens-fixture", [this, id](const brellmoor::Payload* p) {
            // The last field tells a signal sent without a payload from one sent with an empty
            // payload, as both are stored with an empty one.
            sent_.push_back({id, p ? *p : brellmoor::Payload(), p == nullptr});
        });
    }
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED, 60)) << "the home screen never finished its fade-in";
    seconds(0.6);
}

void ScreensFixture::tap(const std::string& name) {
    ASSERT_TRUE(driver_->tapNamed(name)) << "no \"" << name << "\" on the stage";
}

void ScreensFixture::send(const std::string& id, const brellmoor::Payload& payload) {
    SignalsManager::getInstance().dispatchSignal(id, payload);
}

std::vector<ScreensFixture::Sent> ScreensFixture::sent(const std::string& id) const {
    std::vector<Sent> out;
    for (const auto& s : sent_)
        if (s.id == id) out.push_back(s);
    return out;
}

std::vector<std::string> ScreensFixture::sentIds(const std::string& id) const {
    std::vector<std::string> out;
    for (const auto& s : sent(id)) out.push_back(s.payload.text("id"));
    return out;
}

// Looks at the whole list, so a signal heard earlier in this run gives true at once, with no frame
// run. The last look also counts one that came on the final frame.
bool ScreensFixture::waitForSent(const std::string& id, double seconds) {
    const double until = driver_->now() + seconds;
    while (sent(id).empty() && driver_->now() < until) frames(1);
    return !sent(id).empty();
}

std::string ScreensFixture::section() const { return brellmoor::Navigator::getInstance().getCurrentSection(); }

brellmoor::MenuView& ScreensFixture::menu() const { return *brellmoor::MainView::getInstance().menuView; }

brellmoor::LevelsView& ScreensFixture::levels() const {
    return dynamic_cast<brellmoor::LevelsView&>(named("LevelsView"));
}

brellmoor::SubMenu& ScreensFixture::subMenu() const { return *menu().subMenu(); }

engine::DisplayObject& ScreensFixture::named(const std::string& name) const {
    engine::DisplayObject* object = driver_->find(name);
    // Throwing here lets the callers use the reference without a null check.
    if (!object) throw std::runtime_error("no \"" + name + "\" in the display tree");
    return *object;
}

engine::Rect ScreensFixture::boundsOf(const std::string& name) const { return named(name).getBounds(nullptr); }

// Walks from (x, y) along its own row and column only, so the box is exact for an upright
// rectangle of one colour, not for other shapes. Both ends belong to it: a run from 10 to 14 is 14
// - 10 + 1 = 5 wide.
engine::PixelRect ScreensFixture::flatBoxAround(const engine::BitmapData& picture, int x, int y) {
    const std::uint32_t colour = picture.getPixel(x, y);
    auto same = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < picture.width() && py < picture.height() &&
               picture.getPixel(px, py) == colour;
    };
    int left = x, right = x, top = y, bottom = y;
    while (same(left - 1, y)) --left;
    while (same(right + 1, y)) ++right;
    while (same(x, top - 1)) --top;
    while (same(x, bottom + 1)) ++bottom;
    return {left, top, right - left + 1, bottom - top + 1};
}

void ScreensFixture::setSolved(int level, int count) {
    auto& db = brellmoor::TWDataBase::getInstance();
    int done = 0;
    for (auto character : db.getPersonajesLevel("LEVEL" + std::to_string(level))) {
        // Characters past count are set back to active even if they were completed: a count of 3
        // leaves exactly the first three solved, where the level has that many.
        character.state = done < count ? brellmoor::Constants::COMPLETED : std::string("active");
        ++done;
        db.updatePersonaje(character);
    }
    // Sent once, after the loop, so whatever reads the save on this signal finds all the rows
    // written.
    send(SignalsManager::ON_WIN_CHARACTER, brellmoor::Payload{});
}

void ScreensFixture::setTutorialSeen(bool seen) {
    // The stored value and the one in memory are set together, so the running game and a later
    // start agree.
    brellmoor::TWDataBase::getInstance().updateUserProperty("isTutorialSeen", seen);
    brellmoor::User::getInstance().isTutorialSeen = seen;
}

}  // namespace testsupport
