// Alignment names.
#include "engine/text/TextStyle.hpp"

namespace engine {

// Maps a name to its alignment by exact, case-sensitive comparison, so "Left" or an empty name
// gives nullopt.
std::optional<TextAlign> textAlignNamed(std::string_view name) {
    if (name == "left") return TextAlign::Left;
    if (name == "center" || name == "centre") return TextAlign::Center;
    if (name == "right") return TextAlign::Right;
    return std::nullopt;
}

}  // namespace engine
