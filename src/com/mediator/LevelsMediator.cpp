// The levels section's mediator; its birth brings the navigator into being.
#include "com/mediator/LevelsMediator.hpp"

#include "com/components/navigator/Navigator.hpp"

namespace brellmoor {

LevelsMediator::LevelsMediator(LevelsView* view) : SectionMediator(view, "LEVELS") {
    Navigator::getInstance();
}

}  // namespace brellmoor
