// A test with its own current ticker, advanced in frames of 1/60 s as the game runs.
#pragma once

#include <gtest/gtest.h>

#include "engine/time/Ticker.hpp"

namespace engine {

class TickerTest : public ::testing::Test {
protected:
    void SetUp() override { Ticker::setCurrent(&ticker); }
    void TearDown() override { Ticker::setCurrent(nullptr); }

    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frames;
            ticker.update(frames / 60.0);
        }
    }
    void runSeconds(double seconds) { runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    Ticker ticker;
    int frames = 0;
};

}  // namespace engine
