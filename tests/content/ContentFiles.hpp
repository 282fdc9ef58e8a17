// Shared helpers of the content checks: the embedded data files parsed, and small text helpers.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content_tests {

inline const std::vector<std::string> kTextLanguages = {"de", "en", "es", "es_spain", "fr", "it",
                                                        "nl", "pl", "pt", "ru",       "sv", "tr"};
inline const std::vector<std::string> kUiLanguages = {"de", "en", "es", "fr", "it", "nl", "pl", "pt", "ru", "sv", "tr"};
inline const std::vector<std::string> kNamesFiles = {"en", "es", "es_spain", "pt", "ru"};

// Parses an embedded file; fails the calling test (via ADD_FAILURE) when missing or malformed.
const pugi::xml_document& embeddedXml(const std::string& path);
// The bytes of an embedded file; nullopt when it is not embedded.
std::optional<std::string_view> embeddedFile(const std::string& path);

std::u32string toCodePoints(const std::string& utf8);
std::string toUtf8(const std::u32string& text);
// Lower/upper case for the letters the game's languages use (Latin-1, Latin Extended-A, Cyrillic).
char32_t lowerOf(char32_t c);
char32_t upperOf(char32_t c);
std::u32string lower(std::u32string text);
bool isSpecial(char32_t c);
std::vector<std::u32string> wordsOf(const std::u32string& label);

struct CharacterEntry {
    std::string label;
    std::string clue1;
    std::string clue2;
    std::string clue3;
    bool hasClue3 = false;
};
// id -> entry for one character file.
std::map<std::string, CharacterEntry> characterFile(const std::string& lang);

}  // namespace content_tests
