// The button tests' world: loaded fixture assets, a stage, and a record of the button signals heard.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Stage.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tests/game/support/AssetsFixture.hpp"

namespace buttontests {

using brellmoor::Payload;
using brellmoor::SignalsManager;

// One signal as a hearer saw it: the payload object and its values at that moment.
struct Heard {
    std::string signal;
    const Payload* object;
    Payload copy;
};

class ButtonTest : public testsupport::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        writeBundle();
        ASSERT_TRUE(loadAssets());
        for (const auto& id : {SignalsManager::ON_BUTTON_CLICKED, SignalsManager::ON_GRID_PRESSED,
                               SignalsManager::ON_KEYBOARD_PRESSED}) {
            SignalsManager::getInstance().addCallback(id, &owner, "t", [this, id](const Payload* p) {
                heard.push_back({id, p, p ? *p : Payload()});
            });
        }
    }

public:
    template <class T>
    T* onStage(std::unique_ptr<T> button, double x = 0, double y = 0) {
        button->setPosition(x, y);
        return stage.addChild(std::move(button));
    }

protected:
    // A press at one point and a release at another, as the stage gets them.
    void gesture(double downX, double downY, double upX, double upY) {
        stage.pointerDown(downX, downY);
        stage.pointerUp(upX, upY);
    }

    engine::Stage stage{640, 960};
    std::vector<Heard> heard;
    int owner = 0;
};

// Inside the 32 x 32 button image at (0, 0) (8 x 8 at scale 4), and outside it.
inline constexpr double kOnX = 10.7, kOnY = 20.2, kOff = 300;
}  // namespace buttontests
