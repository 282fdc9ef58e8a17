// Shuts SDL down after the last test, so SDL's per-thread state is freed before the leak check.
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class SdlTestEnvironment : public ::testing::Environment {
public:
    void TearDown() override { SDL_Quit(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new SdlTestEnvironment);

}  // namespace
