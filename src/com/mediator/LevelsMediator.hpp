// The levels section's mediator; its birth brings the navigator into being.
#pragma once

#include "com/mediator/SectionMediator.hpp"
#include "com/views/sections/LevelsView.hpp"

namespace brellmoor {

class LevelsMediator : public SectionMediator<LevelsView> {
public:
    explicit LevelsMediator(LevelsView* view);
};

}  // namespace brellmoor
