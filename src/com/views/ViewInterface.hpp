// The one operation of a view that builds its display objects.
#pragma once

namespace brellmoor {

class ViewInterface {
public:
    virtual ~ViewInterface() = default;
    virtual void renderView() = 0;
};

}  // namespace brellmoor
