// The score overlay's mediator: renders its view.
#include "com/mediator/ScoreMediator.hpp"

namespace brellmoor {

ScoreMediator::ScoreMediator(ScoreView* view) : SectionMediator(view, "SCORE") {}

}  // namespace brellmoor
