// SDL keys to engine key codes.
#include "engine/events/KeyCode.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyCode, maps_desktop_keys_to_phone_codes) {
    // clang-format off
    const std::vector<std::pair<int, int>> cases = {
        {SDLK_ESCAPE, KeyCode::BACK}, {SDLK_BACKSPACE, KeyCode::BACK}, {SDLK_AC_BACK, KeyCode::BACK},
        {SDLK_a, 65},                 {SDLK_w, 87},                    {SDLK_z, 90},
        {SDLK_5, '5'},                {SDLK_RETURN, KeyCode::ENTER},   {SDLK_F7, 0},
    };
    // clang-format on
    for (auto [sdl, code] : cases) EXPECT_EQ(KeyCode::fromSdl(sdl), code) << sdl;
}

}  // namespace
}  // namespace engine
