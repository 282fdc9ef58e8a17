// The game's own built bundle for in-process tests.
#include "game/support/RealBundle.hpp"

#include "BuiltinArtFiles.hpp"
#include "EmbeddedContent.hpp"
#include "com/components/assets/Assets.hpp"
#include "com/components/text/FontManager.hpp"

namespace testsupport {

std::string realBundleFolder() { return std::string(BRELLMOOR_BINARY_DIR) + "/assets"; }

void useRealBundle() {
    registerEmbeddedContent();
    registerBuiltinArt();
    brellmoor::Assets::setBundleFolder(realBundleFolder());
    brellmoor::FontManager::setFontFolder(realBundleFolder() + "/fonts");
}

}  // namespace testsupport
