// Base of the game objects that ride in a bus payload by reference (a view, a win record).
#pragma once

namespace brellmoor {

class PayloadObject {
public:
    virtual ~PayloadObject() = default;
};

}  // namespace brellmoor
