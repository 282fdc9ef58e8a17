// Maps SDL keycodes to engine key codes.
#include "engine/events/KeyCode.hpp"

#include <SDL.h>

namespace engine {

// Shifts SDL's lower-case letters to upper-case codes, passes digits through and folds the
// remaining known keys into shared codes. For example, SDLK_w is 119, so the result is 65 + (119 -
// 97) = 87, which is W.
int KeyCode::fromSdl(int sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return 'A' + (sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return sdlKeycode;
    switch (sdlKeycode) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return BACK;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return ENTER;
        case SDLK_SPACE: return SPACE;
        case SDLK_LEFT: return LEFT;
        case SDLK_UP: return UP;
        case SDLK_RIGHT: return RIGHT;
        case SDLK_DOWN: return DOWN;
        default: return 0;
    }
}

}  // namespace engine
