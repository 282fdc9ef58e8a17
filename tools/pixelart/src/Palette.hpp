// The DawnBringer 32 colours by the names our descriptions use, with each colour's shade and light.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pixelart {

using Colour = std::uint32_t;  // 0xAARRGGBB

class Palette {
public:
    static constexpr Colour ink = 0xFF222034;
    static constexpr Colour clear = 0x00000000;

    static std::optional<Colour> byName(const std::string& name);
    // The darker partner used for the shadow side of a part.
    static Colour shadeOf(Colour colour);
    // The lighter partner used for glints on shiny parts.
    static Colour lightOf(Colour colour);
    static std::vector<std::string> names();
};

}  // namespace pixelart
