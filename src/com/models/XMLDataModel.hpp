// The levels file and the character files in every language, parsed once; every lookup of them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <pugixml.hpp>

namespace brellmoor {

class XMLDataModel {
    class Token {
        friend class XMLDataModel;
        Token() = default;
    };

public:
    // Paths of the embedded files.
    static inline const std::string LEVELS_FILE = "assets/levels.xml";
    static std::string characterFile(const std::string& lang) { return "assets/text/tarnwick_" + lang + ".xml"; }

    // An element's text without leading and trailing white space, as the game reads every text.
    static std::string elementText(const pugi::xml_node& element);

    explicit XMLDataModel(Token);
    static XMLDataModel& getInstance();

    const pugi::xml_document& getXML() const { return dataXML_; }
    // Clue "clue" + clueNum of a character in the interface language; "" when absent.
    std::string getClue(const std::string& idPersonaje, int clueNum) const;
    // The label in the names language; "" when absent.
    std::string getLabel(const std::string& idPersonaje) const;
    // The answer key: the label without blanks, with "â" and "ã" read as "a".
    std::string getLabelNoSpaces(const std::string& idPersonaje) const;
    // The key of the character at a place (1..25) of a level (1..9); nullopt when there is none.
    std::optional<std::string> getCharacterLabelFromNum(int currentGrid, int currentCharacterNum) const;
    // Its English label; "" when there is none.
    std::string getCharacterLabel(int currentGrid, int currentCharacter) const;
    // Its version; 0 when it has none.
    int getCharacterVersion(int currentGrid, int currentCharacter) const;

private:
    pugi::xml_node charAt(int grid, int place) const;
    pugi::xml_node charInLanguage(const std::string& lang, const std::string& id) const;

    pugi::xml_document dataXML_;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> xmlIdiomas_;
    std::map<std::string, std::unordered_map<std::string, pugi::xml_node>> charIndex_;
};

}  // namespace brellmoor
