// Reads a PNG file through BitmapData::decodePng (the file's bytes in memory).
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/graphics/BitmapData.hpp"

namespace testsupport {

inline engine::BitmapData readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    return engine::BitmapData::decodePng(bytes.data(), bytes.size(), path);
}

}  // namespace testsupport
