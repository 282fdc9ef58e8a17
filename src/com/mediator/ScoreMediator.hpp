// The score overlay's mediator: renders its view.
#pragma once

#include "com/mediator/SectionMediator.hpp"
#include "com/views/sections/ScoreView.hpp"

namespace brellmoor {

class ScoreMediator : public SectionMediator<ScoreView> {
public:
    explicit ScoreMediator(ScoreView* view);
};

}  // namespace brellmoor
