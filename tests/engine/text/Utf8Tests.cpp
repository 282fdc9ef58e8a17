// UTF-8 to code points, with bad bytes.
#include <gtest/gtest.h>

#include "engine/text/Utf8.hpp"

using engine::Utf8;

namespace {
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string codes;
};
}  // namespace

TEST(Utf8, decodes_well_formed_and_ill_formed_sequences) {
    // A sequence cut short after a valid start counts as one error: E2 80 before "A" gives one
    // U+FFFD, and "A" is kept. Where the second byte is not allowed after the lead, as 80 after E0
    // or A0 after ED, each byte is replaced on its own, giving three. The nul case passes its
    // length because a plain literal would end at the nul.
    const std::vector<DecodeCase> cases = {
        {"ascii", "Az09", U"Az09"},
        {"two bytes", "\xC5\xBB\xC3\xB3", U"\u017B\u00F3"},
        {"three bytes", "\xE2\x80\xA6", U"\u2026"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"cyrillic", "\xD0\x81\xD1\x91", U"\u0401\u0451"},
        {"stray continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"lone lead byte at end", "a\xC3", U"a\uFFFD"},
        {"truncated three byte then ascii",
         "\xE2\x80"
         "A",
         U"\uFFFDA"},
        {"overlong two byte", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bytes never used", "\xFE\xFF", U"\uFFFD\uFFFD"},
        {"embedded nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::decode(c.bytes), c.codes) << c.name;
}

TEST(Utf8, encoding_round_trips_and_replaces_non_scalar_values) {
    const std::u32string text = U"Żółć РУССКИЙ … \U0001F600";
    EXPECT_EQ(Utf8::decode(Utf8::encode(text)), text);
    EXPECT_EQ(Utf8::encode(U"\xD800"), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::encode(std::u32string(1, char32_t(0x110000))), "\xEF\xBF\xBD");
}
