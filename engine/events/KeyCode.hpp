// Engine key codes: letters as upper-case ASCII (A = 65, W = 87), digits as ASCII, and the back key.
#pragma once

namespace engine {

struct KeyCode {
    static constexpr int ENTER = 13;
    static constexpr int SPACE = 32;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int A = 65;
    static constexpr int W = 87;
    // The phone's back key: Escape and Backspace on a desktop, AC Back on a device.
    static constexpr int BACK = 16777238;

    // Maps an SDL keycode (SDL_Keycode) to an engine code; 0 for keys the game never hears.
    static int fromSdl(int sdlKeycode);
};

}  // namespace engine
