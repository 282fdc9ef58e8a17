// Upper and lower case of UTF-8 text for ASCII, Latin-1, Latin Extended-A and Cyrillic.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Works on code points, never on bytes. Letters outside the covered blocks pass unchanged,
// and invalid UTF-8 comes out as U+FFFD.
//  - ß upper-cases to "SS" (the usual German capitals; every font has S, and not every font
//    has ẞ). ẞ (U+1E9E) lower-cases to ß.
//  - Turkish i follows the plain Unicode mapping, whatever the language: i -> I, ı -> I,
//    İ -> i, I -> i.
//  - ſ upper-cases to S; ŉ and ĸ have no capital and stay. µ stays µ: its capital is Greek,
//    which the game's fonts do not carry.
class UnicodeCase {
public:
    static std::string toUpper(std::string_view utf8);
    static std::string toLower(std::string_view utf8);
    static char32_t upper(char32_t code);
    static char32_t lower(char32_t code);
};

}  // namespace engine
