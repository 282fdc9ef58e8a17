// A named volume shared by the sound groups assigned to it.
#pragma once

#include <string>

namespace tamsa {

struct SoundCategory {
    std::string name;
    double volume = 1.0;
};

}  // namespace tamsa
