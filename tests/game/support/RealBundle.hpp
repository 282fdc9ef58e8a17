// The game's own built bundle for in-process tests: the levels, characters and interface texts
// built into the program, the start-up art, and this build's asset folder (sheet, clips, fonts).
#pragma once

#include <string>

namespace testsupport {

// The asset folder of this build: "<build>/assets".
std::string realBundleFolder();
// Puts the game's own content back in place of any fixture content (the embedded files are shared
// by every test of the binary) and points the asset store and the fonts at the built bundle. Call
// before the first Assets::getInstance() of a test.
void useRealBundle();

}  // namespace testsupport
