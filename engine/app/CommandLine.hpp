// Reads the app's command line into AppOptions.
#pragma once

#include <string>
#include <vector>

#include "engine/app/AppOptions.hpp"

namespace engine {

class CommandLine {
public:
    struct Result {
        AppOptions options;
        bool help = false;
        // --size was on the line (a window otherwise takes its stage from the screen).
        bool sizeGiven = false;
        // Empty when the line is good; otherwise what is wrong, for the user.
        std::string error;
    };

    static Result parse(const std::vector<std::string>& args);
    static Result parse(int argc, char** argv);
    // The flags, under the program name the user typed.
    static std::string usage(const std::string& program);
};

}  // namespace engine
