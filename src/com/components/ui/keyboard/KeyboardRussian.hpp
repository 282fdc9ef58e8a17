// The Cyrillic keyboard: digits and three rows of 11, 11 and 9 letters, lower case except the
// four that look like Latin capitals (Е, А, Р, О).
#pragma once

#include "src/com/components/ui/keyboard/KeyboardLayout.hpp"

namespace brellmoor {

class KeyboardRussian : public KeyboardLayout {
public:
    KeyboardRussian();
};

}  // namespace brellmoor
