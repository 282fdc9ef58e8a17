// Test helper: reads a PNG file through BitmapData::decodePng (file bytes in memory).
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/BitmapData.hpp"

namespace engine::testing {

inline BitmapData readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    return BitmapData::decodePng(bytes.data(), bytes.size(), path);
}

}  // namespace engine::testing
