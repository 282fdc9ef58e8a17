#include "com/mediator/ScoreMediator.hpp"

namespace brellmoor {

ScoreMediator::ScoreMediator(ScoreView* view) : SectionMediator(view, "SCORE") {}

}  // namespace brellmoor
