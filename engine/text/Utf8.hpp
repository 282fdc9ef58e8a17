// UTF-8 to code points and back; bad bytes decode as U+FFFD, never as a crash.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t replacement = 0xFFFD;

    // Each ill-formed sequence (stray continuation byte, truncated or overlong sequence,
    // surrogate, value above U+10FFFF) becomes one U+FFFD per maximal bad subpart.
    static std::u32string decode(std::string_view text);
    // Code points that are not Unicode scalar values are written as U+FFFD.
    static std::string encode(std::u32string_view codes);
    static void append(std::string& out, char32_t code);
};

}  // namespace engine
