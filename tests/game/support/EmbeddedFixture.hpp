// Puts a made-up file where the program's built-in files are looked up; the text lives until exit.
#pragma once

#include <string>

namespace testsupport {

void putEmbeddedFixture(const std::string& path, std::string text);

}  // namespace testsupport
