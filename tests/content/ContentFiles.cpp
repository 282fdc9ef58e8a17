// Shared helpers of the content checks: the embedded data files parsed, and small text helpers.
#include "tests/content/ContentFiles.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EmbeddedFiles.hpp"
#include "tools/textdata/EmbeddedContent.hpp"

namespace content_tests {

// Looks up data files built into the program, parses them as XML, and converts or folds the text
// they hold. The registration of the embedded content has to come before the first lookup, so the
// lookup does it itself and a static flag keeps it to one time. Parsed documents stay in a static
// cache, and character entries are built from them anew at each call. The text helpers share no
// state: UTF-8 becomes code points, which can be folded, split into words and encoded again.
std::optional<std::string_view> embeddedFile(const std::string& path) {
    static bool registered = false;
    if (!registered) {
        registerEmbeddedContent();
        registered = true;
    }
    return engine::EmbeddedFiles::find(path);
}

const pugi::xml_document& embeddedXml(const std::string& path) {
    static std::map<std::string, std::unique_ptr<pugi::xml_document>> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return *it->second;
    auto doc = std::make_unique<pugi::xml_document>();
    auto bytes = embeddedFile(path);
    if (!bytes) {
        ADD_FAILURE() << path << " is not embedded";
    } else {
        auto result = doc->load_buffer(bytes->data(), bytes->size());
        if (!result) ADD_FAILURE() << path << ": " << result.description() << " at byte " << result.offset;
    }
    // The document is stored even when loading failed, so callers get a valid, possibly empty
    // document. Each one sits behind a unique_ptr in the static map, so references handed out
    // earlier stay good as more files are added.
    return *cache.emplace(path, std::move(doc)).first->second;
}

std::u32string toCodePoints(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A byte that cannot lead a sequence, or a sequence cut off by the end of the string,
        // becomes U+FFFD, and reading resumes one byte later.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 =
        // U+00E9.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string toUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+2013 becomes E2 80 93.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

char32_t lowerOf(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs: mostly even upper / odd lower, with a shifted run 0x139-0x148 and 0x179-0x17E.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
        if (c == 0x130) return U'i';
        // The lower case of this letter lies back in Latin-1; the even/odd rule below would give
        // 0x179.
        if (c == 0x178) return 0xFF;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

char32_t upperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (c >= 0x100 && c <= 0x17F) {
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
        if (c == 0x131) return U'I';
        return (c % 2 == 1) ? c - 1 : c;
    }
    return c;
}

std::u32string lower(std::u32string text) {
    for (auto& c : text) c = lowerOf(c);
    return text;
}

bool isSpecial(char32_t c) { return std::u32string_view(U".&-':!,/*").find(c) != std::u32string_view::npos; }

std::vector<std::u32string> wordsOf(const std::u32string& label) {
    // Starting with one empty word keeps back() valid, so an empty label gives one empty word, and
    // two blanks in a row give an empty word between them.
    std::vector<std::u32string> words(1);
    for (char32_t c : label) {
        if (c == U' ') {
            words.emplace_back();
        } else {
            words.back().push_back(c);
        }
    }
    return words;
}

std::map<std::string, CharacterEntry> characterFile(const std::string& lang) {
    std::map<std::string, CharacterEntry> out;
    const auto& doc = embeddedXml("assets/text/tarnwick_" + lang + ".xml");
    for (auto ch : doc.child("data").children("char")) {
        CharacterEntry e;
        e.label = ch.attribute("label").value();
        for (auto t : ch.children("text")) {
            std::string id = t.attribute("id").value();
            std::string text = t.text().get();
            if (id == "clue1") e.clue1 = text;
            if (id == "clue2") e.clue2 = text;
            if (id == "clue3") {
                e.clue3 = text;
                e.hasClue3 = true;
            }
        }
        std::string id = ch.attribute("id").value();
        // A repeated id fails the test, and the later entry then replaces the earlier one.
        if (out.count(id)) ADD_FAILURE() << "tarnwick_" << lang << ".xml holds " << id << " twice";
        out[id] = e;
    }
    return out;
}

}  // namespace content_tests
