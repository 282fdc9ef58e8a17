// The whole game headless on the real asset bundle (art, clips, fonts, texts), started to HOME,
// with every bus signal recorded with its payload and helpers to walk the screens by taps.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics/BitmapData.hpp"
#include "src/com/components/signals/Payload.hpp"
#include "tests/game/support/PixelMask.hpp"
#include "tests/game/support/StartupFixture.hpp"

namespace brellmoor {
class LevelsView;
class MenuView;
class SubMenu;
}  // namespace brellmoor

namespace testsupport {

// A stage size and the design scale it gives: the sizes the screens' layout is checked at.
struct ScreenSize {
    int width;
    int height;
    int scale;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
inline const std::vector<ScreenSize> screenSizes{{480, 800, 3}, {720, 1280, 4}, {1080, 1920, 6}};
inline void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.name(); }

class ScreensFixture : public StartupFixture {
protected:
    struct Sent {
        std::string id;
        brellmoor::Payload payload;
        bool isNull;
    };

    void SetUp() override;

    // Launches and runs until the home screen's fade-in has ended.
    void startToHome(int width = 720, int height = 1280);
    void seconds(double s) { driver_->advance(s); }
    void frames(int n) { driver_->advanceFrames(n); }
    // Taps the centre of the named object; fails the test when it is not on the stage.
    void tap(const std::string& name);
    void send(const std::string& id, const brellmoor::Payload& payload);

    std::vector<Sent> sent(const std::string& id) const;
    // The `id` values of a signal's payloads, in order.
    std::vector<std::string> sentIds(const std::string& id) const;
    void forget() { sent_.clear(); }
    // Frames until `id` has been sent since the last forget(), for at most `seconds`.
    bool waitForSent(const std::string& id, double seconds);

    std::string section() const;
    brellmoor::MenuView& menu() const;
    brellmoor::LevelsView& levels() const;
    brellmoor::SubMenu& subMenu() const;
    engine::DisplayObject& named(const std::string& name) const;
    // The stage rectangle of an object.
    engine::Rect boundsOf(const std::string& name) const;

    // The flat box of one colour that holds (x, y) in a picture: the colour there, walked out
    // along the row and the column to the first pixel of another colour.
    static engine::PixelRect flatBoxAround(const engine::BitmapData& picture, int x, int y);

    // Stores `count` characters of a level as solved (then the levels screen is told to refresh).
    void setSolved(int level, int count);
    // The tutorial flag as a stored row that holds it gives it: in the row and in the player.
    void setTutorialSeen(bool seen);

private:
    std::vector<Sent> sent_;
    int recorder_ = 0;
};

}  // namespace testsupport
