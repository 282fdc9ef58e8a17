// XMLDataModel: the embedded files parsed and checked once, and their lookups.
#include "src/com/models/XMLDataModel.hpp"

#include "engine/core/EmbeddedFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/models/XMLDataCheck.hpp"

namespace brellmoor {

namespace {
// A null pointer and a text of white space alone both give "". Otherwise the slice includes both
// ends: for "  ab " b is 2 and e is 3, so 2 characters are kept.
std::string trimmed(const char* text) {
    std::string s(text ? text : "");
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

void logProblems(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) engine::Log::line("[XML] " + problem);
}

// A file that is missing or does not parse leaves an empty document; every lookup then finds nothing.
void parseEmbedded(pugi::xml_document& doc, const std::string& path) {
    auto bytes = engine::EmbeddedFiles::find(path);
    if (!bytes) {
        engine::Log::line("[XML] missing embedded file " + path);
        return;
    }
    logProblems(XMLDataCheck::parse(doc, *bytes, path));
}

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: an empty string is found at every position and the loop would
// not end.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
        s.replace(pos, from.size(), to);
    }
}
}  // namespace

std::string XMLDataModel::elementText(const pugi::xml_node& element) { return trimmed(element.text().get()); }

XMLDataModel& XMLDataModel::getInstance() { return engine::SingletonSlot<XMLDataModel>::get(Token{}); }

XMLDataModel::XMLDataModel(Token) {
    // The levels file comes first because the name checks below compare every names file with it.
    parseEmbedded(dataXML_, LEVELS_FILE);
    // Read once, here: whichever Spanish file is chosen is stored under the key "es", so lookups
    // needn't know which one it is. A later change of isSpain does not load the other file.
    bool isSpain = Lang::getInstance().isSpain;
    auto spanish = std::make_unique<pugi::xml_document>();
    parseEmbedded(*spanish, characterFile(isSpain ? "es_spain" : "es"));
    xmlIdiomas_["es"] = std::move(spanish);
    for (const char* lang : {"en", "ru", "pt", "de", "fr", "nl", "sv", "it", "pl", "tr"}) {
        auto doc = std::make_unique<pugi::xml_document>();
        parseEmbedded(*doc, characterFile(lang));
        xmlIdiomas_[lang] = std::move(doc);
    }
    // Damaged content would give an empty game, or letter slots no key can fill: said once at load.
    logProblems(XMLDataCheck::levels(dataXML_, LEVELS_FILE));
    // Every language in namesLangs must have been loaded above. For any other, operator[] would
    // insert a null pointer, which is then dereferenced.
    for (const std::string& lang : Lang::namesLangs) {
        // Must repeat the choice made for the Spanish file above, or the log would name the wrong
        // file.
        const std::string file = characterFile(lang == "es" && isSpain ? "es_spain" : lang);
        logProblems(XMLDataCheck::names(*xmlIdiomas_[lang], dataXML_, file));
    }
    // Each key's first entry, as a search of the file in order would find it.
    for (const auto& [lang, doc] : xmlIdiomas_) {
        // The index holds node handles that point into the documents owned by xmlIdiomas_, so
        // those documents must not be reset or replaced while the index is in use.
        auto& index = charIndex_[lang];
        for (auto ch : doc->child("data").children("char")) index.emplace(ch.attribute("id").value(), ch);
    }
}

// Places count from 1 in file order, so place 3 is the third "char" of the level. An unknown
// level, or a place below 1 or past the last character, gives a null node.
pugi::xml_node XMLDataModel::charAt(int grid, int place) const {
    auto level = dataXML_.child("data").find_child_by_attribute("level", "id", Constants::levelId(grid).c_str());
    if (!level || place < 1) return {};
    int k = 0;
    for (auto ch : level.children("char")) {
        if (++k == place) return ch;
    }
    return {};
}

// Uses find() instead of operator[], so asking for an unknown language or id adds nothing to the
// index. The null node returned then reads as empty text, which the callers rely on instead of
// checking.
pugi::xml_node XMLDataModel::charInLanguage(const std::string& lang, const std::string& id) const {
    auto it = charIndex_.find(lang);
    if (it == charIndex_.end()) return {};
    auto found = it->second.find(id);
    return found == it->second.end() ? pugi::xml_node() : found->second;
}

std::string XMLDataModel::getClue(const std::string& idPersonaje, int clueNum) const {
    auto ch = charInLanguage(Lang::getInstance().getLang(), idPersonaje);
    // Clue 2 is the "text" child whose id is "clue2".
    auto text = ch.find_child_by_attribute("text", "id", ("clue" + std::to_string(clueNum)).c_str());
    return text ? elementText(text) : "";
}

std::string XMLDataModel::getLabel(const std::string& idPersonaje) const {
    return charInLanguage(Lang::getInstance().getRurureLang(), idPersonaje).attribute("label").value();
}

// Works on the label in the names language: "São João" becomes "SaoJoao". Capitals such as "Ã" and
// all other accents stay as they are.
std::string XMLDataModel::getLabelNoSpaces(const std::string& idPersonaje) const {
    std::string key = getLabel(idPersonaje);
    replaceAll(key, " ", "");
    replaceAll(key, "â", "a");
    replaceAll(key, "ã", "a");
    return key;
}

// Returns the id attribute, the key that getLabel() and getClue() take, not the label. nullopt
// means no such character, while "" means one without an id.
std::optional<std::string> XMLDataModel::getCharacterLabelFromNum(int currentGrid, int currentCharacterNum) const {
    auto ch = charAt(currentGrid, currentCharacterNum);
    if (!ch) return std::nullopt;
    return std::string(ch.attribute("id").value());
}

// Reads the label in the levels file itself, so it does not depend on the chosen language.
std::string XMLDataModel::getCharacterLabel(int currentGrid, int currentCharacter) const {
    return charAt(currentGrid, currentCharacter).attribute("label").value();
}

int XMLDataModel::getCharacterVersion(int currentGrid, int currentCharacter) const {
    return charAt(currentGrid, currentCharacter).attribute("v").as_int(0);
}

}  // namespace brellmoor
