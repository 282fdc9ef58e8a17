// The typing cursor: which letter slot of the name the next key fills.
#pragma once

#include <functional>
#include <string>

namespace brellmoor {

class HangmanPlayModel {
public:
    // Position 0; the slot count is the name's characters without whitespace.
    void beginPlay(const std::string& label);
    // One step forward (backward), wrapping at the ends; stores and returns the new position.
    int getNextPosition();
    int getPrevPosition();
    int getCurrentPosition() const { return counter; }
    void setCurrentPosition(int n) { counter = n; }
    int getMaxLetters() const { return max_letters; }

    // One step, then on in the same direction while the slot is blocked. After one full turn of
    // blocked slots the search ends back where it started.
    int skipForward(const std::function<bool(int)>& isBlocked);
    int skipBackward(const std::function<bool(int)>& isBlocked);

    // The first slot of `label` that is not a special character; 0 when every one is.
    static int firstTypedPosition(const std::string& label);

private:
    int skip(const std::function<int()>& step, const std::function<bool(int)>& isBlocked);

    int counter = 0;
    int max_letters = 0;
};

}  // namespace brellmoor
