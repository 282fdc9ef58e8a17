// The Latin keyboard: digits, Q to P, A to L and Z to M, with one more letter in the A row
// for Spanish ("Ñ") or Portuguese ("Ç") names.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/com/components/ui/keyboard/KeyboardLayout.hpp"

namespace brellmoor {

class KeyboardStandard : public KeyboardLayout {
public:
    KeyboardStandard();
    ~KeyboardStandard() override;

    // Takes out the language key placed before, puts the key of `lang` (if it has one) at the
    // next position of the A row, and centres the row again.
    void checkSpecialLetter(const std::string& lang);
    // The language key in the A row; null when none.
    AButtonKeyboard* getSpecialKey() const { return specialKey; }
    engine::Sprite* getARow() const { return aRow_; }

private:
    std::map<std::string, std::unique_ptr<AButtonKeyboard>> especiales;
    std::string specialLang_;
    AButtonKeyboard* specialKey = nullptr;
    engine::Sprite* aRow_ = nullptr;
};

}  // namespace brellmoor
