// Makes sure the sound tests run on SDL's dummy audio driver, also when started outside CTest.
#pragma once

#include <cstdlib>

namespace testsupport {

inline const bool dummyAudioDriver = [] { return ::setenv("SDL_AUDIODRIVER", "dummy", 0) == 0; }();

}  // namespace testsupport
