// XMLDataCheck: the parse, the levels' shape and the characters' names, each problem one line.
#include "src/com/models/XMLDataCheck.hpp"

#include <unordered_map>

#include "engine/text/Utf8.hpp"
#include "src/com/components/constants/Constants.hpp"

namespace brellmoor {

namespace {
// An empty string is blank too, because the search then finds nothing. Just these four characters
// count as white space.
bool isBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// A round trip: the text passes only if decoding it and encoding the result gives back exactly the
// same bytes.
bool isValidUtf8(const std::string& text) { return engine::Utf8::encode(engine::Utf8::decode(text)) == text; }
}  // namespace

std::vector<std::string> XMLDataCheck::parse(pugi::xml_document& doc, std::string_view bytes, const std::string& path) {
    const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size());
    if (result) return {};
    // After an error pugixml keeps the nodes it had read so far, so they are dropped here.
    // `result` is a separate value and can still be read for the message below.
    doc.reset();
    return {path + " does not parse (" + result.description() + " at byte " + std::to_string(result.offset) + " of " +
            std::to_string(bytes.size()) + "); nothing of it is read"};
}

std::vector<std::string> XMLDataCheck::levels(const pugi::xml_document& doc, const std::string& path) {
    std::vector<std::string> problems;
    int n = 0;
    for (const pugi::xml_node level : doc.child("data").children("level")) {
        ++n;
        // The expected id comes from the position, not from the file. If the second level carries
        // the id "LEVEL3", the line reads: level 2 is "LEVEL3", not LEVEL2. A missing id attribute
        // reads as "" and is reported the same way.
        const std::string expected = Constants::levelId(n);
        const std::string id = level.attribute("id").value();
        if (id != expected)
            problems.push_back(path + ": level " + std::to_string(n) + " is \"" + id + "\", not " + expected);
        int characters = 0;
        for (const pugi::xml_node ch : level.children("char")) {
            ++characters;
            if (isBlank(ch.attribute("id").value()))
                problems.push_back(path + ": " + expected + " character " + std::to_string(characters) + " has no id");
        }
        if (characters != Constants::CHARACTERS_PER_LEVEL)
            problems.push_back(path + ": " + expected + " holds " + std::to_string(characters) + " characters, not " +
                               std::to_string(Constants::CHARACTERS_PER_LEVEL));
    }
    // An empty document gives null nodes and no pass of the loop, so a file that failed to parse
    // yields this one line, with 0 levels.
    if (n != Constants::LEVEL_COUNT)
        problems.push_back(path + " holds " + std::to_string(n) + " levels, not " +
                           std::to_string(Constants::LEVEL_COUNT));
    return problems;
}

std::vector<std::string> XMLDataCheck::names(const pugi::xml_document& names, const pugi::xml_document& levels,
                                             const std::string& path) {
    // The game reads a character's first entry.
    std::unordered_map<std::string, pugi::xml_node> entries;
    // emplace leaves an existing key alone, so a repeated id keeps its first entry, just as
    // XMLDataModel builds its index.
    for (const pugi::xml_node ch : names.child("data").children("char"))
        entries.emplace(ch.attribute("id").value(), ch);
    std::vector<std::string> problems;
    for (const pugi::xml_node level : levels.child("data").children("level")) {
        for (const pugi::xml_node ch : level.children("char")) {
            const std::string id = ch.attribute("id").value();
            // levels() already reports a character without an id.
            if (id.empty()) continue;
            auto it = entries.find(id);
            // Without an entry this is a null attribute, whose value() is "", so the lines below
            // need no further check.
            const pugi::xml_attribute label =
                it == entries.end() ? pugi::xml_attribute() : it->second.attribute("label");
            const std::string name = label.value();
            // The first test that matches gives the only problem for this character, so the order
            // matters: a missing entry also has no label, and a missing label also reads as blank.
            const char* problem = it == entries.end()  ? "is missing"
                                  : !label             ? "has no name"
                                  : isBlank(name)      ? "has an empty name"
                                  : !isValidUtf8(name) ? "has a name that is not valid UTF-8"
                                                       : nullptr;
            if (problem) problems.push_back(path + ": the character " + id + " " + problem);
        }
    }
    return problems;
}

}  // namespace brellmoor
