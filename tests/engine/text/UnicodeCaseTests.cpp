// Upper and lower case for Latin-1, Latin Extended-A and Cyrillic.
#include <gtest/gtest.h>

#include "engine/text/UnicodeCase.hpp"

using engine::UnicodeCase;

namespace {
struct CasePair {
    const char* lower;
    const char* upper;
};
}  // namespace

TEST(UnicodeCase, maps_letters_both_ways) {
    // Each pair must survive both directions, so letters without a one-to-one mapping are left to
    // the tests below. A single fixed offset cannot pass: "а" to "я" lie 0x20 above their
    // capitals, "ђ" to "џ" lie 0x50 above, and "ÿ" (U+00FF) has its capital outside Latin-1, at
    // U+0178.
    const std::vector<CasePair> pairs = {
        {"abcxyz", "ABCXYZ"},
        {"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
        {"español", "ESPAÑOL"},
        {"português", "PORTUGUÊS"},
        {"français", "FRANÇAIS"},
        {"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ"},
        {"żółć", "ŻÓŁĆ"},
        {"çğöşü", "ÇĞÖŞÜ"},
        {"āăďđēėěğģīįķĺľňőœřšťūůűųŵŷž", "ĀĂĎĐĒĖĚĞĢĪĮĶĹĽŇŐŒŘŠŤŪŮŰŲŴŶŽ"},
        {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"ђѓєѕіїјљњћќўџ", "ЂЃЄЅІЇЈЉЊЋЌЎЏ"},
        {"русский", "РУССКИЙ"},
        {"ÿ", "Ÿ"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(UnicodeCase::toUpper(p.lower), p.upper) << p.lower;
        EXPECT_EQ(UnicodeCase::toLower(p.upper), p.lower) << p.upper;
    }
}

TEST(UnicodeCase, turkish_i_follows_the_plain_unicode_mapping) {
    // Both "i" and "ı" become "I", so the way back loses the difference. "İ" lowers to a bare "i"
    // without a combining dot.
    EXPECT_EQ(UnicodeCase::toUpper("iı"), "II");
    EXPECT_EQ(UnicodeCase::toLower("İI"), "ii");
    EXPECT_EQ(UnicodeCase::toUpper("türkçe"), "TÜRKÇE");
}

TEST(UnicodeCase, sharp_s_upper_cases_to_double_s) {
    // One code point becomes two, so the result can hold more letters than the input: six become
    // seven here.
    EXPECT_EQ(UnicodeCase::toUpper("straße"), "STRASSE");
    EXPECT_EQ(UnicodeCase::toLower("ß"), "ß");
    EXPECT_EQ(UnicodeCase::toLower("ẞ"), "ß");
}

TEST(UnicodeCase, leaves_signs_digits_and_caseless_letters_alone) {
    // "×" (D7) and "÷" (F7) lie 0x20 apart inside the Latin-1 letter ranges, so a plain range
    // check would turn one into the other.
    const char* same[] = {"0123456789 .&-':!,/*#_", "×÷µ", "ĸŉ", "…–—“”", "中文"};
    for (const char* s : same) {
        EXPECT_EQ(UnicodeCase::toUpper(s), s) << s;
        EXPECT_EQ(UnicodeCase::toLower(s), s) << s;
    }
}

TEST(UnicodeCase, works_on_code_points_never_on_bytes) {
    // Each byte of "Ё" (D0 81) and "ё" (D1 91) would be mangled by a byte-wise mapping.
    EXPECT_EQ(UnicodeCase::toLower("Ё"), "ё");
    EXPECT_EQ(UnicodeCase::toUpper("ё"), "Ё");
    EXPECT_EQ(UnicodeCase::upper(U'ё'), U'Ё');
    EXPECT_EQ(UnicodeCase::lower(U'Ż'), U'ż');
    // FF cannot occur in UTF-8, so it comes out as U+FFFD while its neighbours are still mapped.
    // The literals are split because "b" would otherwise be read as another hex digit of the
    // escape.
    EXPECT_EQ(UnicodeCase::toUpper("a\xFF"
                                   "b"),
              "A\xEF\xBF\xBD"
              "B");
}
