// What the embedded levels file and names files must hold for every character to be playable: the
// game logs each problem at load, and the content tests fail the build on any.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace brellmoor {

class XMLDataCheck {
public:
    // Parses `bytes` into `doc`. A file that does not parse is left empty, never half read, and the
    // problem says where the parse stopped.
    static std::vector<std::string> parse(pugi::xml_document& doc, std::string_view bytes, const std::string& path);
    // The levels file: levels "LEVEL1" to "LEVEL9", in order, of 25 characters each with an id.
    static std::vector<std::string> levels(const pugi::xml_document& doc, const std::string& path);
    // A file of character names: every character of the levels file with a name, not blank, in
    // valid UTF-8 (a name without one gives letter slots that no key can fill).
    static std::vector<std::string> names(const pugi::xml_document& names, const pugi::xml_document& levels,
                                          const std::string& path);
};

}  // namespace brellmoor
