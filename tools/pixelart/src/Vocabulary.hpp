// The keys a description may use, and the style words each key accepts.
#pragma once

#include <map>
#include <set>
#include <string>

namespace pixelart {

class Vocabulary {
public:
    static const Vocabulary& instance();
    bool knowsKey(const std::string& key) const { return words_.count(key) != 0; }
    bool accepts(const std::string& key, const std::string& word) const;
    bool takesNumber(const std::string& key) const;
    const std::map<std::string, std::set<std::string>>& all() const { return words_; }

private:
    Vocabulary();
    std::map<std::string, std::set<std::string>> words_;
};

}  // namespace pixelart
