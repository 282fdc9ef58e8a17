// The play section's mediator; its birth brings the levels and character files (and the languages) into being.
#pragma once

#include <string>

#include "com/mediator/SectionMediator.hpp"
#include "com/views/sections/GridView.hpp"

namespace brellmoor {

class GridMediator : public SectionMediator<GridView> {
public:
    explicit GridMediator(GridView* view);

    // The play screen's state; the grid's top state until a level is played.
    const std::string& getState() const { return state_; }

private:
    std::string state_;
};

}  // namespace brellmoor
