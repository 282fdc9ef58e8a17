// The set of levels whose row pictures have been loaded.
#pragma once

#include <set>
#include <string>

namespace brellmoor {

class LevelsLoadedModel {
    class Token {
        friend class LevelsLoadedModel;
        Token() = default;
    };

public:
    explicit LevelsLoadedModel(Token) {}
    static LevelsLoadedModel& getInstance();

    void setLevelLoaded(const std::string& level) { levels_.insert(level); }
    bool isLevelLoaded(const std::string& level) const { return levels_.count(level) != 0; }

private:
    std::set<std::string> levels_;
};

}  // namespace brellmoor
