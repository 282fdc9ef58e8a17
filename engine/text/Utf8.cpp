// UTF-8 decoding and encoding.
#include "engine/text/Utf8.hpp"

namespace engine {

// Converts UTF-8 to code points and back. In decode the lead byte sets the sequence length and the
// range of the second byte, and each continuation byte then adds six bits. In the other direction
// encode calls append for each code point, which picks the shortest form. Both directions put
// U+FFFD in place of what is not valid.
std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char b = p[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // Allowed range of the second byte, which rules out overlongs, surrogates and > U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they reach the last branch
        // along with stray continuation bytes.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2, code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, code = b & 0x0F;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, code = b & 0x07;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            out.push_back(replacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool good = true;
        for (int k = 1; k < length; ++k, ++j) {
            unsigned char c = j < n ? p[j] : 0;
            unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
            // For E2 82 41 the loop stops at 41, giving one U+FFFD and then "A".
            if (j >= n || c < lo || c > hi) {
                good = false;
                break;
            }
            // E2 82 AC builds 0x2, 0x82, then 0x20AC.
            code = (code << 6) | (c & 0x3F);
        }
        out.push_back(good ? code : replacement);
        i = j;  // a bad sequence resumes at the byte that broke it
    }
    return out;
}

void Utf8::append(std::string& out, char32_t code) {
    // Replaced before the length is chosen, so surrogates and values too large come out as the
    // three bytes of U+FFFD.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = replacement;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        // 0xDF splits into 3 and 0x1F, written as C3 9F.
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string Utf8::encode(std::u32string_view codes) {
    std::string out;
    out.reserve(codes.size());
    for (char32_t c : codes) append(out, c);
    return out;
}

}  // namespace engine
