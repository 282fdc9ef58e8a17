// The game's own built bundle for in-process tests.
#include "tests/game/support/RealBundle.hpp"

#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "tools/pixelart/embedded/BuiltinArtFiles.hpp"
#include "tools/textdata/EmbeddedContent.hpp"

namespace testsupport {

// Registers the embedded texts and art, then gives the asset store this build's asset folder and
// the font manager its fonts subfolder, so that both read from the one path built here.
std::string realBundleFolder() { return std::string(BRELLMOOR_BINARY_DIR) + "/assets"; }

void useRealBundle() {
    registerEmbeddedContent();
    registerBuiltinArt();
    brellmoor::Assets::setBundleFolder(realBundleFolder());
    brellmoor::FontManager::setFontFolder(realBundleFolder() + "/fonts");
}

}  // namespace testsupport
