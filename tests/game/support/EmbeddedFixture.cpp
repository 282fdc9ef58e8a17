// Puts a made-up file where the program's built-in files are looked up; the text lives until exit.
#include "tests/game/support/EmbeddedFixture.hpp"

#include <map>
#include <memory>

#include "engine/core/EmbeddedFiles.hpp"

namespace testsupport {

void putEmbeddedFixture(const std::string& path, std::string text) {
    // Older texts of a path are kept too: the registry may still point at them until replaced.
    static std::map<std::string, std::unique_ptr<std::string>> texts;
    auto fresh = std::make_unique<std::string>(std::move(text));
    engine::EmbeddedFiles::add(path, reinterpret_cast<const unsigned char*>(fresh->data()), fresh->size());
    texts[path] = std::move(fresh);
}

}  // namespace testsupport
