// Reads a level's character descriptions ("id: x" then "key: words" lines) and checks every word.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/pixelart/src/Description.hpp"

namespace pixelart {

class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DescriptionReader {
public:
    // Throws DescriptionError naming the file and line of the first fault.
    static std::vector<Description> readFile(const std::string& path);
    static std::vector<Description> readText(const std::string& text, const std::string& fileName);
};

}  // namespace pixelart
